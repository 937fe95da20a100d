// A long unattended series on the real game screen: 2,000 games of "Keno Wild" at the fastest
// level, the draw run at once and the balls from a seeded Mersenne Twister. At the end every
// credit must be accounted for by the statistics, and the program must not have grown.

#include "CardControls.h"
#include "FakeMessageBoxes.h"
#include "TestSeams.h"

#include "core/ProgramState.h"
#include "app/Startup.h"
#include "app/frmStart.h"
#include "autoplay/frmAuto.h"
#include "game/frmCard.h"
#include "widgets/PictureBox.h"
#include "system/RandomSource.h"
#include "system/ProgramFolder.h"
#include "widgets/ProgressBox.h"
#include "core/RecordFile.h"

#include <QElapsedTimer>
#include <QWindow>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>

namespace {

constexpr int Games = 2000;
constexpr int SeriesBet = 5;
constexpr qint64 StartCredits = 40000;  // more than the series can lose: every game is played
constexpr qint64 AllowedGrowthKb = qint64(8) * 1024;

// The address sanitizer holds freed memory back for a while, so resident memory says nothing there.
// GCC says so with __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeasurable = false;
#elif defined(__has_feature)
constexpr bool MemoryIsMeasurable = !__has_feature(address_sanitizer);
#else
constexpr bool MemoryIsMeasurable = true;
#endif
const QList<int> Picks = {2, 9, 14, 23, 31, 38, 47, 52, 66, 75};

// Uniform numbers in [0, 1) as the game's own source makes them, from a fixed seed.
class SeededRandom final : public RandomSource
{
public:
    static constexpr std::uint32_t Seed = 20240611u;
    float next() override { return fromBits(m_generator() >> 8); }

private:
    std::mt19937 m_generator{Seed};
};

// Counts the sounds instead of keeping them, so the test itself does not grow.
class CountingSound final : public SoundOutput
{
public:
    void play(const QByteArray&) override { ++played; }
    qint64 played = 0;
};

// A program state on a fresh folder, with the seams of the soak.
struct SoakProgram
{
    SoakProgram()
    {
        ProgramFolder::setPath(folder.path());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~SoakProgram() { ProgramFolder::setPath(QString()); }

    QTemporaryDir folder;
    FakeMessageBoxes messages;
    CountingSound sound;
    SeededRandom random;
    InstantPacing pacing;
    ProgramState state{Seams{messages, sound, random, pacing}};
};

// The resident memory of this process in kB, or -1.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

}  // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void twoThousandGamesAtTheFastestLevel();
};

void TestSoak::twoThousandGamesAtTheFastestLevel()
{
    QElapsedTimer clock;
    clock.start();
    SoakProgram p;
    ProgramState& state = p.state;
    std::unique_ptr<frmStart> start = startUp(state);

    // A player who has borrowed enough for the whole series, last seen at level 5 and bet 5.
    state.session().setPlayer(QStringLiteral("Soak"));
    state.session().changeRecord([](PlayerRecordTable& record) {
        record(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) = StartCredits;
        record(PlayerRecordTable::LoansColumn, PlayerRecordTable::StatsRow) = StartCredits;
        record(PlayerRecordTable::SpeedColumn, PlayerRecordTable::StatsRow) = 5;
        record(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow) = SeriesBet;
    });
    const PlayerRecordTable& record = state.session().record();

    start->startGame(1);
    QPointer<frmCard> card = start->gameScreen();
    QVERIFY(card->isVisible());
    QCOMPARE(caption(*card, "lblTitle")->text(), QStringLiteral("Keno Wild"));
    QCOMPARE(caption(*card, "fast")->text(), QStringLiteral("5"));
    QCOMPARE(card->round().card().bet, SeriesBet);
    for (int n : Picks)
        QTest::mouseClick(tile(*card, n), Qt::LeftButton);
    QCOMPARE(card->round().card().PickCount, 10);

    QTest::mouseClick(actionButton(*card, Round::Auto), Qt::LeftButton);
    QPointer<frmAuto> dialog = card->findChild<frmAuto*>();
    QVERIFY(dialog);
    QCOMPARE(control<QLabel>(*dialog, "lblmaxplay")->text(), QString::number(StartCredits / SeriesBet));
    QLineEdit* plays = control<QLineEdit>(*dialog, "txtnumbplays");
    plays->selectAll();
    QTest::keyClicks(plays, QString::number(Games));
    // The steps of the series and of each draw are kept, to be run one at a time below.
    p.pacing.hold = true;
    const int chainsBefore = p.pacing.chains;
    QTest::mouseClick(control<QPushButton>(*dialog, "cmdDoit"), Qt::LeftButton);
    QVERIFY(dialog->isSeriesRunning());
    // Once shown by the window system, the game screen paints what each step changes.
    QCoreApplication::processEvents();
    QVERIFY(card->windowHandle() && card->windowHandle()->isExposed());

    // The series' steps, each attempt of a draw and each tick of a count-up, run directly rather
    // than every 100, 50 and 35 ms; the screens repaint between them as the event loop lets them.
    QSignalSpy settled(&card->round(), &Round::settled);
    qint64 waits = 0;
    qint64 ticks = 0;
    qint64 kbAfter200 = -1;
    while (dialog && dialog->isSeriesRunning() && ticks < 10'000'000) {
        if (card->round().isCountingUp())
            card->round().countUpTick();
        else
            p.pacing.runAll(1);
        QCoreApplication::sendPostedEvents();
        ++ticks;

        // Every attempt of a draw waits the fastest pace, and so does the series between games.
        for (int wait : std::as_const(p.pacing.waits))
            QCOMPARE(wait, 100);
        waits += p.pacing.waits.size();
        p.pacing.waits.clear();

        if (kbAfter200 < 0 && settled.count() == 200 && !card->round().isCountingUp())
            kbAfter200 = residentKb();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 kbAtEnd = residentKb();
    QVERIFY2(dialog.isNull(), "the series did not end");
    QCOMPARE(settled.count(), Games);
    // A chain is a draw or the series' step after a game: each step one wait, the rest attempts.
    const qint64 attempts = waits - (p.pacing.chains - chainsBefore - Games);

    // Games, bets and wins from the statistics, over every spot column.
    qint64 games = 0, bets = 0, wins = 0;
    for (int column = 1; column <= PlayerRecordTable::Columns; ++column) {
        for (int hits = 0; hits <= 10; ++hits) {
            games += record(column, hits);
            bets += record(column, 11 + hits);
            wins += record(column, 22 + hits);
        }
    }
    QCOMPARE(games, qint64(Games));
    QCOMPARE(bets, qint64(Games) * SeriesBet);
    const qint64 endCredits = StartCredits - bets + wins;
    QCOMPARE(record.credits(), endCredits);
    QCOMPARE(card->round().card().credits, endCredits);
    const qint64 change = endCredits - StartCredits;
    QCOMPARE(p.messages.shown.last().text, change < 0 ? QStringLiteral(" You lost %1 credits.").arg(-change)
                                                      : QStringLiteral(" You won %1 credits.").arg(change));
    QVERIFY(attempts >= qint64(Games) * 20);

    // EXIT saves what the series left, and it reads back whole.
    card->round().press(Round::Exit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(card.isNull());
    PlayerRecordTable saved;
    QCOMPARE(loadRecord(saved, QStringLiteral("Soak")).status, LoadStatus::Loaded);
    QCOMPARE(saved, record);
    start.reset();

    qInfo("%d games: %lld attempts (%lld rejected), %lld ticks, %lld credits won of %lld bet, %lld sounds, %.1f s",
          Games, attempts, attempts - qint64(Games) * 20, ticks, wins, bets, p.sound.played,
          double(clock.elapsed()) / 1000.0);
    qInfo("VmRSS after 200 games: %lld kB, after %d: %lld kB, growth %lld kB (allowed %lld kB)", kbAfter200, Games,
          kbAtEnd, kbAtEnd - kbAfter200, AllowedGrowthKb);
    QVERIFY2(kbAfter200 > 0 && kbAtEnd > 0, "VmRSS could not be read from /proc/self/status");
    if (!MemoryIsMeasurable)
        QSKIP("built with the address sanitizer: the growth of resident memory is not checked");
    QVERIFY(kbAtEnd - kbAfter200 < AllowedGrowthKb);
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
