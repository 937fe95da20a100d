#pragma once

#include "core/PlayedGame.h"
#include "system/CardNumbers.h"

#include <QWidget>

#include <array>
#include <vector>

class DrawnBall;
class PictureBox;
class QLabel;
class QPushButton;

// The recall's Game page: one kept game as the card looked when it ended, its twenty balls in
// the order drawn and its figures, and the buttons that step through the games.
class RecallGamePage : public QWidget
{
    Q_OBJECT
public:
    enum class Step { First, Back, Forth, Last };

    explicit RecallGamePage(QWidget* parent);

    // Game number `number` of `games` (1 the oldest). The step buttons that can do nothing more
    // go away; the keyboard on one of them goes first to the way still open, else to otherwise.
    void showGame(const PlayedGame& game, qsizetype number, qsizetype games, QWidget* otherwise);

    // The page's controls that take the keyboard, in reading order.
    std::vector<QWidget*> tabOrder() const;

signals:
    void stepped(RecallGamePage::Step step);

private:
    void nameControls();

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
};
