#include "RtfTables.h"

#include "RtfCodePage.h"

#include <algorithm>

namespace RtfReader {

QString FontTable::family(int number) const
{
    auto font = m_fonts.constFind(fontNumber(number));
    if (font == m_fonts.constEnd())
        font = m_fonts.constFind(m_defaultFont);
    return font != m_fonts.constEnd() ? font->family : QString();
}

int FontTable::codePage(int number) const
{
    const auto font = m_fonts.constFind(fontNumber(number));
    return font != m_fonts.constEnd() ? font->codePage : 0;
}

void FontTable::beginEntry(int number)
{
    endEntry();
    m_entryNumber = std::max(number, 0);
}

void FontTable::word(Word word, int parameter)
{
    if (word == Word::FontCharset)
        m_entry.codePage = RtfCodePage::ofCharset(parameter);
    else if (word == Word::CodePage && parameter > 0 && parameter <= 65535)
        m_entry.codePage = parameter;
}

void FontTable::endEntry()
{
    const QString family = m_entry.family.trimmed();
    if (m_entryNumber >= 0 && (!family.isEmpty() || m_entry.codePage != 0))
        m_fonts.insert(m_entryNumber, {family, m_entry.codePage});
    m_entry = Font();
    m_entryNumber = -1;
}

QColor ColorTable::at(int index) const
{
    if (index <= 0 || index >= m_colors.size())
        return QColor();
    return m_colors.at(index);
}

void ColorTable::word(Word word, int parameter)
{
    switch (word) {
    case Word::Red:
        setPart(m_red, parameter);
        break;
    case Word::Green:
        setPart(m_green, parameter);
        break;
    case Word::Blue:
        setPart(m_blue, parameter);
        break;
    default:
        break;  // not a colour word
    }
}

void ColorTable::setPart(int& part, int value)
{
    part = std::clamp(value, 0, 255);
    m_set = true;
}

void ColorTable::endEntry(bool terminated)
{
    if (!terminated && !m_set)
        return;
    m_colors.append(m_set ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_set = false;
}

}  // namespace RtfReader
