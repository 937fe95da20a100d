#include "Translations.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Translations {

namespace {

struct Loaded
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> toolkit;
    QString language;
};

Loaded& loaded()
{
    static Loaded catalogs;
    return catalogs;
}

void unload()
{
    Loaded& now = loaded();
    if (now.program)
        QCoreApplication::removeTranslator(now.program.get());
    if (now.toolkit)
        QCoreApplication::removeTranslator(now.toolkit.get());
    now = Loaded();
}

}  // namespace

QString folder() { return ProgramFolder::topicFile(QStringLiteral("translations")); }

bool install(const QLocale& desktop, const QString& folder)
{
    unload();
    // The code's own texts are English: nothing to load, nothing to look up.
    if (desktop.language() == QLocale::C || desktop.language() == QLocale::English)
        return false;
    auto program = std::make_unique<QTranslator>();
    // Tries each of the desktop's languages in turn (LANGUAGE may list several), then English.
    if (!program->load(desktop, QStringLiteral("vantaro"), QStringLiteral("_"), folder))
        return false;
    Loaded& now = loaded();
    now.language = program->language().section(QLatin1Char('_'), 0, 0);
    QCoreApplication::installTranslator(program.get());
    now.program = std::move(program);
    // Qt's own texts in the language chosen for the program's, where Qt has them.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral("qtbase_") + now.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        now.toolkit = std::move(toolkit);
    }
    return true;
}

bool install() { return install(QLocale::system(), folder()); }

QString language() { return loaded().language; }

}  // namespace Translations
