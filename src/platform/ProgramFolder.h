#pragma once

#include <QString>

// The folder that holds the roster, the record files and the help topics: the executable's folder,
// unless a test points the program elsewhere.
namespace ProgramFolder {

QString path();
void setPath(const QString& folder);

// The file of that name in the program's folder.
QString file(const QString& name);

} // namespace ProgramFolder
