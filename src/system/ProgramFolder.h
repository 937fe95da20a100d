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
    QString players;         // where the roster and the record files are kept; empty: nowhere
    QString exeFolder;       // the executable's folder
    bool fellBack;           // players is the data folder, not exeFolder
    bool installed = false;  // ...because the program is installed (else: exeFolder cannot be written)
    QString problem;         // why there is no players folder ("<folder> cannot be made: ..."); empty: there is
};

// The mark the install step leaves among the installed help topics.
inline constexpr const char* InstalledMark = "installed";

// Made once, at the first need, from the program's place and the user's environment.
Choice choice();

// The choice for a program in exeFolder, with the user's XDG_DATA_HOME and HOME as given. The
// data folder is <XDG_DATA_HOME or HOME/.local/share>/Quorvan/Vantaro, made when it is missing;
// neither a relative XDG_DATA_HOME nor a HOME that is unset or the file system's root is used.
// Where it cannot be made, or neither is there, the players are kept nowhere, and problem says why.
Choice choose(const QString& exeFolder, bool installed, bool exeFolderWritable, const QString& xdgDataHome,
              const QString& home);

// Where the roster and the record files are kept.
QString path();
// The file of that name among the player files; empty where they are kept nowhere.
QString file(const QString& name);

// A help topic of that name.
QString topicFile(const QString& name);

// For tests: every file, player files and topics alike, in this folder; empty to undo.
void setPath(const QString& folder);
// For tests: the choice as given (its players folder also holds the topics, or where it keeps the
// players nowhere its exeFolder); one without either folder undoes.
void setChoice(const Choice& chosen);

}  // namespace ProgramFolder
