#include "RtfReader.h"

#include "RtfCodePage.h"

#include "system/Units.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

enum class Destination : unsigned char { Text, FontTable, ColorTable, Skip };

enum class Vertical : unsigned char { Normal, Super, Sub };

// The character formats of a group.
struct CharState
{
    int font = -1;  // -1: the document's default font (\deff)
    int halfPoints = 24;
    int color = 0;       // colour table index; 0 is "auto"
    int background = 0;  // colour table index; 0 is none
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    QFont::Capitalization caps = QFont::MixedCase;
    Vertical vertical = Vertical::Normal;

    bool operator==(const CharState&) const = default;
};

struct TabStop
{
    int twips;  // from the margin
    QTextOption::TabType type;
    QChar delimiter;
};

// The paragraph formats of a group; distances in twips.
struct ParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    QList<TabStop> tabs;
    QTextOption::TabType nextTab = QTextOption::LeftTab;  // \tqr, \tqc, \tqdec before a \tx
};

struct State
{
    Destination destination = Destination::Text;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u
};

struct Font
{
    QString family;
    int codePage = 0;  // 0: the document's code page
};

// Every control word the reader acts on.
enum class Word {
    Rtf, Ansi, Mac, Pc, Pca, AnsiCpg, Deff,
    FontTable, ColorTable, SkippedDestination,
    FontCharset, CodePage, Red, Green, Blue,
    Par, Pard, Line, Tab, Cell, TabStop, TabRight, TabCentre, TabDecimal,
    Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa,
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, Caps, SmallCaps, Hidden,
    FontSize, FontNumber, Color, Highlight, Super, Sub, NoSuperSub, Up, Down,
    Unicode, UnicodeSkip, Bin,
    Character,
};

struct WordEntry
{
    Word word;
    char16_t character = 0;  // for Word::Character
};

const QHash<QByteArray, WordEntry>& wordTable()
{
    static const QHash<QByteArray, WordEntry> table = [] {
        QHash<QByteArray, WordEntry> t;
        const std::pair<const char*, Word> words[] = {
            {"rtf", Word::Rtf}, {"ansi", Word::Ansi}, {"mac", Word::Mac}, {"pc", Word::Pc},
            {"pca", Word::Pca}, {"ansicpg", Word::AnsiCpg}, {"deff", Word::Deff},
            {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable},
            {"fcharset", Word::FontCharset}, {"cpg", Word::CodePage},
            {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
            {"par", Word::Par}, {"page", Word::Par}, {"sect", Word::Par}, {"row", Word::Par},
            {"pard", Word::Pard}, {"line", Word::Line}, {"tab", Word::Tab},
            {"cell", Word::Cell}, {"nestcell", Word::Cell}, {"tx", Word::TabStop},
            {"tb", Word::TabStop}, {"tqr", Word::TabRight}, {"tqc", Word::TabCentre},
            {"tqdec", Word::TabDecimal},
            {"ql", Word::Ql}, {"qc", Word::Qc}, {"qr", Word::Qr}, {"qj", Word::Qj},
            {"qd", Word::Qj}, {"li", Word::Li}, {"lin", Word::Li}, {"ri", Word::Ri},
            {"rin", Word::Ri}, {"fi", Word::Fi}, {"sb", Word::Sb}, {"sa", Word::Sa},
            {"plain", Word::Plain}, {"b", Word::Bold}, {"i", Word::Italic},
            {"ul", Word::Underline}, {"uld", Word::Underline}, {"uldash", Word::Underline},
            {"uldashd", Word::Underline}, {"uldashdd", Word::Underline},
            {"uldb", Word::Underline}, {"ulth", Word::Underline}, {"ulw", Word::Underline},
            {"ulwave", Word::Underline}, {"ulnone", Word::UnderlineNone},
            {"strike", Word::Strike}, {"striked", Word::Strike}, {"caps", Word::Caps},
            {"scaps", Word::SmallCaps}, {"v", Word::Hidden}, {"fs", Word::FontSize},
            {"f", Word::FontNumber}, {"cf", Word::Color}, {"highlight", Word::Highlight},
            {"cb", Word::Highlight}, {"chcbpat", Word::Highlight}, {"super", Word::Super},
            {"sub", Word::Sub}, {"nosupersub", Word::NoSuperSub}, {"up", Word::Up},
            {"dn", Word::Down}, {"u", Word::Unicode}, {"uc", Word::UnicodeSkip},
            {"bin", Word::Bin},
        };
        for (const auto& [name, word] : words)
            t.insert(QByteArray(name), {word});

        // Destinations whose text is not part of the page.
        for (const char* name :
             {"info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf",
              "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "objdata",
              "themedata", "colorschememapping", "datastore", "latentstyles", "listtable",
              "listoverridetable", "revtbl", "rsidtbl", "filetbl", "fontemb", "fontfile",
              "xmlnstbl", "nonshppict", "txe", "xe", "tc", "tcn", "private", "userprops",
              "template", "annotation", "atnid", "atnauthor", "pgdsctbl", "shpinst", "sp",
              "picprop", "do", "pn", "comment"})
            t.insert(QByteArray(name), {Word::SkippedDestination});

        const std::pair<const char*, char16_t> characters[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
            {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D},
            {"zwnj", 0x200C}, {"ltrmark", 0x200E}, {"rtlmark", 0x200F},
        };
        for (const auto& [name, character] : characters)
            t.insert(QByteArray(name), {Word::Character, character});
        return t;
    }();
    return table;
}

constexpr int MaxWordLength = 32;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Characters that have no place in a page: controls, the document's own markers, noncharacters.
bool unusable(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0x2029
        || (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFC || c == 0xFFFE || c == 0xFFFF;
}

// Distances beyond a page's width are damage, not design.
constexpr int MaxTwips = 14400;

constexpr int MaxTabStops = 64;

int clampTwips(int twips, int low) { return std::clamp(twips, low, MaxTwips); }

double pixels(int twips) { return double(twips) / Units::TwipsPerPixel; }

class Parser
{
public:
    Parser(const QByteArray& rtf, QTextDocument& document)
        : m_p(rtf.constData())
        , m_end(rtf.constData() + rtf.size())
        , m_cursor(&document)
    {
        m_isRtf = beginsAsRtf(rtf);
    }

    bool run()
    {
        m_cursor.beginEditBlock();  // one change for the document's views, not one per run
        while (m_p < m_end && !m_ended) {
            const char c = *m_p++;
            switch (c) {
            case '{':
                decodePending();
                m_skipChars = 0;
                openGroup();
                break;
            case '}':
                decodePending();
                m_skipChars = 0;
                closeGroup();
                break;
            case '\\':
                if (m_p < m_end && *m_p == '\'') {
                    ++m_p;
                    hexByte();
                } else {
                    decodePending();
                    control();
                }
                break;
            case '\r':
            case '\n':
                break;
            default:
                textByte(static_cast<unsigned char>(c));
                break;
            }
        }
        decodePending();
        if (!m_ended)
            finish();
        m_cursor.endEditBlock();
        return m_isRtf;
    }

private:
    static bool beginsAsRtf(const QByteArray& rtf)
    {
        QByteArrayView view(rtf);
        if (view.startsWith("\xEF\xBB\xBF"))
            view = view.sliced(3);
        while (!view.isEmpty() && (view.front() == ' ' || view.front() == '\t'
                                   || view.front() == '\r' || view.front() == '\n'))
            view = view.sliced(1);
        return view.startsWith("{\\rtf");
    }

    // --- groups

    void openGroup()
    {
        if (int(m_stack.size()) >= RtfReader::MaxGroupDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_state);
    }

    void closeGroup()
    {
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.empty())
            return;  // a stray closing brace
        if (m_stack.size() == 1 && m_isRtf) {
            // The document's own group closes: its last paragraph keeps the formats inside it,
            // and what follows the brace is not part of the document.
            finish();
            m_ended = true;
            return;
        }
        const Destination leaving = m_state.destination;
        m_state = m_stack.back();
        m_stack.pop_back();
        if (leaving == Destination::FontTable)
            commitFont();
        if (leaving == Destination::ColorTable && m_state.destination != Destination::ColorTable)
            commitColor(false);
    }

    // --- lexing

    void control()
    {
        if (m_p >= m_end)
            return;  // a lone backslash at the very end
        if (!isLetter(*m_p)) {
            controlSymbol(*m_p++);
            return;
        }
        const char* start = m_p;
        while (m_p < m_end && isLetter(*m_p))
            ++m_p;
        const qsizetype length = m_p - start;

        bool hasParameter = false;
        qint64 value = 0;
        bool negative = false;
        if (m_p < m_end && *m_p == '-') {  // the sign belongs to the word, digits or not
            negative = true;
            ++m_p;
        }
        while (m_p < m_end && isDigit(*m_p)) {
            hasParameter = true;
            if (value <= std::numeric_limits<int>::max())
                value = value * 10 + (*m_p - '0');
            ++m_p;
        }
        if (m_p < m_end && *m_p == ' ')
            ++m_p;  // the delimiter belongs to the word
        if (negative)
            value = -value;
        const int parameter = int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));

        const WordEntry* entry = nullptr;
        if (length <= MaxWordLength) {
            const auto& table = wordTable();
            const auto found = table.constFind(QByteArray::fromRawData(start, length));
            if (found != table.constEnd())
                entry = &found.value();
        }
        if (entry && entry->word == Word::Bin) {
            skipBinary(hasParameter ? parameter : 0);
            return;
        }
        if (m_skipChars > 0) {
            --m_skipChars;  // a control word stands in for the Unicode character before it
            return;
        }
        if (m_state.destination == Destination::Skip || !entry)
            return;  // unknown words are left out, never shown
        word(*entry, hasParameter, parameter);
    }

    void controlSymbol(char c)
    {
        if (c == '\r' || c == '\n') {  // a backslash before a line end is a paragraph mark
            if (!consumeSkip())
                endParagraph();
            return;
        }
        if (c == '*') {
            m_state.destination = Destination::Skip;  // an optional destination we do not know
            return;
        }
        if (consumeSkip())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            emitText(QString(QChar(char16_t(c))));
            break;
        case '~':
            emitText(QString(QChar(char16_t(0x00A0))));
            break;
        case '-':
            emitText(QString(QChar(char16_t(0x00AD))));
            break;
        case '_':
            emitText(QString(QChar(char16_t(0x2011))));
            break;
        default:
            break;  // \| \: and the rest show nothing
        }
    }

    // True when the character stands in for a Unicode character before it and is dropped.
    bool consumeSkip()
    {
        if (m_skipChars <= 0)
            return false;
        --m_skipChars;
        return true;
    }

    void textByte(unsigned char c)
    {
        if (consumeSkip() || m_state.destination == Destination::Skip)
            return;
        if (c == '\t') {
            decodePending();
            emitText(QStringLiteral("\t"));
            return;
        }
        if (c < 0x20)
            return;  // binary noise
        addByte(c);
    }

    void hexByte()
    {
        int value = -1;
        if (m_p < m_end && hexValue(*m_p) >= 0) {
            const int high = hexValue(*m_p++);
            if (m_p < m_end && hexValue(*m_p) >= 0)
                value = high * 16 + hexValue(*m_p++);
        }
        if (consumeSkip() || value < 0 || m_state.destination == Destination::Skip)
            return;  // a cut-off escape shows nothing
        addByte(static_cast<unsigned char>(value));
    }

    void skipBinary(int length)
    {
        if (length > 0)
            m_p += std::min<qint64>(length, m_end - m_p);
    }

    // --- text

    int currentCodePage() const
    {
        int page = 0;
        if (m_state.destination == Destination::FontTable) {
            page = m_newFont.codePage;
        } else {
            const auto found = m_fonts.constFind(fontNumber(m_state.chars));
            if (found != m_fonts.constEnd())
                page = found->codePage;
        }
        return page != 0 ? page : m_codePage;
    }

    // Every control word and brace decodes the bytes before it, so the state, and with it the
    // code page, stays the same while bytes are gathered.
    void addByte(unsigned char byte)
    {
        if (m_bytes.isEmpty())
            m_bytesPage = currentCodePage();
        m_bytes.append(char(byte));
    }

    // Bytes are gathered and decoded together, so the two bytes of a double-byte character meet.
    void decodePending()
    {
        if (m_bytes.isEmpty())
            return;
        QString text;
        m_pages.decode(m_bytesPage, m_bytes, text);
        m_bytes.clear();
        emitText(text);
    }

    void emitText(const QString& text)
    {
        m_highSurrogate = 0;
        switch (m_state.destination) {
        case Destination::Text:
            if (!m_state.chars.hidden)
                appendRun(text);
            break;
        case Destination::FontTable:
            for (QChar c : text) {
                if (c == u';')
                    commitFont();
                else if (!unusable(c.unicode()))
                    m_newFont.family.append(c);
            }
            break;
        case Destination::ColorTable:
            for (QChar c : text) {
                if (c == u';')
                    commitColor(true);
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void emitUnicode(int value)
    {
        if (value < -32768 || value > 0xFFFF)
            return;  // out of range: nothing to show
        if (value < 0)
            value += 65536;  // RTF writes code units above 32767 as negative numbers
        if (value == 0)
            return;
        const char16_t unit = char16_t(value);
        if (QChar::isHighSurrogate(unit)) {
            m_highSurrogate = unit;
            return;
        }
        if (QChar::isLowSurrogate(unit)) {
            if (m_highSurrogate != 0) {
                const QChar pair[2] = {QChar(m_highSurrogate), QChar(unit)};
                emitText(QString(pair, 2));
            }
            m_highSurrogate = 0;
            return;
        }
        emitText(QString(QChar(unit)));
    }

    void appendRun(const QString& text)
    {
        if (!m_run.isEmpty() && !(m_runChars == m_state.chars))
            flushRun();
        if (m_run.isEmpty())
            m_runChars = m_state.chars;
        m_run.reserve(m_run.size() + text.size());
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (QChar::isSurrogate(c)) {
                if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
                    m_run.append(text[i]);
                    m_run.append(text[++i]);
                }
                continue;  // a lone half of a pair
            }
            if (!unusable(c))
                m_run.append(QChar(c));
        }
    }

    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, charFormat(m_runChars));
        m_run.clear();
    }

    void endParagraph()
    {
        flushRun();
        if (m_state.destination != Destination::Text)
            return;
        applyParagraph();
        m_cursor.insertBlock(blockFormat(m_state.para), charFormat(m_state.chars));
    }

    void applyParagraph()
    {
        m_cursor.setBlockFormat(blockFormat(m_state.para));
        if (m_cursor.block().length() <= 1)  // an empty line keeps the height of its font
            m_cursor.setBlockCharFormat(charFormat(m_state.chars));
    }

    void finish()
    {
        flushRun();
        applyParagraph();
        // A word processor ends its last paragraph with \par; that leaves no empty line here.
        const QTextBlock last = m_cursor.block();
        if (last.length() <= 1 && last.previous().isValid())
            m_cursor.deletePreviousChar();
    }

    // --- formats

    int fontNumber(const CharState& chars) const
    {
        return chars.font >= 0 ? chars.font : m_defaultFont;
    }

    QColor colorAt(int index) const
    {
        if (index <= 0 || index >= m_colors.size())
            return QColor();
        return m_colors.at(index);
    }

    QTextCharFormat charFormat(const CharState& chars) const
    {
        QTextCharFormat format;
        auto font = m_fonts.constFind(fontNumber(chars));
        if (font == m_fonts.constEnd())
            font = m_fonts.constFind(m_defaultFont);
        if (font != m_fonts.constEnd() && !font->family.isEmpty())
            format.setFontFamilies({font->family});
        format.setProperty(QTextFormat::FontPixelSize, Units::fontPixels(chars.halfPoints / 2.0));
        format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chars.italic);
        format.setFontUnderline(chars.underline);
        format.setFontStrikeOut(chars.strike);
        if (chars.caps != QFont::MixedCase)
            format.setFontCapitalization(chars.caps);
        if (const QColor color = colorAt(chars.color); color.isValid())
            format.setForeground(color);
        if (const QColor color = colorAt(chars.background); color.isValid())
            format.setBackground(color);
        if (chars.vertical == Vertical::Super)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (chars.vertical == Vertical::Sub)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return format;
    }

    // A word processor measures tab stops from the margin; the layout measures them from where
    // the first line starts. A hanging indent has a stop of its own where the text hangs.
    static QList<QTextOption::Tab> tabPositions(const ParaState& para)
    {
        const int lineStart = para.left + para.firstLine;
        QList<QTextOption::Tab> tabs;
        if (para.firstLine < 0)
            tabs.append(QTextOption::Tab(pixels(-para.firstLine), QTextOption::LeftTab));
        for (const TabStop& stop : para.tabs) {
            if (stop.twips > lineStart)
                tabs.append(
                    QTextOption::Tab(pixels(stop.twips - lineStart), stop.type, stop.delimiter));
        }
        const auto before = [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
            return a.position < b.position;
        };
        const auto same = [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
            return a.position == b.position;
        };
        std::stable_sort(tabs.begin(), tabs.end(), before);
        tabs.erase(std::unique(tabs.begin(), tabs.end(), same), tabs.end());
        return tabs;
    }

    static QTextBlockFormat blockFormat(const ParaState& para)
    {
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        format.setLeftMargin(pixels(para.left));
        format.setRightMargin(pixels(para.right));
        format.setTextIndent(pixels(para.firstLine));
        format.setTopMargin(pixels(para.before));
        format.setBottomMargin(pixels(para.after));
        const QList<QTextOption::Tab> tabs = tabPositions(para);
        if (!tabs.isEmpty())
            format.setTabPositions(tabs);
        return format;
    }

    // --- the tables of the header

    void commitFont()
    {
        const QString family = m_newFont.family.trimmed();
        if (m_newFontNumber >= 0 && (!family.isEmpty() || m_newFont.codePage != 0))
            m_fonts.insert(m_newFontNumber, {family, m_newFont.codePage});
        m_newFont = Font();
        m_newFontNumber = -1;
    }

    // An entry ends with ";"; an entry without colour words is "auto".
    void commitColor(bool terminated)
    {
        if (!terminated && !m_colorSet)
            return;
        m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colorSet = false;
    }

    void setColorPart(int& part, int value)
    {
        part = std::clamp(value, 0, 255);
        m_colorSet = true;
    }

    // --- control words

    void word(const WordEntry& entry, bool hasParameter, int parameter)
    {
        const bool on = !hasParameter || parameter != 0;
        CharState& chars = m_state.chars;
        ParaState& para = m_state.para;
        switch (entry.word) {
        case Word::Rtf:
            break;
        case Word::Ansi:
            m_codePage = RtfCodePage::Ansi;
            break;
        case Word::Mac:
            m_codePage = 10000;
            break;
        case Word::Pc:
            m_codePage = 437;
            break;
        case Word::Pca:
            m_codePage = 850;
            break;
        case Word::AnsiCpg:
            if (parameter > 0 && parameter <= 65535)
                m_codePage = parameter;
            break;
        case Word::Deff:
            if (hasParameter)
                m_defaultFont = parameter;
            break;
        case Word::FontTable:
            m_state.destination = Destination::FontTable;
            break;
        case Word::ColorTable:
            m_state.destination = Destination::ColorTable;
            break;
        case Word::SkippedDestination:
            m_state.destination = Destination::Skip;
            break;
        case Word::FontCharset:
            if (m_state.destination == Destination::FontTable)
                m_newFont.codePage = RtfCodePage::ofCharset(parameter);
            break;
        case Word::CodePage:
            if (m_state.destination == Destination::FontTable && parameter > 0
                && parameter <= 65535)
                m_newFont.codePage = parameter;
            break;
        case Word::Red:
            if (m_state.destination == Destination::ColorTable)
                setColorPart(m_red, parameter);
            break;
        case Word::Green:
            if (m_state.destination == Destination::ColorTable)
                setColorPart(m_green, parameter);
            break;
        case Word::Blue:
            if (m_state.destination == Destination::ColorTable)
                setColorPart(m_blue, parameter);
            break;
        case Word::Par:
            endParagraph();
            break;
        case Word::Pard:
            para = ParaState();
            break;
        case Word::Line:
            emitText(QString(QChar::LineSeparator));
            break;
        case Word::Tab:
        case Word::Cell:
            emitText(QStringLiteral("\t"));
            break;
        case Word::TabStop:
            if (para.tabs.size() < MaxTabStops) {
                para.tabs.append({clampTwips(parameter, 0), para.nextTab,
                                  para.nextTab == QTextOption::DelimiterTab ? QChar(u'.')
                                                                            : QChar()});
            }
            para.nextTab = QTextOption::LeftTab;
            break;
        case Word::TabRight:
            para.nextTab = QTextOption::RightTab;
            break;
        case Word::TabCentre:
            para.nextTab = QTextOption::CenterTab;
            break;
        case Word::TabDecimal:
            para.nextTab = QTextOption::DelimiterTab;
            break;
        case Word::Ql:
            para.alignment = Qt::AlignLeft;
            break;
        case Word::Qc:
            para.alignment = Qt::AlignHCenter;
            break;
        case Word::Qr:
            para.alignment = Qt::AlignRight;
            break;
        case Word::Qj:
            para.alignment = Qt::AlignJustify;
            break;
        case Word::Li:
            para.left = clampTwips(parameter, 0);
            break;
        case Word::Ri:
            para.right = clampTwips(parameter, 0);
            break;
        case Word::Fi:
            para.firstLine = clampTwips(parameter, -MaxTwips);
            break;
        case Word::Sb:
            para.before = clampTwips(parameter, 0);
            break;
        case Word::Sa:
            para.after = clampTwips(parameter, 0);
            break;
        case Word::Plain:
            chars = CharState();
            break;
        case Word::Bold:
            chars.bold = on;
            break;
        case Word::Italic:
            chars.italic = on;
            break;
        case Word::Underline:
            chars.underline = on;
            break;
        case Word::UnderlineNone:
            chars.underline = false;
            break;
        case Word::Strike:
            chars.strike = on;
            break;
        case Word::Caps:
            chars.caps = on ? QFont::AllUppercase : QFont::MixedCase;
            break;
        case Word::SmallCaps:
            chars.caps = on ? QFont::SmallCaps : QFont::MixedCase;
            break;
        case Word::Hidden:
            chars.hidden = on;
            break;
        case Word::FontSize:
            // 1 to 144 points; no size or a size below one half point is the default 12 points
            chars.halfPoints = hasParameter && parameter > 0 ? std::clamp(parameter, 2, 288) : 24;
            break;
        case Word::FontNumber:
            if (m_state.destination == Destination::FontTable) {
                commitFont();
                m_newFontNumber = std::max(parameter, 0);
            } else {
                chars.font = hasParameter ? parameter : -1;
            }
            break;
        case Word::Color:
            chars.color = parameter;
            break;
        case Word::Highlight:
            chars.background = parameter;
            break;
        case Word::Super:
            chars.vertical = Vertical::Super;
            break;
        case Word::Sub:
            chars.vertical = Vertical::Sub;
            break;
        case Word::NoSuperSub:
            chars.vertical = Vertical::Normal;
            break;
        case Word::Up:
            chars.vertical = on ? Vertical::Super : Vertical::Normal;
            break;
        case Word::Down:
            chars.vertical = on ? Vertical::Sub : Vertical::Normal;
            break;
        case Word::Unicode:
            if (hasParameter)
                emitUnicode(parameter);
            m_skipChars = m_state.unicodeSkip;
            break;
        case Word::UnicodeSkip:
            m_state.unicodeSkip = std::clamp(parameter, 0, 16);
            break;
        case Word::Bin:
            break;  // handled while lexing
        case Word::Character:
            emitText(QString(QChar(entry.character)));
            break;
        }
    }

    const char* m_p;
    const char* m_end;
    bool m_isRtf = false;
    bool m_ended = false;

    State m_state;
    std::vector<State> m_stack;
    int m_overflow = 0;   // groups opened beyond the depth we keep
    int m_skipChars = 0;  // fallback characters of the last \u still to drop

    int m_codePage = RtfCodePage::Ansi;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    Font m_newFont;
    int m_newFontNumber = -1;
    QList<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorSet = false;

    RtfCodePage m_pages;
    QByteArray m_bytes;
    int m_bytesPage = RtfCodePage::Ansi;
    char16_t m_highSurrogate = 0;

    QTextCursor m_cursor;
    QString m_run;
    CharState m_runChars;
};

} // namespace

namespace RtfReader {

bool read(const QByteArray& rtf, QTextDocument& document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    bool isRtf = false;
    {
        Parser parser(rtf, document);
        isRtf = parser.run();
    }
    document.setUndoRedoEnabled(undo);
    return isRtf;
}

} // namespace RtfReader
