#include "RtfPage.h"

#include "RtfTables.h"

#include <QTextBlock>
#include <QTextDocument>

namespace RtfReader {

bool unusable(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0x2029 || (c >= 0xFDD0 && c <= 0xFDEF)
           || c == 0xFFFC || c == 0xFFFE || c == 0xFFFF;
}

Page::Page(QTextDocument& document, const FontTable& fonts, const ColorTable& colors)
    : m_fonts(fonts)
    , m_colors(colors)
    , m_cursor(&document)
{
}

void Page::append(const QString& text, const CharState& chars)
{
    if (!m_run.isEmpty() && !(m_runChars == chars))
        flushRun();
    if (m_run.isEmpty())
        m_runChars = chars;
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

void Page::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(m_runChars, m_fonts, m_colors));
    m_run.clear();
}

void Page::endParagraph(const ParaState& para, const CharState& chars)
{
    flushRun();
    applyParagraph(para, chars);
    m_cursor.insertBlock(blockFormat(para), charFormat(chars, m_fonts, m_colors));
}

void Page::finish(const ParaState& para, const CharState& chars)
{
    flushRun();
    applyParagraph(para, chars);
    // A word processor ends its last paragraph with \par; that leaves no empty line here.
    const QTextBlock last = m_cursor.block();
    if (last.length() <= 1 && last.previous().isValid())
        m_cursor.deletePreviousChar();
}

void Page::applyParagraph(const ParaState& para, const CharState& chars)
{
    m_cursor.setBlockFormat(blockFormat(para));
    if (m_cursor.block().length() <= 1)  // an empty line keeps the height of its font
        m_cursor.setBlockCharFormat(charFormat(chars, m_fonts, m_colors));
}

}  // namespace RtfReader
