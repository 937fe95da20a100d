#pragma once

#include <QByteArrayView>

namespace RtfReader {

// What a control word acts on.
enum class WordKind : unsigned char {
    Document,     // the header: character set, code page, default font
    Destination,  // where the text of the group goes
    FontTable,    // an entry of the font table
    ColorTable,   // an entry of the colour table
    Paragraph,    // the paragraph formats
    Character,    // the character formats
    Text,         // breaks, special characters, Unicode
};

// Every control word the reader acts on.
enum class Word : unsigned char {
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    FontTable,
    ColorTable,
    SkippedDestination,
    FontCharset,
    CodePage,
    Red,
    Green,
    Blue,
    Pard,
    TabStop,
    TabRight,
    TabCentre,
    TabDecimal,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Caps,
    SmallCaps,
    Hidden,
    FontSize,
    FontNumber,
    Color,
    Highlight,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Down,
    Par,
    Line,
    Tab,
    Cell,
    Unicode,
    UnicodeSkip,
    Bin,
    Character,
};

struct WordEntry
{
    WordKind kind;
    Word word;
    char16_t character = 0;  // for Word::Character
};

// Longer names are no control word we know.
inline constexpr int MaxWordLength = 32;

// The entry of a control word by its name, or null for a word the reader leaves out.
const WordEntry* findWord(QByteArrayView name);

}  // namespace RtfReader
