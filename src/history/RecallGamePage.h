#pragma once

#include "core/PlayedGame.h"
#include "system/CardNumbers.h"

#include <QWidget>

#include <array>
#include <vector>

class CardSwitch;
class DrawnBall;
class PictureBox;
class QLabel;
class QPushButton;

// The recall's Game page: one kept game as the card looked when it ended, its twenty balls in
// the order drawn and its figures, and the buttons that step through the games. A game of several
// cards shows one card at a time, switched as on the game screen; the status says the whole win.
class RecallGamePage : public QWidget
{
    Q_OBJECT
public:
    enum class Step { First, Back, Forth, Last };

    explicit RecallGamePage(QWidget* parent);

    // Game number `number` of `games` (1 the oldest). The step buttons that can do nothing more
    // go away; the keyboard on one of them goes first to the way still open, else to otherwise.
    void showGame(const PlayedGame& game, qsizetype number, qsizetype games, QWidget* otherwise);

    // Card `card` of the game shown (0..3), for a game of several cards.
    void showCard(int card);
    int shownCard() const { return m_card; }

    // The page's controls that take the keyboard, in reading order.
    std::vector<QWidget*> tabOrder() const;

signals:
    void stepped(RecallGamePage::Step step);

private:
    void nameControls();
    void showShownCard();

    std::array<PictureBox*, CardNumbers + 1> m_tiles{};  // 1..80
    QLabel* m_status;
    QLabel* m_hitCount;
    QLabel* m_hitsWord;
    std::array<QLabel*, 8> m_figureNames{};
    std::array<QLabel*, 8> m_figures{};
    QLabel* m_ballsHeading;
    std::array<DrawnBall*, 20> m_balls{};
    QPushButton* m_firstButton;
    QPushButton* m_backButton;
    QLabel* m_position;
    QPushButton* m_forthButton;
    QPushButton* m_lastButton;
    CardSwitch* m_cardSwitch;
    PlayedGame m_game;
    int m_card = 0;
};
