#pragma once

#include "RtfControlWords.h"

#include <QChar>
#include <QFont>
#include <QList>
#include <QTextOption>

class QTextBlockFormat;
class QTextCharFormat;

namespace RtfReader {

class ColorTable;
class FontTable;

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

// A character format word (WordKind::Character) applied to chars.
void applyCharacterWord(Word word, bool hasParameter, int parameter, CharState& chars);
// A paragraph format word (WordKind::Paragraph) applied to para.
void applyParagraphWord(Word word, int parameter, ParaState& para);

// The page's format of characters; fonts and colours are looked up in the document's tables.
QTextCharFormat charFormat(const CharState& chars, const FontTable& fonts, const ColorTable& colors);
// The page's format of a paragraph.
QTextBlockFormat blockFormat(const ParaState& para);

}  // namespace RtfReader
