// Shows the recall screen over a game screen of Keno Wild with made-up kept games, for looking it
// over under a window system (not a test; built on request):
//   recall_sheet [games] [game|board|credits|card] [span: 10|100|all]
// "card" leaves the game screen alone, RECALL on it.
// It prints how long the screen took to open, and stays up until it is closed.
#include "TestSeams.h"

#include "game/GameVariant.h"
#include "game/frmCard.h"
#include "history/frmRecall.h"
#include "system/Money.h"
#include "system/ScreenFont.h"

#include "system/Translations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

// Games of five to eight spots, now and then a loan, Classic and Wild in turn by tens.
QList<PlayedGame> madeUpGames(int count)
{
    QRandomGenerator random(24);
    QList<PlayedGame> games;
    qint64 credits = 80;
    QDateTime time(QDate(2027, 1, 2), QTime(14, 0));
    for (int i = 0; i < count; ++i) {
        PlayedGame game;
        game.time = time.addSecs(37 * qint64(i));
        game.variant = (i / 10) % 2 ? QStringLiteral("Keno Wild") : QStringLiteral("Classic Keno");
        if (i == count - 1)
            game.variant = QStringLiteral("Keno Wild");
        game.bet = 1 + int(random.bounded(4));
        QList<int> numbers;
        for (int n = 1; n <= 80; ++n)
            numbers.append(n);
        std::shuffle(numbers.begin(), numbers.end(), random);
        for (int b = 0; b < 20; ++b)
            game.balls[std::size_t(b)] = numbers[b];
        std::shuffle(numbers.begin(), numbers.end(), random);
        game.picks = numbers.mid(0, 5 + int(random.bounded(4)));
        std::sort(game.picks.begin(), game.picks.end());
        game.wildBall = game.variant == QStringLiteral("Keno Wild");
        for (int b : game.balls)
            game.hits += game.picks.contains(b) ? 1 : 0;
        if (game.wildBall && !game.picks.contains(game.balls.back()) && game.hits < game.picks.size())
            ++game.hits;
        game.win = game.hits >= 4 ? qint64(game.bet) * (game.hits - 3) * 4 : 0;
        if (credits < game.bet)
            credits += 80;  // a loan of $20
        credits += game.win - game.bet;
        game.creditsAfter = credits;
        game.autoPlay = i % 3 == 0;
        games.append(game);
    }
    return games;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // In the desktop's language, as the game shows it.
    Translations::install();
    ScreenFont::installSubstitution();
    Money::chooseLocale();
    const QStringList args = QCoreApplication::arguments();
    const int count = args.value(1, QStringLiteral("100")).toInt();
    const QString view = args.value(2, QStringLiteral("game"));
    const QString span = args.value(3, QStringLiteral("100"));

    TestProgram program;
    frmCard card(program.state);
    card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Keno Wild")));
    card.round().setCredits(400);
    card.show();
    const QList<PlayedGame> games = madeUpGames(count);
    if (view == QStringLiteral("card"))
        return QApplication::exec();
    QTimer::singleShot(300, &card, [&] {
        QElapsedTimer opening;
        opening.start();
        frmRecall* recall = frmRecall::open(&card, games,
                                            CreditsBook{0, games.isEmpty() ? 0 : games.last().creditsAfter});
        QApplication::processEvents();
        QTextStream(stdout) << "opened with " << games.size() << " games in " << double(opening.nsecsElapsed()) / 1e6
                            << " ms\n";
        if (view == QStringLiteral("board")) {
            recall->showView(frmRecall::View::Board);
            recall->showSpan(span == QStringLiteral("10")    ? DrawBoard::Span::Last10
                             : span == QStringLiteral("all") ? DrawBoard::Span::All
                                                             : DrawBoard::Span::Last100);
        } else if (view == QStringLiteral("credits")) {
            recall->showView(frmRecall::View::Credits);
        }
        // The game screen refuses a close from outside, so the sheet ends without closing it.
        QObject::connect(recall, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
    });
    return QApplication::exec();
}
