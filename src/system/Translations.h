#pragma once

#include <QLocale>
#include <QString>

// The player's language: the desktop's (QLocale::system(), from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG), when the program has a catalog for it; English otherwise. English is the language of the
// code itself, so for English no catalog is loaded at all.
namespace Translations {

// The folder of the compiled catalogs (vantaro_<language>.qm): translations/ in the program's
// folder, or in the installed share folder.
QString folder();

// Loads the program's catalog for the language of desktop from folder, and Qt's own catalog of its
// standard texts (the buttons of a message box) for the same language. Returns whether a catalog
// of the program's was loaded. Any catalog loaded before is unloaded first.
bool install(const QLocale& desktop, const QString& folder);
// As the program starts: the desktop's language, the program's folder.
bool install();

// The language of the program's catalog in use ("de"); empty for English.
QString language();

}  // namespace Translations
