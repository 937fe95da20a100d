#pragma once

#include <QString>

class QTextDocument;

// One help topic: an RTF file in the program's folder.
namespace HelpTopic {

// The opening topic of the viewer.
inline constexpr const char* Opening = "set1.rtf";

// A topic is a few pages of text; anything far larger is not one of ours.
inline constexpr qint64 MaxBytes = 16 * 1024 * 1024;

// Replaces the content of document with the topic file of that name. A topic that is missing,
// cannot be read or is no RTF document leaves one line that names its file instead.
// Returns whether the topic itself is shown.
bool load(const QString& fileName, QTextDocument& document);

} // namespace HelpTopic
