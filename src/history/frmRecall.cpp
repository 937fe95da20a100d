#include "frmRecall.h"

#include "CreditsChart.h"
#include "CreditsSeries.h"
#include "DrawBoardView.h"
#include "DrawnBall.h"
#include "RecallCard.h"

#include "game/CardLayout.h"
#include "game/GameVariant.h"
#include "game/TileName.h"
#include "resources/Cursors.h"
#include "system/CardNumbers.h"
#include "system/Units.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/PictureBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

namespace {

// The screen's texts.
namespace Text {
QString title() { return QCoreApplication::translate("frmRecall", "Game Recall"); }
QString noGames()
{
    return QCoreApplication::translate("frmRecall", "No games kept yet: every game you play from now on is kept here.");
}
QString done() { return QCoreApplication::translate("frmRecall", "Done"); }
QString gameView() { return QCoreApplication::translate("frmRecall", "&Game"); }
QString boardView() { return QCoreApplication::translate("frmRecall", "&Board"); }
QString creditsView() { return QCoreApplication::translate("frmRecall", "&Credits"); }
QString first() { return QCoreApplication::translate("frmRecall", "&First"); }
QString back() { return QCoreApplication::translate("frmRecall", "&Previous"); }
QString forth() { return QCoreApplication::translate("frmRecall", "&Next"); }
QString last() { return QCoreApplication::translate("frmRecall", "&Last"); }
QString position(qsizetype game, qsizetype games)
{
    return QCoreApplication::translate("frmRecall", "Game %1 of %2").arg(game).arg(games);
}
// The word after the count of hits, in the number the count asks for; "Hits" in English.
QString hitsAfterCount(int hits)
{
    return QCoreApplication::translate("frmRecall", "Hits", "after the count of hits", hits);
}
QString ballsHeading() { return QCoreApplication::translate("frmRecall", "Balls in the order drawn"); }
// The figures of a game, in their order down the screen.
QString figureName(int line)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("frmRecall", "Date"),          QT_TRANSLATE_NOOP("frmRecall", "Game"),
        QT_TRANSLATE_NOOP("frmRecall", "Spots"),         QT_TRANSLATE_NOOP("frmRecall", "Bet"),
        QT_TRANSLATE_NOOP("frmRecall", "Hits"),          QT_TRANSLATE_NOOP("frmRecall", "Win"),
        QT_TRANSLATE_NOOP("frmRecall", "Credits after"), QT_TRANSLATE_NOOP("frmRecall", "Played by")};
    return QCoreApplication::translate("frmRecall", names[line]);
}
QString byAutoPlay(bool autoPlay)
{
    if (autoPlay) {
        //: How a game was played, after "Played by": by an auto play series.
        return QCoreApplication::translate("frmRecall", "Auto play");
    }
    //: How a game was played, after "Played by": by the player's own hand.
    return QCoreApplication::translate("frmRecall", "You");
}
QString ball(int place, const QString& tile)
{
    return QCoreApplication::translate("frmRecall", "Ball %1: %2").arg(place).arg(tile);
}
QString spanHeading() { return QCoreApplication::translate("frmRecall", "Count the draws of"); }
QString span(DrawBoard::Span span)
{
    switch (span) {
    case DrawBoard::Span::Last10:
        return QCoreApplication::translate("frmRecall", "Last &10");
    case DrawBoard::Span::Last100:
        return QCoreApplication::translate("frmRecall", "Last 1&00");
    case DrawBoard::Span::All:
        break;
    }
    return QCoreApplication::translate("frmRecall", "&All");
}
QString counted(int games, const QString& expected)
{
    const QString over = games == 1 ? QCoreApplication::translate("frmRecall", "the last game")
                                    : QCoreApplication::translate("frmRecall", "the last %1 games").arg(games);
    return QCoreApplication::translate("frmRecall", "Over %1 each number is expected %2 times: a quarter of the games.")
        .arg(over, expected);
}
QString shades(int lowest, int highest)
{
    const auto times = [](int n) {
        return QCoreApplication::translate("frmRecall", "%1 times", "how often a number was drawn", n).arg(n);
    };
    return QCoreApplication::translate("frmRecall", "Darkest: drawn %1; brightest: %2.")
        .arg(times(lowest), times(highest));
}
QString mostHeading() { return QCoreApplication::translate("frmRecall", "Drawn most often"); }
QString leastHeading() { return QCoreApplication::translate("frmRecall", "Drawn least often"); }
// "17 (34)": a number and how often it was drawn.
QString listed(int n, int times) { return QStringLiteral("%1 (%2)").arg(n).arg(times); }
QString listNext(const QString& first, const QString& next) { return QStringLiteral("%1, %2").arg(first, next); }
QString truth()
{
    return QCoreApplication::translate(
        "frmRecall", "Every number has the same chance in every game: 20 of the 80 are drawn, 1 in 4. The balls have "
                     "no memory: past draws do not change the next one, and no number is ever due.");
}
}  // namespace Text

// The screen is laid out to fit a screen of 1024 x 768 at a scale of 1.5 with a window manager's
// frame: the card and its panel, the row that steps through the games under them, and the row of
// the views and Done.
constexpr int Width = 8100;
constexpr int Height = 5760;
constexpr int PageTop = 384;
using CardLayout::TileSize;
constexpr int CardLeft = 156;
constexpr int CardTop = 24;
constexpr int CardBottom = CardTop + CardLayout::rowTop(8);
constexpr int PanelLeft = CardLeft + 10 * TileSize + 108;
constexpr int PanelWidth = Width - CardLeft - PanelLeft;
// The board of the draws is narrower than the card, for the room its panel's texts take.
constexpr int BoardColumnWidth = 432;
constexpr int BoardRowHeight = 540;
constexpr int BoardPanelLeft = CardLeft + 10 * BoardColumnWidth + 108;
constexpr int BoardPanelWidth = Width - CardLeft - BoardPanelLeft;
constexpr int ButtonHeight = 360;
constexpr int NavigationTop = CardBottom + 84;
constexpr int PageHeight = NavigationTop + ButtonHeight;
constexpr int BottomTop = PageTop + PageHeight + 96;
static_assert(BottomTop + ButtonHeight + 96 == Height);

const Controls::TextLook Heading{9, Palette::Yellow, true};
const Controls::TextLook Figure{9, Palette::LightGrey, true};

int tileTop(int row) { return CardTop + CardLayout::rowTop(row); }

// The game's title as the game screen shows it; a title no game has any more, as it was kept.
QString shownVariant(const QString& title)
{
    const GameVariant* variant = GameVariants::byTitle(title);
    return variant ? GameVariants::shownTitle(*variant) : title;
}

// The desktop's way of writing a date; without one (the C locale), the US English way of the
// game's figures.
QString timeText(const QDateTime& time)
{
    const QLocale desktop = QLocale::system();
    return (desktop.language() == QLocale::C ? QLocale() : desktop).toString(time, QLocale::ShortFormat);
}

// The expected count of a number, as short as it is exact: 25, 2.5, 0.25.
QString expectedText(double expected)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(expected, 'g', 12);
}

int spanIndex(DrawBoard::Span span) { return int(span); }

// A button of a choice, of the views or of the spans: the one chosen stays pressed in, gold. The
// buttons of a choice are in no button group: a group keeps Tab to its chosen button alone.
QPushButton* choiceButton(QWidget* parent, const QString& caption, int left, int top, int width)
{
    QPushButton* choice = Controls::button(parent, caption, left, top, width, ButtonHeight, 9, true);
    choice->setCheckable(true);
    choice->setStyleSheet(choice->styleSheet()
                          + QStringLiteral("QPushButton:checked { background-color: #ffd700; border-style: inset; }"));
    return choice;
}

// The chosen button of a choice pressed in, every other one out: a click on the chosen one, which
// lets it out, keeps it chosen.
void choose(const std::array<QPushButton*, 3>& choices, std::size_t chosen)
{
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i]->setChecked(i == chosen);
}

}  // namespace

frmRecall::frmRecall(QWidget* owner, const QList<PlayedGame>& games, const CreditsBook& book)
    : ModalScreen(owner, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_games(games)
    , m_book(book)
    , m_stepper(games.size())
{
    Controls::shapeForm(this, Width, Height, Qt::black);
    setWindowTitle(Text::title());
    setCursor(Cursors::hand());
    m_title = Controls::label(this, Text::title(), 240, 24, Width - 480, 348,
                              {13.8, Palette::Blue, false, false, Qt::AlignHCenter | Qt::AlignTop});
    m_empty = Controls::label(this, Text::noGames(), 480, PageTop, Width - 960, PageHeight,
                              {12, Palette::Yellow, false, false, Qt::AlignCenter, true});
    buildGamePage();
    buildBoardPage();
    buildCreditsPage();
    buildButtons();
    addKeys();
    nameControls();
    orderTabs();
    showView(View::Game);
}

frmRecall* frmRecall::open(QWidget* owner, const QList<PlayedGame>& games, const CreditsBook& book)
{
    auto* recall = new frmRecall(owner, games, book);
    recall->setAttribute(Qt::WA_DeleteOnClose);
    recall->QDialog::open();
    return recall;
}

// ---- The controls -------------------------------------------------------------------------------

void frmRecall::buildGamePage()
{
    m_gamePage = new QWidget(this);
    m_gamePage->setGeometry(Units::rect(0, PageTop, Width, PageHeight));
    const auto picture = [this](int left, int top) {
        auto* box = new PictureBox(m_gamePage);
        box->setGeometry(Units::rect(left, top, TileSize, TileSize));
        // A picture of what was, not a control: the keyboard passes it by.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    };
    for (int n = 1; n <= CardNumbers; ++n)
        m_tiles[n] = picture(CardLeft + CardLayout::columnLeft((n - 1) % 10), tileTop((n - 1) / 10));
    // The status band, where the game screen says how the game ended.
    const int band = tileTop(4) - CardLayout::BandHeight;
    m_status = Controls::label(m_gamePage, QString(), 288, band + 84, 0, 0, {12, Palette::Yellow});
    // The hits a little left of where the game screen has them, so that a long word for them ends
    // on the card, clear of the panel beside it.
    m_hitCount = Controls::label(m_gamePage, QString(), 3888, band + 108, 276, 288,
                                 {10.2, Palette::Yellow, false, false, Qt::AlignRight | Qt::AlignTop});
    m_hitsWord = Controls::label(m_gamePage, Text::hitsAfterCount(0), 4248, band + 108, 0, 0, {10.2, Palette::Yellow});

    for (int line = 0; line < int(m_figures.size()); ++line) {
        const int top = CardTop + 240 * line;
        m_figureNames[line] = Controls::label(m_gamePage, Text::figureName(line), PanelLeft, top, 1320, 240, Heading);
        m_figures[line] = Controls::label(m_gamePage, QString(), PanelLeft + 1320, top, PanelWidth - 1320, 240, Figure);
    }
    m_ballsHeading = Controls::label(m_gamePage, Text::ballsHeading(), PanelLeft, tileTop(4) - 300, PanelWidth, 264,
                                     Heading);
    const int ballsLeft = PanelLeft + (PanelWidth - 5 * TileSize) / 2;
    for (int i = 0; i < 20; ++i) {
        m_balls[i] = new DrawnBall(m_gamePage);
        m_balls[i]->setGeometry(Units::rect(ballsLeft + TileSize * (i % 5), tileTop(4 + i / 5), TileSize, TileSize));
    }

    const auto button = [this](const QString& caption, int left, int width) {
        return Controls::button(m_gamePage, caption, left, NavigationTop, width, ButtonHeight, 9, true);
    };
    m_firstButton = button(Text::first(), CardLeft, 960);
    m_backButton = button(Text::back(), CardLeft + 1020, 1080);
    m_position = Controls::label(m_gamePage, QString(), CardLeft + 2160, NavigationTop + 30, 1560, 300,
                                 {9, Palette::Yellow, true, false, Qt::AlignHCenter | Qt::AlignTop});
    m_forthButton = button(Text::forth(), CardLeft + 3780, 1080);
    m_lastButton = button(Text::last(), CardLeft + 4920, 960);
    connect(m_firstButton, &QPushButton::clicked, this, [this] { step(&GameStepper::first); });
    connect(m_backButton, &QPushButton::clicked, this, [this] { step(&GameStepper::back); });
    connect(m_forthButton, &QPushButton::clicked, this, [this] { step(&GameStepper::forth); });
    connect(m_lastButton, &QPushButton::clicked, this, [this] { step(&GameStepper::last); });
}

void frmRecall::buildBoardPage()
{
    m_boardPage = new QWidget(this);
    m_boardPage->setGeometry(Units::rect(0, PageTop, Width, PageHeight));
    m_board = new DrawBoardView(m_boardPage);
    m_board->setGeometry(Units::rect(CardLeft, CardTop, 10 * BoardColumnWidth, 8 * BoardRowHeight));

    m_spanHeading = Controls::label(m_boardPage, Text::spanHeading(), BoardPanelLeft, CardTop, BoardPanelWidth, 264,
                                    Heading);
    constexpr int SpanGap = 48;
    constexpr int SpanWidth = (BoardPanelWidth - 2 * SpanGap) / 3;
    for (DrawBoard::Span span : {DrawBoard::Span::Last10, DrawBoard::Span::Last100, DrawBoard::Span::All}) {
        const int i = spanIndex(span);
        QPushButton* choice = choiceButton(m_boardPage, Text::span(span), BoardPanelLeft + (SpanWidth + SpanGap) * i,
                                           CardTop + 300, SpanWidth);
        m_spanChoices[std::size_t(i)] = choice;
        connect(choice, &QPushButton::clicked, this, [this, span] { showSpan(span); });
    }
    const Controls::TextLook wrapped{9, Palette::Yellow, true, false, Qt::AlignLeft | Qt::AlignTop, true};
    Controls::TextLook list = wrapped;
    list.color = Palette::LightGrey;
    // Three lines each for what is expected and the two lists, the rest of the panel for the truth.
    const auto panelText = [this](const QString& shown, int top, int height, const Controls::TextLook& look) {
        return Controls::label(m_boardPage, shown, BoardPanelLeft, top, BoardPanelWidth, height, look);
    };
    m_counted = panelText(QString(), 756, 672, wrapped);
    m_mostHeading = panelText(Text::mostHeading(), 1476, 264, Heading);
    m_most = panelText(QString(), 1740, 672, list);
    m_leastHeading = panelText(Text::leastHeading(), 2460, 264, Heading);
    m_least = panelText(QString(), 2724, 672, list);
    m_truth = panelText(Text::truth(), 3456, PageHeight - 3456, wrapped);
    // What the shades stand for, on one line under the board.
    Controls::TextLook line = list;
    line.wordWrap = false;
    m_shades = Controls::label(m_boardPage, QString(), CardLeft, CardTop + 8 * BoardRowHeight + 60,
                               10 * BoardColumnWidth, 288, line);
}

void frmRecall::buildCreditsPage()
{
    m_creditsPage = new QWidget(this);
    m_creditsPage->setGeometry(Units::rect(0, PageTop, Width, PageHeight));
    m_creditsChart = new CreditsChart(m_creditsPage);
    m_creditsChart->setGeometry(Units::rect(CardLeft, CardTop, Width - 2 * CardLeft, PageHeight - CardTop));
}

void frmRecall::buildButtons()
{
    const std::array<QString, 3> captions = {Text::gameView(), Text::boardView(), Text::creditsView()};
    for (int i = 0; i < 3; ++i) {
        QPushButton* choice = choiceButton(this, captions[std::size_t(i)], CardLeft + 1236 * i, BottomTop, 1176);
        m_viewChoices[std::size_t(i)] = choice;
        connect(choice, &QPushButton::clicked, this, [this, i] { showView(View(i)); });
    }
    m_doneButton = Controls::button(this, Text::done(), Width - CardLeft - 1176, BottomTop, 1176, ButtonHeight, 9,
                                    true);
    connect(m_doneButton, &QPushButton::clicked, this, &QDialog::close);
}

void frmRecall::addKeys()
{
    // The arrows and the page keys step through the games from wherever the keyboard is on the
    // screen; Home and End go to the first and the last.
    const std::array<std::pair<Qt::Key, bool (GameStepper::*)()>, 6> keys = {{
        {Qt::Key_Left, &GameStepper::back},
        {Qt::Key_PageUp, &GameStepper::back},
        {Qt::Key_Right, &GameStepper::forth},
        {Qt::Key_PageDown, &GameStepper::forth},
        {Qt::Key_Home, &GameStepper::first},
        {Qt::Key_End, &GameStepper::last},
    }};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto [key, move] = keys[i];
        m_stepKeys[i] = new QShortcut(QKeySequence(key), this);
        // Captured by copy in its own name: clang 14 does not capture a structured binding.
        connect(m_stepKeys[i], &QShortcut::activated, this, [this, move = move] { step(move); });
    }
}

void frmRecall::nameControls()
{
    Controls::nameControls({{this, "frmRecall"},
                            {m_title, "lblTitle"},
                            {m_empty, "lblNoGames"},
                            {m_gamePage, "fraGame"},
                            {m_status, "lblDrawing"},
                            {m_hitCount, "hitsshow"},
                            {m_hitsWord, "hitsshowit"},
                            {m_ballsHeading, "lblBalls"},
                            {m_firstButton, "cmdFirst"},
                            {m_backButton, "cmdPrevious"},
                            {m_position, "lblPosition"},
                            {m_forthButton, "cmdNext"},
                            {m_lastButton, "cmdLast"},
                            {m_boardPage, "fraBoard"},
                            {m_board, "picBoard"},
                            {m_spanHeading, "lblSpan"},
                            {m_counted, "lblExpected"},
                            {m_mostHeading, "lblMostHeading"},
                            {m_most, "lblMost"},
                            {m_leastHeading, "lblLeastHeading"},
                            {m_least, "lblLeast"},
                            {m_shades, "lblShades"},
                            {m_truth, "lblChance"},
                            {m_creditsPage, "fraCredits"},
                            {m_creditsChart, "picCredits"},
                            {m_doneButton, "cmdDone"},
                            {m_spanChoices[0], "cmdLast10"},
                            {m_spanChoices[1], "cmdLast100"},
                            {m_spanChoices[2], "cmdAll"},
                            {m_viewChoices[0], "cmdGame"},
                            {m_viewChoices[1], "cmdBoard"},
                            {m_viewChoices[2], "cmdCredits"}});
    static const char* const figureNames[] = {"lblDate", "lblVariant", "lblSpots",   "lblBet",
                                              "lblHits", "lblWin",     "lblCredits", "lblPlayedBy"};
    for (std::size_t line = 0; line < m_figures.size(); ++line) {
        m_figures[line]->setObjectName(QLatin1String(figureNames[line]));
        m_figureNames[line]->setObjectName(QLatin1String(figureNames[line]) + QLatin1String("Name"));
        // The screen reader hears each figure with its name.
        m_figures[line]->setAccessibleName(Text::figureName(int(line)));
    }
    Controls::nameIndexed(m_tiles, "Image1(%1)");
    Controls::nameIndexed(m_balls, "imgBall(%1)", 1);
    // A button is heard by its caption without the access key's mark.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
}

void frmRecall::orderTabs()
{
    // In reading order, row by row and left to right, on each view: what a view does not show,
    // Tab passes by. The board stands left of the spans that count it.
    std::vector<QWidget*> order = {m_firstButton, m_backButton, m_forthButton, m_lastButton, m_board};
    order.insert(order.end(), m_spanChoices.begin(), m_spanChoices.end());
    order.push_back(m_creditsChart);
    order.insert(order.end(), m_viewChoices.begin(), m_viewChoices.end());
    order.push_back(m_doneButton);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- The views ----------------------------------------------------------------------------------

void frmRecall::showView(View view)
{
    m_view = view;
    const bool games = !m_games.isEmpty();
    m_empty->setVisible(!games);
    m_gamePage->setVisible(games && view == View::Game);
    m_boardPage->setVisible(games && view == View::Board);
    m_creditsPage->setVisible(games && view == View::Credits);
    for (QPushButton* choice : m_viewChoices)
        choice->setVisible(games);
    for (QShortcut* key : m_stepKeys)
        key->setEnabled(games && view == View::Game);
    if (!games) {
        m_doneButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    choose(m_viewChoices, std::size_t(view));
    // Each view is made when first shown, so that opening costs only the game shown.
    switch (view) {
    case View::Game:
        showGame();
        break;
    case View::Board:
        showBoard();
        break;
    case View::Credits:
        if (!m_creditsShown) {
            m_creditsChart->setSeries(creditsSeries(m_games, m_book));
            m_creditsShown = true;
        }
        break;
    }
}

void frmRecall::step(bool (GameStepper::*move)())
{
    if ((m_stepper.*move)())
        showGame();
}

void frmRecall::showGame()
{
    const qsizetype index = m_stepper.index();
    if (index < 0)
        return;
    const PlayedGame& game = m_games[index];
    for (int n = 1; n <= CardNumbers; ++n) {
        const QString picture = RecallCard::tilePicture(game, n);
        m_tiles[n]->setPicture(picture);
        m_tiles[n]->setAccessibleName(tileName(n, picture));
    }
    for (int i = 0; i < 20; ++i) {
        const int ball = game.balls[std::size_t(i)];
        const QString picture = RecallCard::tilePicture(game, ball);
        m_balls[i]->setBall(ball, RecallCard::ballMark(game, i));
        m_balls[i]->setAccessibleName(Text::ball(i + 1, tileName(ball, picture)));
    }
    Controls::setCaption(m_status, RecallCard::status(game));
    Controls::setCaption(m_hitCount, QString::number(game.hits));
    Controls::setCaption(m_hitsWord, Text::hitsAfterCount(game.hits));
    const std::array<QString, 8> figures = {timeText(game.time),
                                            shownVariant(game.variant),
                                            QString::number(game.picks.size()),
                                            QString::number(game.bet),
                                            QString::number(game.hits),
                                            QString::number(game.win),
                                            QString::number(game.creditsAfter),
                                            Text::byAutoPlay(game.autoPlay)};
    for (std::size_t line = 0; line < figures.size(); ++line)
        Controls::setCaption(m_figures[line], figures[line]);
    Controls::setCaption(m_position, Text::position(index + 1, m_games.size()));
    // The buttons that can do nothing more go away; the keyboard on one of them goes first to
    // the way still open.
    const bool atFirst = m_stepper.atFirst();
    const bool atLast = m_stepper.atLast();
    const std::array<std::pair<QPushButton*, bool>, 4> offered = {
        {{m_firstButton, !atFirst}, {m_backButton, !atFirst}, {m_forthButton, !atLast}, {m_lastButton, !atLast}}};
    for (const auto& [button, on] : offered) {
        if (on)
            button->setEnabled(true);
    }
    QWidget* focus = focusWidget();
    bool focusGoes = !focus;
    for (const auto& [button, on] : offered)
        focusGoes = focusGoes || (!on && focus == button);
    if (focusGoes)
        (atFirst ? (atLast ? static_cast<QWidget*>(m_doneButton) : m_forthButton) : m_backButton)
            ->setFocus(Qt::OtherFocusReason);
    for (const auto& [button, on] : offered) {
        if (!on)
            button->setEnabled(false);
    }
}

void frmRecall::showSpan(DrawBoard::Span span)
{
    m_span = span;
    if (m_view == View::Board)
        showBoard();
}

void frmRecall::showBoard()
{
    std::optional<DrawBoard>& kept = m_boards[std::size_t(spanIndex(m_span))];
    if (!kept)
        kept = drawBoard(m_games, m_span);
    const DrawBoard& board = *kept;
    choose(m_spanChoices, std::size_t(spanIndex(m_span)));
    m_board->setBoard(board);
    Controls::setCaption(m_counted, Text::counted(board.games, expectedText(board.expected())));
    const auto list = [&board](const QList<int>& numbers) {
        QString listed;
        for (int n : numbers) {
            const QString one = Text::listed(n, board.drawn[std::size_t(n)]);
            listed = listed.isEmpty() ? one : Text::listNext(listed, one);
        }
        return listed;
    };
    Controls::setCaption(m_most, list(board.most));
    Controls::setCaption(m_least, list(board.least));
    Controls::setCaption(m_shades, Text::shades(board.lowest, board.highest));
}
