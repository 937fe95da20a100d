#include "RtfReader.h"

#include "RtfCodePage.h"
#include "RtfControlWords.h"
#include "RtfFormats.h"
#include "RtfPage.h"
#include "RtfTables.h"

#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <vector>

namespace RtfReader {
namespace {

enum class Destination : unsigned char { Text, FontTable, ColorTable, Skip };

struct State
{
    Destination destination = Destination::Text;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u
};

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

bool beginsAsRtf(const QByteArray& rtf)
{
    QByteArrayView view(rtf);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    while (!view.isEmpty()
           && (view.front() == ' ' || view.front() == '\t' || view.front() == '\r' || view.front() == '\n'))
        view = view.sliced(1);
    return view.startsWith("{\\rtf");
}

// Reads the bytes in one pass: groups, control words and symbols, text. What the words mean is
// left to the formats, the tables and the page; the parser keeps the groups and where text goes.
class Parser
{
public:
    Parser(const QByteArray& rtf, QTextDocument& document)
        : m_p(rtf.constData())
        , m_end(rtf.constData() + rtf.size())
        , m_isRtf(beginsAsRtf(rtf))
        , m_page(document, m_fonts, m_colors)
    {
    }

    bool run()
    {
        m_page.beginEdit();
        while (m_p < m_end && !m_ended)
            step(*m_p++);
        decodePending();
        if (!m_ended)
            finish();
        m_page.endEdit();
        return m_isRtf;
    }

private:
    void step(char c)
    {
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

    // --- groups

    void openGroup()
    {
        if (int(m_stack.size()) >= MaxGroupDepth) {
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
            m_fonts.endEntry();
        if (leaving == Destination::ColorTable && m_state.destination != Destination::ColorTable)
            m_colors.endEntry(false);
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
        const WordEntry* entry = findWord(QByteArrayView(start, m_p - start));

        bool hasParameter = false;
        const int parameter = readParameter(hasParameter);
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

    // The number after a control word's name, clamped to an int, and the space that ends it.
    int readParameter(bool& hasParameter)
    {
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
        return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
        const int page = m_state.destination == Destination::FontTable ? m_fonts.entryCodePage()
                                                                       : m_fonts.codePage(m_state.chars.font);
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
                m_page.append(text, m_state.chars);
            break;
        case Destination::FontTable:
            for (QChar c : text) {
                if (c == u';')
                    m_fonts.endEntry();
                else if (!unusable(c.unicode()))
                    m_fonts.addToName(c);
            }
            break;
        case Destination::ColorTable:
            for (QChar c : text) {
                if (c == u';')
                    m_colors.endEntry(true);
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

    void endParagraph()
    {
        m_page.flushRun();
        if (m_state.destination == Destination::Text)
            m_page.endParagraph(m_state.para, m_state.chars);
    }

    void finish() { m_page.finish(m_state.para, m_state.chars); }

    // --- control words, by what they act on

    void word(const WordEntry& entry, bool hasParameter, int parameter)
    {
        switch (entry.kind) {
        case WordKind::Document:
            documentWord(entry.word, hasParameter, parameter);
            break;
        case WordKind::Destination:
            destinationWord(entry.word);
            break;
        case WordKind::FontTable:
            if (m_state.destination == Destination::FontTable)
                m_fonts.word(entry.word, parameter);
            break;
        case WordKind::ColorTable:
            if (m_state.destination == Destination::ColorTable)
                m_colors.word(entry.word, parameter);
            break;
        case WordKind::Paragraph:
            applyParagraphWord(entry.word, parameter, m_state.para);
            break;
        case WordKind::Character:
            // Inside the font table, \f begins the entry of that font.
            if (entry.word == Word::FontNumber && m_state.destination == Destination::FontTable)
                m_fonts.beginEntry(parameter);
            else
                applyCharacterWord(entry.word, hasParameter, parameter, m_state.chars);
            break;
        case WordKind::Text:
            textWord(entry, hasParameter, parameter);
            break;
        }
    }

    void documentWord(Word word, bool hasParameter, int parameter)
    {
        switch (word) {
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
                m_fonts.setDefaultFont(parameter);
            break;
        default:
            break;  // \rtf itself says nothing more
        }
    }

    void destinationWord(Word word)
    {
        switch (word) {
        case Word::FontTable:
            m_state.destination = Destination::FontTable;
            break;
        case Word::ColorTable:
            m_state.destination = Destination::ColorTable;
            break;
        default:
            m_state.destination = Destination::Skip;
            break;
        }
    }

    void textWord(const WordEntry& entry, bool hasParameter, int parameter)
    {
        switch (entry.word) {
        case Word::Par:
            endParagraph();
            break;
        case Word::Line:
            emitText(QString(QChar::LineSeparator));
            break;
        case Word::Tab:
        case Word::Cell:
            emitText(QStringLiteral("\t"));
            break;
        case Word::Unicode:
            if (hasParameter)
                emitUnicode(parameter);
            m_skipChars = m_state.unicodeSkip;
            break;
        case Word::UnicodeSkip:
            m_state.unicodeSkip = std::clamp(parameter, 0, 16);
            break;
        case Word::Character:
            emitText(QString(QChar(entry.character)));
            break;
        default:
            break;  // \bin is handled while lexing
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
    FontTable m_fonts;
    ColorTable m_colors;

    RtfCodePage m_pages;
    QByteArray m_bytes;
    int m_bytesPage = RtfCodePage::Ansi;
    char16_t m_highSurrogate = 0;

    Page m_page;
};

}  // namespace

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

}  // namespace RtfReader
