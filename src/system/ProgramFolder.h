#pragma once

#include <QString>

// The program's folder: the executable's folder, which holds the roster, the record files and the
// help topics. Installed where the user cannot write (under /usr, say), the player files go to the
// user's data folder instead and the help topics are read from the installed share folder. A test
// points the program at a folder of its own.
namespace ProgramFolder {

struct Choice
{
    QString players;    // where the roster and the record files are kept
    QString exeFolder;  // the executable's folder
    bool fellBack;      // players is the data folder because exeFolder cannot be written
};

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

// Where player files go for a program in exeFolder: there when it is writable, else the data
// folder given.
QString playerFolderFor(const QString& exeFolder, bool exeFolderWritable, const QString& dataFolder);

} // namespace ProgramFolder
