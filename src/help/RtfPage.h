#pragma once

#include "RtfFormats.h"

#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace RtfReader {

// Characters that have no place in a page: controls, the document's own markers, noncharacters.
bool unusable(char16_t c);

// The document being written: text in runs of one character format each, ended paragraphs in
// their formats. Fonts and colours come from the document's tables as they are when a run is
// written.
class Page
{
public:
    Page(QTextDocument& document, const FontTable& fonts, const ColorTable& colors);

    // Everything written between these is one change for the document's views, not one per run.
    void beginEdit() { m_cursor.beginEditBlock(); }
    void endEdit() { m_cursor.endEditBlock(); }

    // Adds text in chars to the run being gathered; unusable characters and lone halves of
    // surrogate pairs are left out.
    void append(const QString& text, const CharState& chars);
    // Writes the run gathered into the document.
    void flushRun();
    // Ends the paragraph in para and begins the next one.
    void endParagraph(const ParaState& para, const CharState& chars);
    // The last paragraph takes para; a trailing empty paragraph is removed.
    void finish(const ParaState& para, const CharState& chars);

private:
    void applyParagraph(const ParaState& para, const CharState& chars);

    const FontTable& m_fonts;
    const ColorTable& m_colors;
    QTextCursor m_cursor;
    QString m_run;
    CharState m_runChars;
};

}  // namespace RtfReader
