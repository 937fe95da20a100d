// The whole road as a player meets it, on the real screens: a player created and selected, $20
// from the ATM, "Keno Wild" with ten picks, a raised bet and speed, games by hand (one of them a
// win counted up), the statistics, a short auto play series, EXIT and Quit. Then the files as
// bytes; and a second run on the same folder that reads everything back.

#include "CardControls.h"
#include "TestFiles.h"
#include "TestSteps.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "autoplay/frmAuto.h"
#include "bank/frmCashMachine.h"
#include "game/frmCard.h"
#include "widgets/PictureBox.h"
#include "widgets/ProgressBox.h"
#include "system/Money.h"
#include "core/RecordFile.h"
#include "players/frmPlayer.h"
#include "resources/Sounds.h"
#include "stats/StatsTable.h"
#include "stats/frmStats.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString Player = QStringLiteral("Ann");
const QList<int> Picks = {3, 7, 12, 18, 25, 33, 41, 56, 64, 79};

// "Keno Wild" with ten spots, credits per coin.
qint64 wildTenPerCoin(int hits)
{
    switch (hits) {
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    case 7:
        return 12;
    case 8:
        return 110;
    case 9:
        return 400;
    case 10:
        return 500;
    default:
        return 0;
    }
}

// One game as scripted: its attempts in draw order, and what it must end with.
struct Game
{
    QList<int> attempts;  // 20 balls, plus any number drawn again (a rejected attempt)
    int hits;
};

// A game on our card: `picked` of the picks among the first nineteen balls, numbers not picked
// for the rest; the twentieth, the wild ball, on a pick or not. Either way it adds one hit.
Game gameWith(int picked, bool wildOnAPick)
{
    QList<int> balls = Picks.mid(0, picked);
    for (int n = 1; balls.size() < 19; ++n) {
        if (!Picks.contains(n))
            balls.append(n);
    }
    if (wildOnAPick) {
        balls.append(Picks[picked]);
    } else {
        for (int n = 80; n >= 1; --n) {
            if (!Picks.contains(n) && !balls.contains(n)) {
                balls.append(n);
                break;
            }
        }
    }
    return {balls, picked + 1};
}

// The same game with the ball at place `at` drawn a second time right after it: rejected.
Game withRepeat(Game game, int at)
{
    game.attempts.insert(at + 1, game.attempts[at]);
    return game;
}

// The record file as it must read: 34 lines of ten values, blanks between, CR LF.
QByteArray recordText(const PlayerRecordTable& record)
{
    QByteArray text;
    for (int row = 0; row < PlayerRecordTable::Rows; ++row) {
        QByteArrayList line;
        for (int column = 1; column <= PlayerRecordTable::Columns; ++column)
            line.append(QByteArray::number(record(column, row)));
        text += line.join(' ') + "\r\n";
    }
    return text;
}

// The record file's values as numbers, read without the game's own reader.
QList<qint64> valuesOf(const QByteArray& text)
{
    QList<qint64> values;
    for (const QByteArray& word : text.simplified().split(' '))
        values.append(word.toLongLong());
    return values;
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class TestWholeRoad : public QObject
{
    Q_OBJECT

    // The seams and the program's folder, shared by both runs as one installation would be.
    std::unique_ptr<TestProgram> program;
    // The run under way.
    ProgramState* state = nullptr;
    // What the record must hold, booked game by game and loan by loan.
    PlayerRecordTable expected;
    // The files as the first run left them.
    QByteArray recordAfterFirstRun;
    QByteArray rosterAfterFirstRun;

    // ---- The steps ----------------------------------------------------------------------------

    void createPlayer(frmStart& start, const QString& name)
    {
        QTest::mouseClick(control<QPushButton>(start, "cmdPlayer"), Qt::LeftButton);
        QPointer<frmPlayer> screen = start.findChild<frmPlayer*>();
        QVERIFY(screen && screen->isVisible());

        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);  // opens the text box
        QVERIFY(control<QLineEdit>(*screen, "txtNewPlayer")->isVisible());
        QTest::keyClicks(control<QLineEdit>(*screen, "txtNewPlayer"), name);
        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);  // adds the name

        QCOMPARE(program->messages.shown.last().title, QStringLiteral("New Player Added to List"));
        QCOMPARE(program->messages.shown.last().text,
                 name + " has been added to the players list.\rYou must now select a player to use for the game.");
        QCOMPARE(control<QPushButton>(*screen, "cmdCreatePlayer")->text(), QStringLiteral("&Create New Player"));
        QVERIFY(screen->isVisible());
        QVERIFY(state->session().player().isEmpty());

        QTest::mouseClick(control<QPushButton>(*screen, "cmdExit"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(screen.isNull());
    }

    void selectPlayer(frmStart& start, const QString& name)
    {
        QTest::mouseClick(control<QPushButton>(start, "cmdPlayer"), Qt::LeftButton);
        QPointer<frmPlayer> screen = start.findChild<frmPlayer*>();
        QVERIFY(screen && screen->isVisible());

        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        QListWidget* list = control<QListWidget>(*screen, "List1");
        QVERIFY(list->isVisible());
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QCoreApplication::processEvents();  // lays the list out
        const QPoint at = list->visualItemRect(found.first()).center();
        // As the window system delivers a double click: a click, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);

        flushDeletes();
        QVERIFY2(screen.isNull(), "the player screen stays open after the double click");
        QCOMPARE(state->session().player(), name);
        QCOMPARE(control<QLabel>(start, "lblWhoisit")->text(), name);
        QVERIFY(control<QPushButton>(start, "cmdCash")->isEnabled());
        QVERIFY(!control<BlinkTimer>(start, "Timer1")->isActive());
        QCOMPARE(control<QLabel>(start, "lblCashonHand")->text(),
                 Money::formatCredits(state->session().record().credits()));
    }

    void borrowAtTheATM(frmStart& start)
    {
        const qint64 before = state->session().record().credits();
        QTest::mouseClick(control<QPushButton>(start, "cmdCash"), Qt::LeftButton);
        QPointer<frmCashMachine> teller = start.findChild<frmCashMachine*>();
        QVERIFY(teller && teller->isVisible());

        QTest::mouseClick(control<QPushButton>(*teller, "cmdone"), Qt::LeftButton);  // "<---- Get Some Cash"
        QCOMPARE(control<QLabel>(*teller, "lblone")->text().trimmed(), QStringLiteral("<---- $20"));
        QTest::mouseClick(control<QPushButton>(*teller, "cmdone"), Qt::LeftButton);  // "<---- $20"
        QCOMPARE(program->messages.shown.last().title, QStringLiteral(" Good News From The Bank"));
        QVERIFY(program->messages.shown.last().text.startsWith(" Your Loan Has Been Approved For $20.00\r\r"));
        expected(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) += 80;
        expected(PlayerRecordTable::LoansColumn, PlayerRecordTable::StatsRow) += 80;
        QCOMPARE(state->session().record().credits(), before + 80);
        QCOMPARE(state->session().record().loans(), expected.loans());
        QCOMPARE(control<QLabel>(start, "lblCashonHand")->text(), Money::formatCredits(before + 80));
        QVERIFY(control<QGroupBox>(start, "Frame4")->isEnabled());

        // The $20 key leaves the Cash menu up: Cancel, then "I Am Done For Now".
        QTest::mouseClick(control<QPushButton>(*teller, "cmdDone"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(*teller, "lbldone")->text().trimmed(), QStringLiteral("<---- I Am Done For Now"));
        QTest::mouseClick(control<QPushButton>(*teller, "cmdDone"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(teller.isNull());
    }

    void chooseKenoWild(frmStart& start, frmCard*& card)
    {
        QTest::mouseClick(control<PictureBox>(start, indexed("Image2", 1)), Qt::LeftButton);
        QVERIFY(start.gameScreen());
        card = start.gameScreen();
        QVERIFY(card->isVisible());
        QVERIFY(!start.isVisible());
        QCOMPARE(caption(*card, "lblTitle")->text(), QStringLiteral("Keno Wild"));
        QCOMPARE(card->round().card().credits, state->session().record().credits());
        // Only EXIT and STATS until two numbers are picked.
        for (int b = Round::Exit; b <= Round::Play; ++b)
            QCOMPARE(card->round().offers(Round::Action(b)), b <= Round::Stats);
    }

    void pickTenNumbers(frmCard& card)
    {
        for (int n : Picks)
            QTest::mouseClick(tile(card, n), Qt::LeftButton);
        QCOMPARE(card.round().card().PickCount, 10);
        for (int n : Picks)
            QCOMPARE(tile(card, n)->pictureId(), QStringLiteral("200"));
        for (int b = Round::Exit; b <= Round::Play; ++b)
            QVERIFY(card.round().offers(Round::Action(b)));
    }

    void raiseBetTo(frmCard& card, int bet)
    {
        while (card.round().card().bet < bet)
            QTest::mouseClick(picture(card, indexed("Image2", 0)), Qt::LeftButton);
        QCOMPARE(caption(card, "coinsPlayed")->text(), QString::number(bet));
        QCOMPARE(payWin(card, 2)->text(), QString::number(wildTenPerCoin(6) * bet));  // the 6-hit row
        expected(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow) = bet;
    }

    void raiseSpeed(frmCard& card)
    {
        QTest::mouseClick(picture(card, indexed("speed", 0)), Qt::LeftButton);
        QCOMPARE(caption(card, "fast")->text(), QStringLiteral("4"));
        QCOMPARE(caption(card, "lblSpeed")->text(), QStringLiteral("Faster"));
        expected(PlayerRecordTable::SpeedColumn, PlayerRecordTable::StatsRow) = 4;
    }

    // The game goes into our books as the settlement must put it into the record.
    void book(const Game& game, int bet)
    {
        const qint64 win = wildTenPerCoin(game.hits) * bet;
        expected(10, game.hits) += 1;
        expected(10, 11 + game.hits) += bet;
        expected(10, 22 + game.hits) += win;
        expected(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) += win - bet;
    }

    // PLAY by hand; a win is counted up until the buttons come back.
    void play(frmCard& card, const Game& game)
    {
        const qint64 before = card.round().card().credits;
        const int bet = card.round().card().bet;
        const qint64 win = wildTenPerCoin(game.hits) * bet;
        program->random.scriptBalls(game.attempts);
        program->pacing.waits.clear();
        program->sound.played.clear();
        QSignalSpy settled(&card.round(), &Round::settled);

        QTest::mouseClick(actionButton(card, Round::Play), Qt::LeftButton);

        QCOMPARE(settled.count(), 1);
        QVERIFY2(program->random.values.empty(), "the game did not take exactly its scripted attempts");
        // A pause after every attempt, the rejected one too, at the pace of level 4.
        QCOMPARE(program->pacing.waits, QList<int>(game.attempts.size(), 200));
        QCOMPARE(card.round().card().HitCount, game.hits);
        QCOMPARE(caption(card, "hitsshow")->text(), QString::number(game.hits));
        QCOMPARE(tile(card, game.attempts.last())->pictureId(), QStringLiteral("WILD1"));
        QCOMPARE(state->session().record().credits(), before - bet + win);

        if (win > 0) {
            QCOMPARE(caption(card, "lblDrawing")->text(), "Winner Paid............. " + QString::number(win));
            QVERIFY(card.round().isCountingUp());
            QVERIFY(!card.round().offers(Round::Play));
            QCOMPARE(card.round().card().credits, before - bet);
            int ticks = 0;
            while (card.round().isCountingUp() && ticks < 10000) {
                card.round().countUpTick();
                ++ticks;
                if (ticks == 1)
                    QCOMPARE(card.round().card().credits, before - bet + 1);
            }
            QCOMPARE(ticks, int(win));
            // A cash sound for each credit, after the twenty balls' sounds.
            QCOMPARE(program->sound.played.size(), 20 + ticks);
            QCOMPARE(program->sound.played.last(), Sounds::wave("CASH", "CUSTOM"));
        } else {
            QCOMPARE(caption(card, "lblDrawing")->text(), QStringLiteral("   Game Over "));
        }
        QCOMPARE(card.round().card().credits, before - bet + win);
        for (int b = Round::Exit; b <= Round::Play; ++b)
            QVERIFY(card.round().offers(Round::Action(b)));
        book(game, bet);
    }

    // STATS hides the game screen behind the 10-spot view; Done brings it back.
    void openAndCloseStats(frmCard& card)
    {
        QTest::mouseClick(actionButton(card, Round::Stats), Qt::LeftButton);
        QPointer<frmStats> stats = shownWindow<frmStats>();
        QVERIFY(stats);
        QVERIFY(!card.isVisible());
        QCOMPARE(stats->shownView(), 10);

        // Every hit row of the ten-spot column, then the totals, as booked.
        qint64 games = 0, bets = 0, wins = 0;
        for (int hits = 0; hits <= 10; ++hits) {
            QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::Games + hits))->text(),
                     QString::number(expected(10, hits)));
            QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::Bet + hits))->text(),
                     QString::number(expected(10, 11 + hits)));
            QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::Won + hits))->text(),
                     QString::number(expected(10, 22 + hits)));
            games += expected(10, hits);
            bets += expected(10, 11 + hits);
            wins += expected(10, 22 + hits);
        }
        QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::GamesTotal))->text(),
                 QString::number(games));
        QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::BetTotal))->text(), QString::number(bets));
        QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::WonTotal))->text(), QString::number(wins));
        QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::NetTotal))->text(),
                 QString::number(wins - bets));
        QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::DollarsTotal))->text(),
                 Money::formatCredits(wins - bets));

        QTest::mouseClick(control<QPushButton>(*stats, "cmdDone"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(stats.isNull());
        QVERIFY(card.isVisible());
    }

    // AUTO, the number of games typed, "Auto Play"; the dialog's ticks run the series.
    void autoPlay(frmCard& card, const QList<Game>& games)
    {
        const qint64 before = card.round().card().credits;
        const int bet = card.round().card().bet;
        QTest::mouseClick(actionButton(card, Round::Auto), Qt::LeftButton);
        QPointer<frmAuto> dialog = card.findChild<frmAuto*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(control<QLabel>(*dialog, "lblmaxplay")->text(), QString::number(before / bet));

        for (const Game& game : games)
            program->random.scriptBalls(game.attempts);
        QLineEdit* plays = control<QLineEdit>(*dialog, "txtnumbplays");
        plays->selectAll();
        QTest::keyClicks(plays, QString::number(games.size()));
        // The series' steps and the draws' attempts are kept, and run one at a time below.
        program->pacing.hold = true;
        QTest::mouseClick(control<QPushButton>(*dialog, "cmdDoit"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->isSeriesRunning());

        QSignalSpy settled(&card.round(), &Round::settled);
        QStringList progress;
        for (int step = 0; step < 10000 && dialog && dialog->isSeriesRunning(); ++step) {
            if (card.round().isCountingUp())
                card.round().countUpTick();
            else
                program->pacing.runAll(1);
            if (control<ProgressBox>(card, "picProg")->isVisible()
                && (progress.isEmpty() || progress.last() != dialog->progressText()))
                progress.append(dialog->progressText());
        }
        program->pacing.hold = false;
        flushDeletes();
        QVERIFY2(dialog.isNull(), "the series did not end");

        QCOMPARE(settled.count(), games.size());
        QVERIFY(program->random.values.empty());
        QCOMPARE(progress, QStringList({"1 of 3 - F10 to Stop", "2 of 3 - F10 to Stop", "3 of 3 - F10 to Stop"}));
        qint64 won = 0;
        for (const Game& game : games) {
            won += wildTenPerCoin(game.hits) * bet;
            book(game, bet);
        }
        const qint64 after = before - bet * games.size() + won;
        QCOMPARE(card.round().card().credits, after);
        QCOMPARE(program->messages.shown.last().title, QStringLiteral(" Result of Auto Play"));
        QCOMPARE(program->messages.shown.last().text, " You won " + QString::number(after - before) + " credits.");
        QVERIFY(!control<ProgressBox>(card, "picProg")->isVisible());
        for (int b = Round::Exit; b <= Round::Play; ++b)
            QVERIFY(card.round().offers(Round::Action(b)));
    }

    void exitGame(frmStart& start, frmCard*& card)
    {
        QPointer<frmCard> screen = card;
        QTest::mouseClick(actionButton(*card, Round::Exit), Qt::LeftButton);
        flushDeletes();
        QVERIFY(screen.isNull());
        card = nullptr;
        QVERIFY(start.isVisible());
        QCOMPARE(control<QLabel>(start, "lblCashonHand")->text(), Money::formatCredits(expected.credits()));
        // EXIT saved the record.
        QCOMPARE(readFile(RecordFile::path(Player)), recordText(expected));
    }

    void quit(frmStart& start)
    {
        QTest::mouseClick(control<QPushButton>(start, "cmdExit"), Qt::LeftButton);
        QCOMPARE(readFile(RecordFile::path(Player)), recordText(expected));
    }

    // The record in memory, cell by cell, against our books.
    void compareRecord(const PlayerRecordTable& record)
    {
        for (int row = 0; row < PlayerRecordTable::Rows; ++row) {
            for (int column = 1; column <= PlayerRecordTable::Columns; ++column) {
                QVERIFY2(record(column, row) == expected(column, row),
                         qPrintable(QStringLiteral("cell (%1, %2): %3, not %4")
                                        .arg(column)
                                        .arg(row)
                                        .arg(record(column, row))
                                        .arg(expected(column, row))));
            }
        }
    }

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        expected.clear();
    }

    void cleanupTestCase() { program.reset(); }

    void firstRun()
    {
        state = &program->state;
        std::unique_ptr<frmStart> start = startUp(*state);
        frmCard* card = nullptr;
        QVERIFY(start->isVisible());

        STEP(createPlayer(*start, Player));
        QCOMPARE(readFile(program->file("player.dat")), QByteArray("\"Ann\"\r\n"));
        STEP(selectPlayer(*start, Player));
        // A new player: a fresh all-zero record at once, and the ATM hint.
        QCOMPARE(readFile(RecordFile::path(Player)), recordText(expected));
        QVERIFY(control<BlinkTimer>(*start, "Timer2")->isActive());
        QVERIFY(!control<QGroupBox>(*start, "Frame4")->isEnabled());

        STEP(borrowAtTheATM(*start));
        STEP(chooseKenoWild(*start, card));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000080"));
        STEP(pickTenNumbers(*card));
        STEP(raiseBetTo(*card, 3));
        STEP(raiseSpeed(*card));

        STEP(play(*card, withRepeat(gameWith(2, false), 4)));  // 3 hits: nothing won
        STEP(play(*card, gameWith(5, false)));                 // 6 hits: 9 credits, counted up
        QCOMPARE(card->round().card().credits, 83);
        STEP(openAndCloseStats(*card));

        STEP(autoPlay(*card, {gameWith(3, false),    // 4 hits: 3 credits
                              gameWith(0, false),    // 1 hit: nothing
                              gameWith(6, true)}));  // 7 hits, the wild ball on a pick: 36 credits
        QCOMPARE(card->round().card().credits, 113);

        STEP(exitGame(*start, card));
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), QStringLiteral("$28.25"));
        // Money taken after the last game is only saved by Quit.
        STEP(borrowAtTheATM(*start));
        STEP(quit(*start));
        start.reset();

        // The files as bytes.
        QCOMPARE(readFile(program->file("player.dat")), QByteArray("\"Ann\"\r\n"));
        const QByteArray bytes = readFile(RecordFile::path(Player));
        QCOMPARE(bytes.count("\r\n"), 34);
        QCOMPARE(bytes.count('\n'), 34);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[1], QByteArray("0 0 0 0 0 0 0 0 0 1\r"));  // one game with a single hit
        QCOMPARE(lines[3], QByteArray("0 0 0 0 0 0 0 0 0 1\r"));
        QCOMPARE(lines[29], QByteArray("0 0 0 0 0 0 0 0 0 36\r"));  // won with seven hits
        QCOMPARE(lines[33], QByteArray("193 4 3 160 0 0 0 0 0 0\r"));
        QCOMPARE(bytes, recordText(expected));

        // Credits = loans - bets + wins, and five games of ten spots, from the file's own values.
        const QList<qint64> values = valuesOf(bytes);
        QCOMPARE(values.size(), PlayerRecordTable::Cells);
        auto at = [&values](int column, int row) { return values[row * 10 + column - 1]; };
        qint64 games = 0, bets = 0, wins = 0;
        for (int column = 1; column <= 10; ++column) {
            for (int hits = 0; hits <= 10; ++hits) {
                games += at(column, hits);
                bets += at(column, 11 + hits);
                wins += at(column, 22 + hits);
            }
        }
        QCOMPARE(games, 5);
        QCOMPARE(bets, 15);
        QCOMPARE(wins, 48);
        QCOMPARE(at(1, 33), at(4, 33) - bets + wins);

        recordAfterFirstRun = bytes;
        rosterAfterFirstRun = readFile(program->file("player.dat"));
    }

    // The program started again on the same folder finds the player as the first run left it.
    void secondRunReadsItBack()
    {
        QVERIFY2(!recordAfterFirstRun.isEmpty(), "needs the files of firstRun");
        ProgramState second(Seams{program->messages, program->sound, program->random, program->pacing});
        state = &second;
        std::unique_ptr<frmStart> start = startUp(second);
        frmCard* card = nullptr;
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), QStringLiteral("$0.00"));
        QVERIFY(control<QLabel>(*start, "lblWhoisit")->text().isEmpty());

        STEP(selectPlayer(*start, Player));
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), QStringLiteral("$48.25"));
        STEP(compareRecord(second.session().record()));
        // Enough credits for a game: straight to the game choice.
        QVERIFY(control<BlinkTimer>(*start, "Timer3")->isActive());
        QVERIFY(control<QGroupBox>(*start, "Frame4")->isEnabled());

        STEP(chooseKenoWild(*start, card));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000193"));
        QCOMPARE(caption(*card, "coinsPlayed")->text(), QStringLiteral("3"));
        QCOMPARE(caption(*card, "fast")->text(), QStringLiteral("4"));
        QCOMPARE(caption(*card, "lblSpeed")->text(), QStringLiteral("Faster"));
        STEP(openAndCloseStats(*card));

        STEP(exitGame(*start, card));
        STEP(quit(*start));
        start.reset();
        QCOMPARE(readFile(RecordFile::path(Player)), recordAfterFirstRun);
        QCOMPARE(readFile(program->file("player.dat")), rosterAfterFirstRun);
        state = nullptr;
    }
};

QTEST_MAIN(TestWholeRoad)
#include "test_whole_road.moc"
