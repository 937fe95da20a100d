#include "TestFiles.h"
#include "TestGames.h"
#include "support/TestFolder.h"

#include "core/HistoryFile.h"
#include "players/PlayerNames.h"
#include "system/BackgroundWriter.h"
#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QDateTime at(const QString& text) { return QDateTime::fromString(text, Qt::ISODate); }

// The history of n games as the game writes it, their credits after 1..n.
QByteArray historyOf(int n)
{
    QByteArray bytes = HistoryFile::header();
    for (int i = 1; i <= n; ++i)
        bytes += HistoryFile::formatLine(sampleGame(i));
    return bytes;
}

// A game of a ticket of three cards on the sample's draw: the sample's card, then 1 2 3 (all
// hit, 45 a coin) and 17 20 (both hit, 15 a coin).
PlayedGame gameOfThreeCards(qint64 creditsAfter)
{
    PlayedGame game = sampleGame(creditsAfter);
    game.cards = {{game.picks, 2, 0}, {{1, 2, 3}, 3, 90}, {{17, 20}, 2, 30}};
    game.win = 120;
    return game;
}

// The same, its lines ended by CR LF, as an editor or a copy by way of another system leaves it.
QByteArray withCrLf(QByteArray bytes) { return bytes.replace('\n', "\r\n"); }

}  // namespace

class TestHistoryFile : public QObject
{
    Q_OBJECT
private slots:
    // Every field comes back as it went: the wild ball, an auto play game, offsets either side of
    // UTC, negative credits, ten picks.
    void aGameReadsBackAsItWasWritten_data()
    {
        QTest::addColumn<PlayedGame>("game");
        QTest::addColumn<QByteArray>("line");
        PlayedGame classic = sampleGame();
        QTest::newRow("classic, by hand")
            << classic
            << QByteArray("2027-01-02T19:12:38+01:00; Classic Keno; bet 2; picks 5 17 40 61 80; balls 17 5 1 2 3 "
                          "4 6 7 8 9 10 11 12 13 14 15 16 18 19 20; hits 2; win 0; credits 412; hand\n");

        // The twentieth ball is wild and lands off the card: it counts as the third hit.
        PlayedGame wild = sampleGame();
        wild.time = at("2026-07-31T23:59:59-05:00");
        wild.variant = "Keno Wild";
        wild.bet = 8;
        wild.balls.back() = 79;
        wild.wildBall = true;
        wild.hits = 3;
        wild.win = 4000;
        wild.creditsAfter = -3;
        wild.autoPlay = true;
        QTest::newRow("keno wild, by auto play")
            << wild
            << QByteArray("2026-07-31T23:59:59-05:00; Keno Wild; bet 8; picks 5 17 40 61 80; balls 17 5 1 2 3 4 "
                          "6 7 8 9 10 11 12 13 14 15 16 18 19 79*; hits 3; win 4000; credits -3; auto\n");

        PlayedGame full = sampleGame();
        full.time = at("2027-03-01T00:00:00+00:00");
        full.picks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        full.hits = 10;
        full.win = 80000;
        full.creditsAfter = qint64(1) << 53;
        QTest::newRow("ten picks, UTC, the largest credits") << full << QByteArray();

        // A wild ball on a pick is a hit once, as any ball on a pick is.
        PlayedGame wildOnAPick = wild;
        wildOnAPick.balls.back() = 61;
        QTest::newRow("the wild ball on a pick") << wildOnAPick << QByteArray();

        // Off the card the wild ball is a hit only while a pick is still unhit: it makes the
        // fifth hit of five picks, but no sixth once the nineteen balls before it hit all five.
        PlayedGame wildMakesTheLast = wild;
        wildMakesTheLast.balls = {5, 17, 40, 61, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 79};
        wildMakesTheLast.hits = 5;
        wildMakesTheLast.win = 328;  // 41 a coin
        QTest::newRow("the wild ball off the card, one pick unhit")
            << wildMakesTheLast
            << QByteArray("2026-07-31T23:59:59-05:00; Keno Wild; bet 8; picks 5 17 40 61 80; balls 5 17 40 61 1 2 3 "
                          "4 6 7 8 9 10 11 12 13 14 15 16 79*; hits 5; win 328; credits -3; auto\n");
        PlayedGame wildPastEveryPick = wildMakesTheLast;
        wildPastEveryPick.balls = {5, 17, 40, 61, 80, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 79};
        QTest::newRow("the wild ball off the card, every pick hit")
            << wildPastEveryPick
            << QByteArray("2026-07-31T23:59:59-05:00; Keno Wild; bet 8; picks 5 17 40 61 80; balls 5 17 40 61 80 1 2 "
                          "3 4 6 7 8 9 10 11 12 13 14 15 79*; hits 5; win 328; credits -3; auto\n");
    }
    void aGameReadsBackAsItWasWritten()
    {
        QFETCH(PlayedGame, game);
        QFETCH(QByteArray, line);
        const QByteArray written = HistoryFile::formatLine(game);
        if (!line.isEmpty())
            QCOMPARE(written, line);
        QVERIFY(written.endsWith('\n') && written.count('\n') == 1);
        const std::optional<PlayedGame> read = HistoryFile::parseLine(written.chopped(1));
        QVERIFY2(read.has_value(), written.constData());
        QCOMPARE(*read, game);
        QCOMPARE(read->time.offsetFromUtc(), game.time.offsetFromUtc());
        QVERIFY(HistoryFile::parseLine(written.chopped(1) + '\r') == read);
        // The hits follow from the picks and the balls: one more or one fewer is damage.
        for (const int other : {game.hits - 1, game.hits + 1}) {
            QByteArray changed = written.chopped(1);
            changed.replace("; hits " + QByteArray::number(game.hits) + ';',
                            "; hits " + QByteArray::number(other) + ';');
            QVERIFY2(!HistoryFile::parseLine(changed).has_value(), changed.constData());
        }
    }

    // A game of several cards is a line of format 2: each card's picks, hits and win. A reader of
    // format 1 finds no game in it; format 2 reads a line of one card as format 1 does.
    void aGameOfSeveralCardsReadsBack()
    {
        const PlayedGame game = gameOfThreeCards(412);
        const QByteArray written = HistoryFile::formatLine(game);
        QCOMPARE(written, QByteArray("2027-01-02T19:12:38+01:00; Classic Keno; bet 2; picks 5 17 40 61 80 / 1 2 3 / 17 "
                                     "20; balls 17 5 1 2 3 4 6 7 8 9 10 11 12 13 14 15 16 18 19 20; hits 2 3 2; win 0 "
                                     "90 30; credits 412; hand\n"));
        QCOMPARE(HistoryFile::parseLine(written.chopped(1), 2), game);
        QCOMPARE(game.cost(), 6);
        QVERIFY(!HistoryFile::parseLine(written.chopped(1), 1).has_value());
        const QByteArray single = HistoryFile::formatLine(sampleGame()).chopped(1);
        QCOMPARE(HistoryFile::parseLine(single, 2), sampleGame());

        // In a file: a format-1 file holds no game of several; a format-2 file holds both.
        const QByteArray lines = HistoryFile::formatLine(sampleGame(1)) + written;
        const HistoryFile::Parsed first = HistoryFile::parse(HistoryFile::header() + lines);
        QCOMPARE(creditsOf(first.games), QList<qint64>{1});
        QCOMPARE(first.skipped, 1);
        const HistoryFile::Parsed second = HistoryFile::parse(withCrLf(HistoryFile::headerOfSeveral() + lines));
        QVERIFY(second.known);
        QCOMPARE(second.games, (QList<PlayedGame>{sampleGame(1), game}));
    }

    // Each of these is a line of several cards changed by hand: it is no game.
    void aDamagedLineOfSeveralCardsIsNoGame_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("a card's hits that the draw does not give")
            << QByteArray("hits 2 3 2") << QByteArray("hits 2 3 1");
        QTest::newRow("the first card's hits") << QByteArray("hits 2 3 2") << QByteArray("hits 3 3 2");
        QTest::newRow("fewer hits than cards") << QByteArray("hits 2 3 2") << QByteArray("hits 2 3");
        QTest::newRow("more wins than cards") << QByteArray("win 0 90 30") << QByteArray("win 0 90 30 1");
        QTest::newRow("a negative win") << QByteArray("win 0 90 30") << QByteArray("win 0 -90 30");
        QTest::newRow("no blank before a card") << QByteArray("/ 17 20") << QByteArray("/17 20");
        QTest::newRow("no blank after a card") << QByteArray("3 / 17") << QByteArray("3/ 17");
        QTest::newRow("an empty card") << QByteArray("/ 17 20") << QByteArray("/ / 17 20");
        QTest::newRow("a card of one pick") << QByteArray("/ 17 20; balls") << QByteArray("/ 17; balls");
        QTest::newRow("a card not ascending") << QByteArray("/ 1 2 3 /") << QByteArray("/ 3 2 1 /");
        QTest::newRow("five cards") << QByteArray("/ 17 20; balls 17 5 1 2 3 4 6 7 8 9 10 11 12 13 14 15 16 18 19 20; "
                                                  "hits 2 3 2; win 0 90 30;")
                                    << QByteArray("/ 17 20 / 17 20 / 17 20; balls 17 5 1 2 3 4 6 7 8 9 10 11 12 13 14 "
                                                  "15 16 18 19 20; hits 2 3 2 2 2; win 0 90 30 30 30;");
    }
    void aDamagedLineOfSeveralCardsIsNoGame()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QByteArray line = HistoryFile::formatLine(gameOfThreeCards(412)).chopped(1);
        QVERIFY(HistoryFile::parseLine(line, 2).has_value());
        QVERIFY2(line.contains(from), from.constData());
        line.replace(from, to);
        QVERIFY2(!HistoryFile::parseLine(line, 2).has_value(), line.constData());
    }

    // A history of games of one card stays of format 1, byte for byte; the first game of several
    // makes the file of format 2, the lines before it as they were (CR LF too), and games of one
    // card are added to it as before. What is of neither format is kept aside.
    void theFirstGameOfSeveralMakesTheFileOfFormat2_data()
    {
        QTest::addColumn<bool>("crLf");
        QTest::newRow("LF") << false;
        QTest::newRow("CR LF") << true;
    }
    void theFirstGameOfSeveralMakesTheFileOfFormat2()
    {
        QFETCH(bool, crLf);
        TestFolder program;
        const QString file = HistoryFile::path("Ann");
        const QByteArray before = crLf ? withCrLf(historyOf(2)) : historyOf(2);
        writeFile(file, before);
        BackgroundWriter writer;
        const auto add = [&writer, &file](const PlayedGame& game) {
            writer.append(file, HistoryFile::formatLine(game), HistoryFile::linesFor(game));
            writer.waitUntilWritten();
        };
        add(sampleGame(3));
        QByteArray expected = before + HistoryFile::formatLine(sampleGame(3));
        QCOMPARE(readFile(file), expected);

        add(gameOfThreeCards(4));
        expected = HistoryFile::headerOfSeveral() + expected.sliced(HistoryFile::header().size() + (crLf ? 1 : 0))
                   + HistoryFile::formatLine(gameOfThreeCards(4));
        QCOMPARE(readFile(file), expected);
        add(sampleGame(5));
        add(gameOfThreeCards(6));
        expected += HistoryFile::formatLine(sampleGame(5)) + HistoryFile::formatLine(gameOfThreeCards(6));
        QCOMPARE(readFile(file), expected);
        const HistoryLoad load = loadHistory("Ann");
        QCOMPARE(load.status, HistoryStatus::Loaded);
        QCOMPARE(creditsOf(load.games), range(1, 6));
        QCOMPARE(load.games[3], gameOfThreeCards(4));

        // A first line of a later format is no history of this game's: kept aside either way.
        writeFile(file, "# Vantaro game history, format 3\n");
        add(gameOfThreeCards(7));
        QCOMPARE(readFile(file), HistoryFile::headerOfSeveral() + HistoryFile::formatLine(gameOfThreeCards(7)));
        QCOMPARE(readFile(file + ".damaged"), QByteArray("# Vantaro game history, format 3\n"));
    }

    // Each of these is a line cut short or changed by hand: it is no game.
    void aDamagedLineIsNoGame_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("hits that the draw does not give") << QByteArray("hits 2") << QByteArray("hits 3");
        QTest::newRow("nineteen balls") << QByteArray(" 20; hits") << QByteArray("; hits");
        QTest::newRow("a ball twice") << QByteArray(" 19 20;") << QByteArray(" 19 19;");
        QTest::newRow("a ball beyond 80") << QByteArray(" 19 20;") << QByteArray(" 19 81;");
        QTest::newRow("the wild mark not on the last ball") << QByteArray(" 19 20;") << QByteArray(" 19* 20;");
        QTest::newRow("picks not ascending") << QByteArray("picks 5 17") << QByteArray("picks 17 5");
        QTest::newRow("one pick") << QByteArray("picks 5 17 40 61 80; balls 17 5")
                                  << QByteArray("picks 17; balls 17 5");
        QTest::newRow("a bet of nine") << QByteArray("bet 2") << QByteArray("bet 9");
        QTest::newRow("a fraction") << QByteArray("win 0") << QByteArray("win 0.5");
        QTest::newRow("no offset") << QByteArray("19:12:38+01:00") << QByteArray("19:12:38");
        QTest::newRow("no such day") << QByteArray("2027-01-02") << QByteArray("2027-02-30");
        QTest::newRow("neither auto nor hand") << QByteArray("; hand") << QByteArray("; maybe");
        QTest::newRow("a field more") << QByteArray("; hand") << QByteArray("; hand; hand");
        QTest::newRow("no blank after a separator") << QByteArray("; bet") << QByteArray(";bet");
        QTest::newRow("no variant") << QByteArray("; Classic Keno;") << QByteArray("; ;");
        QTest::newRow("cut short") << QByteArray("; credits 412; hand") << QByteArray("; credits 4");
    }
    void aDamagedLineIsNoGame()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QByteArray line = HistoryFile::formatLine(sampleGame()).chopped(1);
        QVERIFY(HistoryFile::parseLine(line).has_value());
        QVERIFY2(line.contains(from), from.constData());
        line.replace(from, to);
        QVERIFY2(!HistoryFile::parseLine(line).has_value(), line.constData());
    }

    // A line cut short by a kill, at the end, and a line damaged in the middle are left out and
    // counted; the games around them are read.
    void tornAndDamagedLinesAreSkippedAndCounted()
    {
        QByteArray bytes = HistoryFile::header() + HistoryFile::formatLine(sampleGame(1)) + "garbage; 7\n\n"
                           + HistoryFile::formatLine(sampleGame(2)) + HistoryFile::formatLine(sampleGame(3)).left(60);
        const HistoryFile::Parsed parsed = HistoryFile::parse(bytes);
        QVERIFY(parsed.known);
        QCOMPARE(creditsOf(parsed.games), (QList<qint64>{1, 2}));
        QCOMPARE(parsed.skipped, 2);

        QVERIFY(!HistoryFile::parse("# Vantaro game history, format 3\n" + historyOf(1)).known);
        QVERIFY(!HistoryFile::parse(QByteArray()).known);
    }

    // A history whose lines end in CR LF is a history: its games are read, every one, and the
    // file stays where it is.
    void aHistoryWithCrLfLineEndsIsRead()
    {
        TestFolder program;
        const QString file = HistoryFile::path("Ann");
        writeFile(file, withCrLf(historyOf(3)));
        const HistoryLoad load = loadHistory("Ann");
        QCOMPARE(load.status, HistoryStatus::Loaded);
        QCOMPARE(creditsOf(load.games), (QList<qint64>{1, 2, 3}));
        QCOMPARE(load.skipped, 0);
        QCOMPARE(readFile(file), withCrLf(historyOf(3)));
        QVERIFY(!SafeFile::exists(file + ".damaged"));
        // The first line alone, its CR kept and its LF lost, names no format.
        QVERIFY(!HistoryFile::parse(HistoryFile::header().chopped(1) + "\r").known);
    }

    // What is no history is kept aside as a damaged record is, and the history starts empty; a
    // link's target is never touched.
    void whatIsNoHistoryIsKeptAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link") << "link"
                                << "it is a link to another file";
        QTest::newRow("a dangling link") << "dangling"
                                         << "it is a link to another file";
        QTest::newRow("a link to the zero device") << "zero"
                                                   << "it is a link to another file";
        QTest::newRow("a FIFO") << "fifo"
                                << "it is not a regular file";
        QTest::newRow("a folder") << "directory"
                                  << "it is not a regular file";
        QTest::newRow("too large") << "large"
                                   << "it is larger than 2 MiB";
        QTest::newRow("another format") << "format"
                                        << "its first line names no history this game reads";
    }
    void whatIsNoHistoryIsKeptAside()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestFolder program;
        QTemporaryDir outside;
        const QString file = program.file("AnnHISTORY.KSH");
        const QString target = QDir(outside.path()).filePath("elsewhere");
        writeFile(target, historyOf(3));
        if (kind == "large")
            writeFile(file, historyOf(1) + QByteArray(HistoryFile::MaxBytes, '\n'));
        else if (kind == "format")
            writeFile(file, "Ann's diary\n" + HistoryFile::formatLine(sampleGame()));
        else
            putInPlace(kind, file, target);

        const HistoryLoad load = loadHistory("Ann");
        QCOMPARE(load.status, HistoryStatus::Damaged);
        QCOMPARE(load.reason, reason);
        QVERIFY(load.games.isEmpty());
        QCOMPARE(load.keptAs, file + ".damaged");
        QVERIFY(SafeFile::exists(file + ".damaged"));
        QVERIFY(!SafeFile::exists(file));
        QCOMPARE(readFile(target), historyOf(3));
        QCOMPARE(loadHistory("Ann").status, HistoryStatus::Missing);
    }

    // Once the file holds more than 1,250 games it is cut back to the newest 1,000, the game just
    // added the last of them; it grows again by single lines from there. The first addition of a
    // run reads the file to count its games, the next counts on. A history of CR LF lines is
    // added to and cut back alike.
    void theCutBackKeepsTheNewestGames_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("crLf");
        QTest::addColumn<QList<qint64>>("afterOne");
        QTest::addColumn<QList<qint64>>("afterTwo");
        QTest::newRow("1,250 games are kept whole") << 1249 << false << range(1, 1250) << range(252, 1251);
        QTest::newRow("1,251 games are cut back") << 1250 << false << range(252, 1251) << range(252, 1252);
        QTest::newRow("CR LF, 1,250 games are kept whole") << 1249 << true << range(1, 1250) << range(252, 1251);
        QTest::newRow("CR LF, 1,251 games are cut back") << 1250 << true << range(252, 1251) << range(252, 1252);
    }
    void theCutBackKeepsTheNewestGames()
    {
        QFETCH(int, held);
        QFETCH(bool, crLf);
        QFETCH(QList<qint64>, afterOne);
        QFETCH(QList<qint64>, afterTwo);
        TestFolder program;
        const QString file = HistoryFile::path("Ann");
        writeFile(file, crLf ? withCrLf(historyOf(held)) : historyOf(held));
        BackgroundWriter writer;
        const BackgroundWriter::Lines rule{HistoryFile::header(), HistoryFile::CompactAbove, HistoryFile::KeptGames,
                                           HistoryFile::MaxBytes};
        for (const QList<qint64>& kept : {afterOne, afterTwo}) {
            writer.append(file, HistoryFile::formatLine(sampleGame(kept.last())), rule);
            writer.waitUntilWritten();
            const HistoryLoad load = loadHistory("Ann");
            QCOMPARE(load.status, HistoryStatus::Loaded);
            QCOMPARE(load.skipped, 0);
            QCOMPARE(creditsOf(load.games), kept);
        }
    }

    // The longest name a player may have: its history is made, added to and kept aside, and
    // every name derived from it fits.
    void theLongestNameKeepsItsHistory()
    {
        TestFolder program;
        const QString name(231, QLatin1Char('a'));
        QCOMPARE(PlayerNames::judge(name), PlayerNames::Verdict::Accepted);
        QCOMPARE(PlayerNames::judge(name + 'a'), PlayerNames::Verdict::TooLong);
        const QString file = HistoryFile::path(name);
        for (const qint64 credits : {1, 2}) {
            const SafeFile::Outcome added = SafeFile::append(file, HistoryFile::formatLine(sampleGame(credits)),
                                                             HistoryFile::header(), HistoryFile::MaxBytes);
            QVERIFY2(added.done, qPrintable(added.reason));
        }
        QCOMPARE(creditsOf(loadHistory(name).games), (QList<qint64>{1, 2}));
        // The longest name derived from it, and the first kept copy's taken.
        writeFile(file + ".damaged.1000", "an old copy");
        writeFile(file + ".damaged", "an old copy");
        QVERIFY(SafeFile::exists(file + ".damaged.1000"));
        const SafeFile::KeptAside kept = SafeFile::keepAside(file);
        QVERIFY2(kept.kept, qPrintable(kept.reason));
        QCOMPARE(kept.file, file + ".damaged.1");
    }
};

QTEST_GUILESS_MAIN(TestHistoryFile)
#include "test_history_file.moc"
