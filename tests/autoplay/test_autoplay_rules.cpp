#include "autoplay/AutoPlayRules.h"
#include "game/SeriesProgress.h"

#include <QTest>

#include <limits>
#include <optional>

Q_DECLARE_METATYPE(std::optional<qint64>)

class TestAutoPlayRules : public QObject
{
    Q_OBJECT

private slots:
    void maximumPlays_data();
    void maximumPlays();
    void typedNumbers_data();
    void typedNumbers();
    void progressText();
    void resultText_data();
    void resultText();
    void progressPercent_data();
    void progressPercent();
    void barPixels_data();
    void barPixels();
};

void TestAutoPlayRules::maximumPlays_data()
{
    QTest::addColumn<qint64>("credits");
    QTest::addColumn<qint64>("bet");
    QTest::addColumn<qint64>("maximum");
    QTest::newRow("400 at 8") << qint64(400) << qint64(8) << qint64(50);
    QTest::newRow("10 at 3, rounded down") << qint64(10) << qint64(3) << qint64(3);
    QTest::newRow("credits below the bet") << qint64(5) << qint64(8) << qint64(0);
    QTest::newRow("no credits") << qint64(0) << qint64(1) << qint64(0);
    QTest::newRow("credits below zero") << qint64(-3) << qint64(2) << qint64(0);
    QTest::newRow("above 32767") << qint64(100000) << qint64(1) << qint64(100000);
    QTest::newRow("no bet") << qint64(400) << qint64(0) << qint64(0);
}

void TestAutoPlayRules::maximumPlays()
{
    QFETCH(qint64, credits);
    QFETCH(qint64, bet);
    QFETCH(qint64, maximum);
    QCOMPARE(AutoPlayRules::maximumPlays(credits, bet), maximum);
}

void TestAutoPlayRules::typedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<std::optional<qint64>>("plays");
    QTest::addColumn<bool>("accepted");
    using P = std::optional<qint64>;
    QTest::newRow("the maximum") << "50" << qint64(50) << P(50) << true;
    QTest::newRow("one") << "1" << qint64(50) << P(1) << true;
    QTest::newRow("leading zeros") << "007" << qint64(50) << P(7) << true;
    QTest::newRow("leading digits only") << "12ab3" << qint64(50) << P(12) << true;
    QTest::newRow("leading blanks") << "  9" << qint64(50) << P(9) << true;
    QTest::newRow("above 32767") << "40000" << qint64(100000) << P(40000) << true;
    QTest::newRow("0") << "0" << qint64(50) << P(0) << false;
    QTest::newRow("above the maximum") << "51" << qint64(50) << P(51) << false;
    QTest::newRow("empty") << "" << qint64(50) << P(0) << false;
    QTest::newRow("no digits") << "ab" << qint64(50) << P(0) << false;
    QTest::newRow("minus") << "-5" << qint64(50) << P(0) << false;
    QTest::newRow("maximum of 0") << "1" << qint64(0) << P(1) << false;
    QTest::newRow("largest count") << "9223372036854775807" << std::numeric_limits<qint64>::max()
                                   << P(std::numeric_limits<qint64>::max()) << true;
    QTest::newRow("too large for a count")
        << "9223372036854775808" << std::numeric_limits<qint64>::max() << P() << false;
    QTest::newRow("far too large") << "99999999999999999999999999" << qint64(50) << P() << false;
}

void TestAutoPlayRules::typedNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, maximum);
    QFETCH(std::optional<qint64>, plays);
    QFETCH(bool, accepted);
    const std::optional<qint64> typed = AutoPlayRules::typedPlays(text);
    QCOMPARE(typed, plays);
    QCOMPARE(AutoPlayRules::accepts(typed, maximum), accepted);
}

void TestAutoPlayRules::progressText()
{
    QCOMPARE(SeriesProgress::progressText(3, 25), QStringLiteral("3 of 25 - F10 to Stop"));
    QCOMPARE(SeriesProgress::progressText(1, 40000), QStringLiteral("1 of 40000 - F10 to Stop"));
    QCOMPARE(AutoPlayRules::refusalText(QStringLiteral("50")),
             QStringLiteral("Plays Can Not Exceed 50\rPlease Try Again!"));
    QCOMPARE(AutoPlayRules::refusalTitle(), QStringLiteral("Number Of Plays Error."));
}

void TestAutoPlayRules::resultText_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("text");
    QTest::newRow("lost") << qint64(400) << qint64(392) << " You lost 8 credits.";
    QTest::newRow("won") << qint64(400) << qint64(430) << " You won 30 credits.";
    QTest::newRow("unchanged is won 0") << qint64(400) << qint64(400) << " You won 0 credits.";
    QTest::newRow("all lost") << qint64(10) << qint64(0) << " You lost 10 credits.";
    QTest::newRow("below zero") << qint64(10) << qint64(-3) << " You lost 13 credits.";
    QTest::newRow("wide") << qint64(40000) << qint64(100000) << " You won 60000 credits.";
}

void TestAutoPlayRules::resultText()
{
    QFETCH(qint64, before);
    QFETCH(qint64, after);
    QFETCH(QString, text);
    QCOMPARE(AutoPlayRules::resultText(before, after), text);
}

void TestAutoPlayRules::progressPercent_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("1 of 25") << qint64(1) << qint64(25) << 4;
    QTest::newRow("all") << qint64(25) << qint64(25) << 100;
    QTest::newRow("half down to even") << qint64(1) << qint64(8) << 12;  // 12.5
    QTest::newRow("half up to even") << qint64(3) << qint64(8) << 38;    // 37.5
    QTest::newRow("exactly half a percent") << qint64(1) << qint64(200) << 0;
    QTest::newRow("just above half") << qint64(1) << qint64(199) << 1;
    QTest::newRow("below half") << qint64(1) << qint64(1000) << 0;
    QTest::newRow("huge") << qint64(1) << std::numeric_limits<qint64>::max() << 0;
    QTest::newRow("huge all") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() << 100;
}

void TestAutoPlayRules::progressPercent()
{
    QFETCH(qint64, n);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(SeriesProgress::progressPercent(n, total), percent);
}

void TestAutoPlayRules::barPixels_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("pixels");
    // The game screen's box is 581 pixels wide.
    QTest::newRow("1 of 25") << qint64(1) << qint64(25) << 23;     // 23.24
    QTest::newRow("2 of 25") << qint64(2) << qint64(25) << 46;     // 46.48
    QTest::newRow("13 of 25") << qint64(13) << qint64(25) << 302;  // 302.12
    QTest::newRow("25 of 25") << qint64(25) << qint64(25) << 581;
    QTest::newRow("1 of 2") << qint64(1) << qint64(2) << 291;  // 290.5
    QTest::newRow("huge half") << std::numeric_limits<qint64>::max() / 2 << std::numeric_limits<qint64>::max() << 290;
}

void TestAutoPlayRules::barPixels()
{
    QFETCH(qint64, n);
    QFETCH(qint64, total);
    QFETCH(int, pixels);
    QCOMPARE(SeriesProgress::barPixels(n, total, 581), pixels);
}

QTEST_APPLESS_MAIN(TestAutoPlayRules)
#include "test_autoplay_rules.moc"
