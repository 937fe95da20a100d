#pragma once

#include <QString>
#include <QStringList>

// The files of the players as a whole: the roster and every record and history file of a folder.
namespace PlayerFiles {

// player.dat, a record file ("<name>CLASSIC.KSF") or a history file ("<name>HISTORY.KSH").
bool isPlayerFile(const QString& fileName);

// Removes what a save cut short by a kill or a power cut left in folder: the temporary copies of
// player files, and nothing else. Returns how many were removed.
int removeLeftovers(const QString& folder);

struct Brought
{
    QStringList copied;  // the files now in to as well, each read back the same
    QStringList joined;  // the players of from's roster that to's lacked, now added to it
    QStringList left;    // the files that could not be copied: they stay in from, as they were
    QString reason;      // why the first of them could not

    bool anything() const { return !copied.isEmpty() || !joined.isEmpty() || !left.isEmpty(); }
};

// Copies the player files of from that to lacks into to, never replacing a file there; each copy
// is read back and checked against its original. The roster comes first, so that a move cut short
// (a full disk) never leaves records whose players are missing from the list. A file that to has
// already is left alone, except the roster: the players of from's that it lacks (a move cut short
// before the roster, a player added since) are added to it, the whole list written at once.
Brought bringAlong(const QString& from, const QString& to);

// The same for one file. True when it is in to now, checked, or was there already.
bool bringAlongFile(const QString& from, const QString& to, const QString& fileName, QString* reason = nullptr);

// The players' folder cannot be had (ProgramFolder::Choice::problem), or folder cannot be written:
// said at start, with the reason, and that the sitting is played in memory.
QString unusableTitle();
QString unusableText(const QString& folder, const QString& reason);

QString movedTitle();
// Tells the user which folder keeps the players now, and why: the program is installed in from,
// or from cannot be written; and which files stayed behind, if any did.
QString movedText(const QString& from, const QString& to, bool installed, const Brought& brought);

}  // namespace PlayerFiles
