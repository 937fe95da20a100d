/*
 * Runs the recall dialog: it owns the stepper and the chosen view and span, and passes the games
 * to three pages of which at most one is visible. Buttons and keys both end in step, which moves
 * the stepper and redraws the game page only if the game changed. The pages report clicks by
 * signal and wait to be filled from here. Boards are counted once per span and the credits series
 * once, both on first need. With no games kept, a message and the Done button are all that remain
 * under the title.
 */
#include "frmRecall.h"

#include "CreditsSeries.h"
#include "RecallBoardPage.h"
#include "RecallCreditsPage.h"
#include "RecallGamePage.h"
#include "RecallLayout.h"

#include "resources/Cursors.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

using namespace RecallLayout;

namespace {

// The screen's texts; each page has its own.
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
}  // namespace Text

// Returns a pointer to the stepper's method, so the page's buttons can use the same step function
// as the shortcuts. Last leaves the switch for the final return.
bool (GameStepper::*stepperMove(RecallGamePage::Step step))()
{
    switch (step) {
    case RecallGamePage::Step::First:
        return &GameStepper::first;
    case RecallGamePage::Step::Back:
        return &GameStepper::back;
    case RecallGamePage::Step::Forth:
        return &GameStepper::forth;
    case RecallGamePage::Step::Last:
        break;
    }
    return &GameStepper::last;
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
    m_gamePage = new RecallGamePage(this);
    connect(m_gamePage, &RecallGamePage::stepped, this, [this](RecallGamePage::Step move) { step(stepperMove(move)); });
    m_boardPage = new RecallBoardPage(this);
    connect(m_boardPage, &RecallBoardPage::spanChosen, this, &frmRecall::showSpan);
    m_creditsPage = new RecallCreditsPage(this);
    // The order matters from here on: naming and tab order use the pages and the buttons, and
    // showView uses the view buttons and the shortcuts, so all of them must exist first.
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
    // Qualified because the static open hides the dialog's own. It returns without waiting for the
    // dialog to end, and the screen deletes itself on closing, so the returned pointer must not be
    // used after that.
    recall->QDialog::open();
    return recall;
}

// ---- The controls -------------------------------------------------------------------------------

void frmRecall::buildButtons()
{
    const std::array<QString, 3> captions = {Text::gameView(), Text::boardView(), Text::creditsView()};
    // The index doubles as the View value, so captions, m_viewChoices and the enumerators must
    // keep one order. The buttons start at 156, 1392 and 2628, each 1176 wide with a gap of 60.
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

// findChildren also reaches the buttons inside the pages, so this has to run once everything is
// built. text() returns a copy, so removing the mark leaves the caption alone: "Last 1&00" is
// heard as "Last 100".
void frmRecall::nameControls()
{
    Controls::nameControls({{this, "frmRecall"},
                            {m_title, "lblTitle"},
                            {m_empty, "lblNoGames"},
                            {m_doneButton, "cmdDone"},
                            {m_viewChoices[0], "cmdGame"},
                            {m_viewChoices[1], "cmdBoard"},
                            {m_viewChoices[2], "cmdCredits"}});
    // A button is heard by its caption without the access key's mark.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
}

void frmRecall::orderTabs()
{
    // In reading order, row by row and left to right, on each view: what a view does not show,
    // Tab passes by.
    std::vector<QWidget*> order = m_gamePage->tabOrder();
    for (const std::vector<QWidget*>& page : {m_boardPage->tabOrder(), m_creditsPage->tabOrder()})
        order.insert(order.end(), page.begin(), page.end());
    order.insert(order.end(), m_viewChoices.begin(), m_viewChoices.end());
    order.push_back(m_doneButton);
    // Each call puts the second widget right behind the first, so the pairs must be linked from
    // front to back.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- The views ----------------------------------------------------------------------------------

void frmRecall::showView(View view)
{
    // Set before anything is drawn, since showSpan reads it to tell whether the board is in view.
    m_view = view;
    const bool games = !m_games.isEmpty();
    m_empty->setVisible(!games);
    m_gamePage->setVisible(games && view == View::Game);
    m_boardPage->setVisible(games && view == View::Board);
    m_creditsPage->setVisible(games && view == View::Credits);
    for (QPushButton* choice : m_viewChoices)
        choice->setVisible(games);
    // A shortcut takes its key before the focused control sees it. Off the Game view these are
    // disabled, so arrows, Home and End reach the board or the chart.
    for (QShortcut* key : m_stepKeys)
        key->setEnabled(games && view == View::Game);
    // The view buttons have just been hidden, so the keyboard goes to Done, and no page is filled.
    if (!games) {
        m_doneButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Runs even when the view is already shown: the click let its button out, and this presses it
    // in again.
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
        // The series covers all the games and depends on neither the stepper nor the span, so it
        // is built once for the screen's life.
        if (!m_creditsShown) {
            m_creditsPage->showSeries(creditsSeries(m_games, m_book));
            m_creditsShown = true;
        }
        break;
    }
}

void frmRecall::step(bool (GameStepper::*move)())
{
    // At either end the move returns false and nothing is redrawn: forth on the last game leaves
    // the page as it is.
    if ((m_stepper.*move)())
        showGame();
}

void frmRecall::showGame()
{
    const qsizetype index = m_stepper.index();
    // The stepper gives -1 when no game is kept, which must not reach the list below.
    if (index < 0)
        return;
    // The stepper counts from 0 and the page from 1: index 11 of 12 games shows as "Game 12 of
    // 12". Done takes the keyboard when a single game leaves no step to make.
    m_gamePage->showGame(m_games[index], index + 1, m_games.size(), m_doneButton);
}

void frmRecall::showSpan(DrawBoard::Span span)
{
    // Kept even when the board is not in view, so the next showBoard uses it.
    m_span = span;
    if (m_view == View::Board)
        showBoard();
}

void frmRecall::showBoard()
{
    // A reference into the array, so the count made below stays in the span's slot. Going from ten
    // games to all and back counts twice, not three times.
    std::optional<DrawBoard>& kept = m_boards[std::size_t(m_span)];
    if (!kept)
        kept = drawBoard(m_games, m_span);
    m_boardPage->showBoard(*kept, m_span);
}
