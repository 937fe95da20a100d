// Run from the folder of an installed vantaro, this probe takes the program's place: the same
// code decides where the players are kept and where the help topics are read. It adds a player
// and saves a record, reads them back, loads the German and Spanish catalogs, and loads every topic
// named on its command line.
// Prints what it found; exits non-zero at the first thing that is not where it belongs.

#include "help/HelpTopic.h"
#include "system/ProgramFolder.h"
#include "core/RecordFile.h"
#include "players/Roster.h"
#include "system/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextStream>

namespace {

QTextStream out(stdout);

int fail(const QString& what)
{
    out << "FAIL " << what << Qt::endl;
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // As the program names itself, so the data folder is the program's.
    QApplication::setApplicationName(QStringLiteral("Vantaro"));
    QApplication::setOrganizationName(QStringLiteral("Quorvan"));

    const QString programDir = QApplication::applicationDirPath();
    const QString players = QDir::cleanPath(ProgramFolder::path());
    out << "program " << programDir << Qt::endl << "players " << players << Qt::endl;
    if (players == QDir::cleanPath(programDir))
        return fail(QStringLiteral("players kept in the program's folder"));

    const QString name = QStringLiteral("Probe Player");
    const Roster::AppendResult added = Roster::append(name);
    if (!added.saved)
        return fail(QStringLiteral("roster not saved: %1 %2").arg(added.file, added.reason));
    PlayerRecordTable record;
    clearRecord(record);
    record(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) = 80;
    const SaveResult saved = saveRecord(record, name);
    if (!saved.saved)
        return fail(QStringLiteral("record not saved: %1 %2").arg(saved.file, saved.reason));
    out << "roster " << Roster::path() << Qt::endl << "record " << RecordFile::path(name) << Qt::endl;

    const Roster::ReadResult roster = Roster::loadRoster();
    if (!roster.read || roster.names != QStringList{name})
        return fail(QStringLiteral("roster reads back as %1").arg(roster.names.join(QLatin1Char(','))));
    PlayerRecordTable back;
    clearRecord(back);
    if (loadRecord(back, name).status != LoadStatus::Loaded || !(back == record))
        return fail(QStringLiteral("record does not read back"));

    // The catalogs, where the installed program looks for them: beside its help topics.
    const QString catalogs = QFileInfo(Translations::folder()).canonicalFilePath();
    out << "translations " << catalogs << Qt::endl;
    for (const char* language : {"de", "es"}) {
        if (!Translations::install(QLocale(QString::fromLatin1(language)), Translations::folder())
            || Translations::language() != QLatin1String(language))
            return fail(QStringLiteral("no %1 catalog in %2").arg(QLatin1String(language), Translations::folder()));
    }
    Translations::install(QLocale::c(), Translations::folder());

    for (int i = 1; i < argc; ++i) {
        const QString topic = QString::fromLocal8Bit(argv[i]);
        QTextDocument document;
        const bool shown = HelpTopic::load(topic, document);
        const QString file = QFileInfo(ProgramFolder::topicFile(topic)).canonicalFilePath();
        out << "topic " << topic << ' ' << file << ' ' << document.characterCount() << Qt::endl;
        if (!shown || document.isEmpty())
            return fail(QStringLiteral("help topic %1 not shown").arg(topic));
    }
    return 0;
}
