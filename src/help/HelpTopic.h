#pragma once

#include <QString>

class QTextDocument;

// One help topic: an RTF file in the program's folder, in the player's language where there is one.
namespace HelpTopic {

// The opening topic of the viewer.
inline constexpr const char* Opening = "set1.rtf";

// A topic is a few pages of text, a few KB. The viewer lays out 64 KiB of the hardest text (one
// unbroken word) in about half a second, and the time grows faster than the size.
inline constexpr qint64 MaxBytes = qint64(64) * 1024;

// The file of the topic of that name: the one in the folder of the player's language (de/set1.rtf),
// or the English one where that language has none.
QString file(const QString& fileName);

// Replaces the content of document with the topic file of that name. A topic that is missing,
// cannot be read, is no RTF document, yields no text or is larger than MaxBytes leaves one line
// that names its file and says which instead.
// Returns whether the topic itself is shown.
bool load(const QString& fileName, QTextDocument& document);

}  // namespace HelpTopic
