#pragma once

#include <QString>

// The program's folder: the executable's folder, which holds the roster, the record files and the
// help topics. An installed program (the install step leaves its mark beside the installed help
// topics) keeps the player files in the user's data folder instead, whoever runs it and whether or
// not its own folder can be written, and reads the help topics from the installed share folder; so
// does a program whose folder cannot be written. A test points the program at a folder of its own.
namespace ProgramFolder {

struct Choice
{
    QString players;         // where the roster and the record files are kept
    QString exeFolder;       // the executable's folder
    bool fellBack;           // players is the data folder, not exeFolder
    bool installed = false;  // ...because the program is installed (else: exeFolder cannot be written)
};

// The mark the install step leaves among the installed help topics.
inline constexpr const char* InstalledMark = "installed";

// Made once, at the first need.
Choice choice();

// Where the roster and the record files are kept.
QString path();
// The file of that name among the player files.
QString file(const QString& name);

// A help topic of that name.
QString topicFile(const QString& name);

// For tests: every file, player files and topics alike, in this folder; empty to undo.
void setPath(const QString& folder);

} // namespace ProgramFolder
