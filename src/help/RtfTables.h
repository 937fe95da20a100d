#pragma once

#include "RtfControlWords.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

namespace RtfReader {

// The font table of the header: each font's family and code page, by font number. Its entries
// are read one at a time, each ended by ";", by \f of the next one or by the table's end.
class FontTable
{
public:
    // \deff: the font of text that names none.
    void setDefaultFont(int number) { m_defaultFont = number; }

    // The family of font number (-1: the default font); the default font's for a number the
    // table lacks, and empty when there is neither.
    QString family(int number) const;
    // The code page of font number (-1: the default font), or 0 for the document's own.
    int codePage(int number) const;

    // \f inside the table: the entry read before ends, the one of number begins.
    void beginEntry(int number);
    // A font table word (WordKind::FontTable) of the entry being read.
    void word(Word word, int parameter);
    void addToName(QChar c) { m_entry.family.append(c); }
    // The code page of the entry being read, or 0.
    int entryCodePage() const { return m_entry.codePage; }
    // The entry read is complete; an entry without a number or without anything in it is left out.
    void endEntry();

private:
    struct Font
    {
        QString family;
        int codePage = 0;  // 0: the document's code page
    };

    int fontNumber(int number) const { return number >= 0 ? number : m_defaultFont; }

    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    Font m_entry;
    int m_entryNumber = -1;
};

// The colour table of the header: index 0 is "auto", and so is any entry without colour words.
class ColorTable
{
public:
    // The colour at index; invalid for "auto" and for an index the table lacks.
    QColor at(int index) const;

    // A colour table word (WordKind::ColorTable) of the entry being read.
    void word(Word word, int parameter);
    // An entry ends with ";" (terminated) or with the table's end, where only an entry with
    // colour words counts.
    void endEntry(bool terminated);

private:
    void setPart(int& part, int value);

    QList<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_set = false;
};

}  // namespace RtfReader
