#include "RtfControlWords.h"

#include <QByteArray>
#include <QHash>

#include <cstddef>
#include <utility>

namespace RtfReader {
namespace {

using Named = std::pair<const char*, Word>;

const Named DocumentWords[] = {
    {"rtf", Word::Rtf}, {"ansi", Word::Ansi},       {"mac", Word::Mac},   {"pc", Word::Pc},
    {"pca", Word::Pca}, {"ansicpg", Word::AnsiCpg}, {"deff", Word::Deff},
};

const Named DestinationWords[] = {
    {"fonttbl", Word::FontTable},
    {"colortbl", Word::ColorTable},
};

// Destinations whose text is not part of the page.
const char* const SkippedDestinations[] = {
    "info",      "stylesheet",   "pict",       "header",
    "headerl",   "headerr",      "headerf",    "footer",
    "footerl",   "footerr",      "footerf",    "footnote",
    "fldinst",   "objdata",      "themedata",  "colorschememapping",
    "datastore", "latentstyles", "listtable",  "listoverridetable",
    "revtbl",    "rsidtbl",      "filetbl",    "fontemb",
    "fontfile",  "xmlnstbl",     "nonshppict", "txe",
    "xe",        "tc",           "tcn",        "private",
    "userprops", "template",     "annotation", "atnid",
    "atnauthor", "pgdsctbl",     "shpinst",    "sp",
    "picprop",   "do",           "pn",         "comment",
};

const Named FontTableWords[] = {
    {"fcharset", Word::FontCharset},
    {"cpg", Word::CodePage},
};

const Named ColorTableWords[] = {
    {"red", Word::Red},
    {"green", Word::Green},
    {"blue", Word::Blue},
};

const Named ParagraphWords[] = {
    {"pard", Word::Pard},    {"tx", Word::TabStop},    {"tb", Word::TabStop},
    {"tqr", Word::TabRight}, {"tqc", Word::TabCentre}, {"tqdec", Word::TabDecimal},
    {"ql", Word::Ql},        {"qc", Word::Qc},         {"qr", Word::Qr},
    {"qj", Word::Qj},        {"qd", Word::Qj},         {"li", Word::Li},
    {"lin", Word::Li},       {"ri", Word::Ri},         {"rin", Word::Ri},
    {"fi", Word::Fi},        {"sb", Word::Sb},         {"sa", Word::Sa},
};

const Named CharacterWords[] = {
    {"plain", Word::Plain},
    {"b", Word::Bold},
    {"i", Word::Italic},
    {"ul", Word::Underline},
    {"uld", Word::Underline},
    {"uldash", Word::Underline},
    {"uldashd", Word::Underline},
    {"uldashdd", Word::Underline},
    {"uldb", Word::Underline},
    {"ulth", Word::Underline},
    {"ulw", Word::Underline},
    {"ulwave", Word::Underline},
    {"ulnone", Word::UnderlineNone},
    {"strike", Word::Strike},
    {"striked", Word::Strike},
    {"caps", Word::Caps},
    {"scaps", Word::SmallCaps},
    {"v", Word::Hidden},
    {"fs", Word::FontSize},
    {"f", Word::FontNumber},
    {"cf", Word::Color},
    {"highlight", Word::Highlight},
    {"cb", Word::Highlight},
    {"chcbpat", Word::Highlight},
    {"super", Word::Super},
    {"sub", Word::Sub},
    {"nosupersub", Word::NoSuperSub},
    {"up", Word::Up},
    {"dn", Word::Down},
};

const Named TextWords[] = {
    {"par", Word::Par},   {"page", Word::Par},       {"sect", Word::Par},  {"row", Word::Par},
    {"line", Word::Line}, {"tab", Word::Tab},        {"cell", Word::Cell}, {"nestcell", Word::Cell},
    {"u", Word::Unicode}, {"uc", Word::UnicodeSkip}, {"bin", Word::Bin},
};

const std::pair<const char*, char16_t> SpecialCharacters[] = {
    {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},  {"lquote", 0x2018},  {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
    {"zwj", 0x200D},       {"zwnj", 0x200C},      {"ltrmark", 0x200E}, {"rtlmark", 0x200F},
};

using WordTable = QHash<QByteArray, WordEntry>;

template<std::size_t N>
void add(WordTable& table, WordKind kind, const Named (&words)[N])
{
    for (const auto& [name, word] : words)
        table.insert(QByteArray(name), {kind, word});
}

WordTable buildTable()
{
    WordTable table;
    add(table, WordKind::Document, DocumentWords);
    add(table, WordKind::Destination, DestinationWords);
    for (const char* name : SkippedDestinations)
        table.insert(QByteArray(name), {WordKind::Destination, Word::SkippedDestination});
    add(table, WordKind::FontTable, FontTableWords);
    add(table, WordKind::ColorTable, ColorTableWords);
    add(table, WordKind::Paragraph, ParagraphWords);
    add(table, WordKind::Character, CharacterWords);
    add(table, WordKind::Text, TextWords);
    for (const auto& [name, character] : SpecialCharacters)
        table.insert(QByteArray(name), {WordKind::Text, Word::Character, character});
    return table;
}

}  // namespace

const WordEntry* findWord(QByteArrayView name)
{
    if (name.size() > MaxWordLength)
        return nullptr;
    static const WordTable table = buildTable();
    const auto found = table.constFind(QByteArray::fromRawData(name.data(), name.size()));
    return found != table.constEnd() ? &found.value() : nullptr;
}

}  // namespace RtfReader
