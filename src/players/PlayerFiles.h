#pragma once

#include <QString>
#include <QStringList>

// The files of the players as a whole: the roster and every record file of a folder.
namespace PlayerFiles {

// player.dat or a record file ("<name>CLASSIC.KSF").
bool isPlayerFile(const QString& fileName);

// Removes what a save cut short by a kill or a power cut left in folder: the temporary copies of
// player files, and nothing else. Returns how many were removed.
int removeLeftovers(const QString& folder);

// Copies the player files of from that to lacks into to, never replacing a file there. Returns the
// names of the files copied; a file that could not be copied stays in from as it was.
QStringList bringAlong(const QString& from, const QString& to);

QString movedTitle();
// Tells the user which folder keeps the players now, and why: the program is installed in from,
// or from cannot be written.
QString movedText(const QString& from, const QString& to, bool installed);

} // namespace PlayerFiles
