#include "ChildInLocale.h"

#include "system/Money.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// The mode in which the test program runs as the game would start under a given locale: it chooses
// the money locale and prints what the system locale is and how two sums are shown.
constexpr char ChildMode[] = "--show-money";

int showMoney(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString system = QLocale::system().name();
    Money::chooseLocale();
    const QString shown = system + '\n' + Money::format(12.5) + '\n' + Money::format(-20) + '\n';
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
        QTest::addColumn<bool>("noLocale");
        // A C locale has no currency of its own.
        QTest::newRow("C") << "C"
                           << "$12.50"
                           << "($20.00)" << true;
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << "$12.50"
                                 << "($20.00)" << true;
        QTest::newRow("POSIX") << "POSIX"
                               << "$12.50"
                               << "($20.00)" << true;
        QTest::newRow("none set") << ""
                                  << "$12.50"
                                  << "($20.00)" << true;
        // The make-believe money stays in dollars, written the US way, whatever the desktop's
        // language and currency.
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "$12.50"
                               << "($20.00)" << false;
        QTest::newRow("es_ES") << "es_ES.UTF-8"
                               << "$12.50"
                               << "($20.00)" << false;
        QTest::newRow("en_GB") << "en_GB.UTF-8"
                               << "$12.50"
                               << "($20.00)" << false;
    }
    void chooseLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, positive);
        QFETCH(QString, negative);
        QFETCH(bool, noLocale);
        QHash<QString, QString> variables;
        if (!locale.isEmpty())
            variables.insert("LC_ALL", locale);
        const std::optional<QStringList> child = linesOfChildInLocale(ChildMode, variables);
        QVERIFY(child);
        const QStringList& shown = *child;
        QCOMPARE(shown.size(), 4);
        if (!noLocale && shown[0] != locale.section('.', 0, 0))
            QSKIP(qPrintable("the system locale " + locale + " is not known here"));
        QCOMPARE(shown[1], positive);
        QCOMPARE(shown[2], negative);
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
