#include "system/Translations.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Catalogs = QStringLiteral(VANTARO_TRANSLATIONS_DIR);

}  // namespace

// The language follows the desktop's locale where there is a catalog for it, else English, for
// which nothing is loaded; Qt's own texts come in the same language.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void language_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("exitPlate");
        QTest::addColumn<QString>("yesButton");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "ENDE"
                                << "&Ja";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de"
                                         << "ENDE"
                                         << "&Ja";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es"
                                 << "SALIR"
                                 << "&Sí";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "es"
                                         << "SALIR"
                                         << "&Sí";
        QTest::newRow("French: none") << "fr_FR"
                                      << ""
                                      << "EXIT"
                                      << "&Yes";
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

    // Without its catalogs the game plays in English.
    void noCatalogs()
    {
        QTemporaryDir empty;
        QVERIFY(!Translations::install(QLocale(QStringLiteral("de_DE")), empty.path()));
        QCOMPARE(Translations::language(), QString());
        QCOMPARE(QCoreApplication::translate("Pictures", "EXIT"), QStringLiteral("EXIT"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
