#include "ChildInLocale.h"

#include "system/Money.h"
#include "system/Numbers.h"
#include "system/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// The mode in which the test program runs as the game would start under a given locale: it loads
// the language's catalog, chooses the money locale and prints what the system locale is and how
// four sums are shown.
constexpr char ChildMode[] = "--show-money";

int showMoney(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString system = QLocale::system().name();
    Translations::install(QLocale::system(), QStringLiteral(VANTARO_TRANSLATIONS_DIR));
    Money::chooseLocale();
    const QString shown = system + '\n' + Money::format(12.5) + '\n' + Money::format(-20) + '\n' + Money::format(1234.5)
                          + '\n' + Money::format(-1234567.25) + '\n';
    std::fputs(shown.toUtf8().constData(), stdout);
    return 0;
}

}  // namespace

class TestMoney : public QObject
{
    Q_OBJECT
private slots:
    // The system locale comes from the environment; QLocale reads it with its own data, so a
    // locale the C library lacks is still known.
    void chooseLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("millions");  // owed
        QTest::addColumn<bool>("noLocale");
        // A C locale has no currency of its own: US English, as every language without a catalog.
        const QStringList us{"$12.50", "($20.00)", "$1,234.50", "($1,234,567.25)"};
        const auto row = [](const char* name, const char* locale, const QStringList& sums, bool noLocale) {
            QTest::newRow(name) << locale << sums[0] << sums[1] << sums[2] << sums[3] << noLocale;
        };
        row("C", "C", us, true);
        row("C.UTF-8", "C.UTF-8", us, true);
        row("POSIX", "POSIX", us, true);
        row("none set", "", us, true);
        row("en_GB", "en_GB.UTF-8", us, false);
        // Make-believe dollars, in the form of the player's language, whatever the desktop's
        // country and currency: as the help writes them. German groups every thousand, Spanish
        // leaves four digits together.
        const QStringList german{"12,50\u00a0$", "-20,00\u00a0$", "1.234,50\u00a0$", "-1.234.567,25\u00a0$"};
        const QStringList spanish{"12,50\u00a0$", "-20,00\u00a0$", "1234,50\u00a0$", "-1.234.567,25\u00a0$"};
        row("de_DE", "de_DE.UTF-8", german, false);
        row("de_AT", "de_AT.UTF-8", german, false);
        row("es_ES", "es_ES.UTF-8", spanish, false);
        row("es_MX", "es_MX.UTF-8", spanish, false);
    }
    void chooseLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, positive);
        QFETCH(QString, negative);
        QFETCH(QString, thousands);
        QFETCH(QString, millions);
        QFETCH(bool, noLocale);
        QHash<QString, QString> variables;
        if (!locale.isEmpty())
            variables.insert("LC_ALL", locale);
        const std::optional<QStringList> child = linesOfChildInLocale(ChildMode, variables);
        QVERIFY(child);
        const QStringList& shown = *child;
        QCOMPARE(shown.size(), 6);
        if (!noLocale && shown[0] != locale.section('.', 0, 0))
            QSKIP(qPrintable("the system locale " + locale + " is not known here"));
        QCOMPARE(shown[1], positive);
        QCOMPARE(shown[2], negative);
        QCOMPARE(shown[3], thousands);
        QCOMPARE(shown[4], millions);
    }

    // The figures of the screens in the default locale's form, as chosen for the language; a C
    // locale writes them the US way.
    void numbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("percent");      // the figure as a share of a hundred
        QTest::addColumn<QString>("oddsPercent");  // the same where US English sets its sign apart
        QTest::newRow("US") << "en_US" << 12.5 << 2 << "12.50"
                            << "12.50%"
                            << "12.50 %";
        QTest::newRow("C is US") << "C" << 12.5 << 2 << "12.50"
                                 << "12.50%"
                                 << "12.50 %";
        QTest::newRow("US millions") << "en_US" << 8911711.176 << 2 << "8,911,711.18"
                                     << "8,911,711.18%"
                                     << "8,911,711.18 %";
        QTest::newRow("German") << "de" << 12.5 << 2 << "12,50"
                                << "12,50\u00a0%"
                                << "12,50\u00a0%";
        QTest::newRow("German thousands") << "de" << 1234.5 << 1 << "1.234,5"
                                          << "1.234,5\u00a0%"
                                          << "1.234,5\u00a0%";
        QTest::newRow("German millions") << "de" << 8911711.176 << 2 << "8.911.711,18"
                                         << "8.911.711,18\u00a0%"
                                         << "8.911.711,18\u00a0%";
        QTest::newRow("Spanish") << "es" << 2.5 << 1 << "2,5"
                                 << "2,5\u00a0%"
                                 << "2,5\u00a0%";
        QTest::newRow("Spanish thousands") << "es" << 1234.5 << 2 << "1234,50"
                                           << "1234,50\u00a0%"
                                           << "1234,50\u00a0%";
        QTest::newRow("Spanish ten thousands") << "es" << 12345.0 << 0 << "12.345"
                                               << "12.345\u00a0%"
                                               << "12.345\u00a0%";
        QTest::newRow("Spanish millions") << "es" << 8911711.176 << 2 << "8.911.711,18"
                                          << "8.911.711,18\u00a0%"
                                          << "8.911.711,18\u00a0%";
        QTest::newRow("negative") << "de" << -2.5 << 2 << "-2,50"
                                  << "-2,50\u00a0%"
                                  << "-2,50\u00a0%";
        QTest::newRow("nought keeps no sign") << "en_US" << -0.001 << 2 << "0.00"
                                              << "0.00%"
                                              << "0.00 %";
    }

    void numbers()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, decimal);
        QFETCH(QString, percent);
        QFETCH(QString, oddsPercent);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QStringList shown{Numbers::decimal(value, decimals), Numbers::percent(value, decimals),
                                Numbers::percent(value, decimals, u" %")};
        QLocale::setDefault(before);
        QCOMPARE(shown, (QStringList{decimal, percent, oddsPercent}));
    }
};

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], ChildMode) == 0)
        return showMoney(argc, argv);
    QCoreApplication app(argc, argv);
    TestMoney test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_money.moc"
