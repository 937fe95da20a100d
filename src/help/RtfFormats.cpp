#include "RtfFormats.h"

#include "RtfTables.h"

#include "system/Units.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <algorithm>

namespace RtfReader {
namespace {

// Distances beyond a page's width are damage, not design.
constexpr int MaxTwips = 14400;

constexpr int MaxTabStops = 64;

int clampTwips(int twips, int low) { return std::clamp(twips, low, MaxTwips); }

double pixels(int twips) { return double(twips) / Units::TwipsPerPixel; }

void addTabStop(int parameter, ParaState& para)
{
    if (para.tabs.size() < MaxTabStops) {
        para.tabs.append({clampTwips(parameter, 0), para.nextTab,
                          para.nextTab == QTextOption::DelimiterTab ? QChar(u'.') : QChar()});
    }
    para.nextTab = QTextOption::LeftTab;
}

// A word processor measures tab stops from the margin; the layout measures them from where
// the first line starts. A hanging indent has a stop of its own where the text hangs.
QList<QTextOption::Tab> tabPositions(const ParaState& para)
{
    const int lineStart = para.left + para.firstLine;
    QList<QTextOption::Tab> tabs;
    if (para.firstLine < 0)
        tabs.append(QTextOption::Tab(pixels(-para.firstLine), QTextOption::LeftTab));
    for (const TabStop& stop : para.tabs) {
        if (stop.twips > lineStart)
            tabs.append(QTextOption::Tab(pixels(stop.twips - lineStart), stop.type, stop.delimiter));
    }
    const auto before = [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; };
    const auto same = [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position == b.position; };
    std::stable_sort(tabs.begin(), tabs.end(), before);
    tabs.erase(std::unique(tabs.begin(), tabs.end(), same), tabs.end());
    return tabs;
}

// Where \super, \sub, \nosupersub, \up and \dn put the characters; \up0 and \dn0 put them back.
Vertical verticalOf(Word word, bool on)
{
    switch (word) {
    case Word::Super:
        return Vertical::Super;
    case Word::Sub:
        return Vertical::Sub;
    case Word::Up:
        return on ? Vertical::Super : Vertical::Normal;
    case Word::Down:
        return on ? Vertical::Sub : Vertical::Normal;
    default:
        return Vertical::Normal;
    }
}

}  // namespace

void applyCharacterWord(Word word, bool hasParameter, int parameter, CharState& chars)
{
    const bool on = !hasParameter || parameter != 0;
    switch (word) {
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
        chars.font = hasParameter ? parameter : -1;
        break;
    case Word::Color:
        chars.color = parameter;
        break;
    case Word::Highlight:
        chars.background = parameter;
        break;
    case Word::Super:
    case Word::Sub:
    case Word::NoSuperSub:
    case Word::Up:
    case Word::Down:
        chars.vertical = verticalOf(word, on);
        break;
    default:
        break;  // not a character format
    }
}

void applyParagraphWord(Word word, int parameter, ParaState& para)
{
    switch (word) {
    case Word::Pard:
        para = ParaState();
        break;
    case Word::TabStop:
        addTabStop(parameter, para);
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
    default:
        break;  // not a paragraph format
    }
}

QTextCharFormat charFormat(const CharState& chars, const FontTable& fonts, const ColorTable& colors)
{
    QTextCharFormat format;
    if (const QString family = fonts.family(chars.font); !family.isEmpty())
        format.setFontFamilies({family});
    format.setProperty(QTextFormat::FontPixelSize, Units::fontPixels(chars.halfPoints / 2.0));
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    if (chars.caps != QFont::MixedCase)
        format.setFontCapitalization(chars.caps);
    if (const QColor color = colors.at(chars.color); color.isValid())
        format.setForeground(color);
    if (const QColor color = colors.at(chars.background); color.isValid())
        format.setBackground(color);
    if (chars.vertical == Vertical::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chars.vertical == Vertical::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return format;
}

QTextBlockFormat blockFormat(const ParaState& para)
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

}  // namespace RtfReader
