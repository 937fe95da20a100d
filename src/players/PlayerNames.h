#pragma once

#include <QString>

// A player's name becomes the name of a file in the program's folder, so it may hold no character
// that leads out of the folder or that the roster cannot keep, and its record file name must fit
// in the 255 bytes a file name may have, and so must its history file name.
namespace PlayerNames {

// The characters a name cannot hold, as the player is told.
inline constexpr const char* RefusedCharacters = QT_TRANSLATE_NOOP("PlayerNames", "/ \\ \" or control characters");

enum class Verdict { Accepted, BadCharacter, TooLong };

// Judges the name as it is stored: without its outer blanks.
Verdict judge(const QString& name);

// The box that refuses a name.
QString refusalTitle();
QString refusalText(Verdict verdict);

}  // namespace PlayerNames
