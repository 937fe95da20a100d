#include "players/PlayerNames.h"

#include <QTest>

using Verdict = PlayerNames::Verdict;
Q_DECLARE_METATYPE(PlayerNames::Verdict)

class TestPlayerNames : public QObject
{
    Q_OBJECT

private slots:
    void judge_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("plain") << "Ann" << Verdict::Accepted;
        QTest::newRow("blanks, colon, dots") << "  Ann Lee: Jr. .. " << Verdict::Accepted;
        QTest::newRow("accented") << "Zo\u00eb" << Verdict::Accepted;
        QTest::newRow("blanks only") << "   " << Verdict::Accepted;
        QTest::newRow("slash") << "../Ann" << Verdict::BadCharacter;
        QTest::newRow("backslash") << "..\\Ann" << Verdict::BadCharacter;
        QTest::newRow("double quote") << "Ann \"Ace\"" << Verdict::BadCharacter;
        QTest::newRow("tab inside") << "Ann\tLee" << Verdict::BadCharacter;
        QTest::newRow("line end inside") << "Ann\r\nLee" << Verdict::BadCharacter;
        QTest::newRow("NUL") << QString("Ann") + QChar(0) + "Lee" << Verdict::BadCharacter;
        QTest::newRow("DEL") << "Ann\x7f" << Verdict::BadCharacter;
        QTest::newRow("C1 control") << "Ann\u009bLee" << Verdict::BadCharacter;
        // The record file adds 11 bytes ("CLASSIC.KSF") and its longest kept copy 13 more
        // (".damaged.1000"); a file name has at most 255.
        QTest::newRow("231 bytes") << QString(231, 'a') << Verdict::Accepted;
        QTest::newRow("231 bytes with outer blanks") << "  " + QString(231, 'a') + "  " << Verdict::Accepted;
        QTest::newRow("232 bytes") << QString(232, 'a') << Verdict::TooLong;
        // A space other than the blank is part of the name and of its file names.
        QTest::newRow("229 bytes and a no-break space") << QString(229, 'a') + "\u00a0" << Verdict::Accepted;
        QTest::newRow("230 bytes and a no-break space") << QString(230, 'a') + "\u00a0" << Verdict::TooLong;
        QTest::newRow("115 two-byte letters") << QString(115, QChar(0xe9)) << Verdict::Accepted;
        QTest::newRow("116 two-byte letters") << QString(116, QChar(0xe9)) << Verdict::TooLong;
    }
    void judge()
    {
        QFETCH(QString, name);
        QFETCH(Verdict, verdict);
        QCOMPARE(PlayerNames::judge(name), verdict);
    }

    void refusalSaysWhichCharacters()
    {
        const QString text = PlayerNames::refusalText(Verdict::BadCharacter);
        QVERIFY(text.contains("/ \\ \" or control characters"));
        QVERIFY(PlayerNames::refusalText(Verdict::TooLong).contains("too long"));
    }
};

QTEST_GUILESS_MAIN(TestPlayerNames)
#include "test_player_names.moc"
