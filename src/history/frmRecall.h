#pragma once

#include "CreditsSeries.h"
#include "DrawBoard.h"
#include "GameStepper.h"

#include "core/PlayedGame.h"
#include "widgets/ModalScreen.h"

#include <QList>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QShortcut;
class RecallBoardPage;
class RecallCreditsPage;
class RecallGamePage;

// Game recall, modal over the game screen: the kept games of the player one at a time, opening on
// the last (its card as it was when the game ended, the twenty balls in the order drawn and its
// figures), the board of the draws and the chart of the credits, each a page of its own that the
// view buttons choose between. Escape and the window's close leave as Done does.
class frmRecall : public ModalScreen
{
    Q_OBJECT
public:
    enum class View { Game, Board, Credits };

    // games: the player's kept games, oldest first; book: what the player's record says of their
    // money now, which tells whether the first of the games began with a loan.
    frmRecall(QWidget* owner, const QList<PlayedGame>& games, const CreditsBook& book);

    // Opens a fresh recall modal over owner; it deletes itself when closed.
    static frmRecall* open(QWidget* owner, const QList<PlayedGame>& games, const CreditsBook& book);

    View view() const { return m_view; }
    void showView(View view);
    DrawBoard::Span span() const { return m_span; }
    void showSpan(DrawBoard::Span span);

private:
    void buildButtons();
    void addKeys();
    void nameControls();
    void orderTabs();

    void step(bool (GameStepper::*move)());
    void showGame();
    void showBoard();

    QList<PlayedGame> m_games;
    CreditsBook m_book;
    GameStepper m_stepper;
    View m_view = View::Game;
    DrawBoard::Span m_span = DrawBoard::Span::Last100;
    // The boards counted so far, by span: counted when first shown.
    std::array<std::optional<DrawBoard>, 3> m_boards;
    bool m_creditsShown = false;

    QLabel* m_title;
    QLabel* m_empty;
    RecallGamePage* m_gamePage;
    RecallBoardPage* m_boardPage;
    RecallCreditsPage* m_creditsPage;
    std::array<QPushButton*, 3> m_viewChoices{};
    QPushButton* m_doneButton;
    std::array<QShortcut*, 6> m_stepKeys{};
};
