#include "ChildInLocale.h"

#include "system/Translations.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

const QString Catalogs = QStringLiteral(VANTARO_TRANSLATIONS_DIR);

// The mode in which the test program starts as the game does, in the environment's languages: it
// loads the catalog of the system locale and prints the language chosen and the exit plate. Qt
// reads the environment once, so each environment needs a program of its own.
constexpr char ChildMode[] = "--system-language";

int showSystemLanguage(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Translations::install(QLocale::system(), Catalogs);
    const QString shown = Translations::language() + '\n' + QCoreApplication::translate("Pictures", "EXIT") + '\n';
    std::fputs(shown.toUtf8().constData(), stdout);
    return 0;
}

// The exit plate as the language's catalog has it, which tells the catalogs apart; "EXIT" in
// English.
QString exitPlate(const char* language)
{
    QTranslator catalog;
    if (*language == 0 || !catalog.load(QStringLiteral("vantaro_") + QLatin1String(language), Catalogs))
        return QStringLiteral("EXIT");
    return catalog.translate("Pictures", "EXIT");
}

}  // namespace

// The language follows the desktop's locale where there is a catalog for it, else English, for
// which nothing is loaded; Qt's own texts come in the same language.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // Each catalog has a plate of its own.
    void initTestCase()
    {
        const QStringList plates{exitPlate("de"), exitPlate("es"), exitPlate("")};
        QCOMPARE(QSet<QString>(plates.begin(), plates.end()).size(), 3);
    }

    void language_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("exitPlate");
        QTest::addColumn<QString>("yesButton");
        QTest::newRow("German") << "de_DE"
                                << "de" << exitPlate("de") << "&Ja";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de" << exitPlate("de") << "&Ja";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es" << exitPlate("es") << "&Sí";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "es" << exitPlate("es") << "&Sí";
        QTest::newRow("French: none") << "fr_FR"
                                      << "" << exitPlate("") << "&Yes";
        QTest::newRow("English") << "en_GB"
                                 << ""
                                 << "EXIT"
                                 << "&Yes";
        QTest::newRow("C") << "C"
                           << ""
                           << "EXIT"
                           << "&Yes";
    }

    void language()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, exitPlate);
        QFETCH(QString, yesButton);
        // A German catalog loaded before is let go.
        Translations::install(QLocale(QStringLiteral("de_DE")), Catalogs);
        QCOMPARE(Translations::install(QLocale(locale), Catalogs), !language.isEmpty());
        QCOMPARE(Translations::language(), language);
        QCOMPARE(QCoreApplication::translate("Pictures", "EXIT"), exitPlate);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yesButton);
    }

    // LANGUAGE lists the desktop's languages in the order the user prefers them: the first that
    // has a catalog is the game's. English first is English, for which no catalog is loaded.
    void theSystemsLanguages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("exitPlate");
        QTest::newRow("LANG alone") << "de_DE.UTF-8"
                                    << ""
                                    << "de" << exitPlate("de");
        QTest::newRow("no French catalog: the next, German") << "fr_FR.UTF-8"
                                                             << "fr:de"
                                                             << "de" << exitPlate("de");
        QTest::newRow("LANGUAGE before LANG") << "de_DE.UTF-8"
                                              << "es:de"
                                              << "es" << exitPlate("es");
        QTest::newRow("the first of two catalogs") << "C.UTF-8"
                                                   << "de:es"
                                                   << "de" << exitPlate("de");
        QTest::newRow("English before German") << "de_DE.UTF-8"
                                               << "en:de"
                                               << ""
                                               << "EXIT";
        QTest::newRow("no catalog for any") << "fr_FR.UTF-8"
                                            << "fr:it"
                                            << ""
                                            << "EXIT";
    }
    void theSystemsLanguages()
    {
        QFETCH(QString, lang);
        QFETCH(QString, languages);
        QFETCH(QString, language);
        QFETCH(QString, exitPlate);
        QHash<QString, QString> variables{{"LANG", lang}};
        if (!languages.isEmpty())
            variables.insert("LANGUAGE", languages);
        const std::optional<QStringList> shown = linesOfChildInLocale(ChildMode, variables);
        QVERIFY(shown);
        QCOMPARE(*shown, (QStringList{language, exitPlate, QString()}));
    }

    // Without its catalogs the game plays in English.
    void noCatalogs()
    {
        QTemporaryDir empty;
        QVERIFY(!Translations::install(QLocale(QStringLiteral("de_DE")), empty.path()));
        QCOMPARE(Translations::language(), QString());
        QCOMPARE(QCoreApplication::translate("Pictures", "EXIT"), QStringLiteral("EXIT"));
    }
};

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], ChildMode) == 0)
        return showSystemLanguage(argc, argv);
    QCoreApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translations.moc"
