#pragma once

#include "StatsTable.h"

#include <QWidget>

#include <array>

class PictureBox;
class ProgramState;
class QLabel;
class QPushButton;

// The statistics screen of the current player. Done closes it; the game screen, hidden meanwhile,
// listens to done() to show itself again.
class frmStats : public QWidget
{
    Q_OBJECT
public:
    // pickCount: the spots of the card it was opened from, which choose the first view.
    frmStats(ProgramState& state, int pickCount);

    // Controls, named as designed. slblnumber holds nullptr where no cell exists (55, 108..110).
    std::array<QLabel*, StatsCells::Count> slblnumber{};
    QLabel* Label1;  // Total Numbers Hit
    QLabel* Label2;  // Percent of Wins
    QLabel* Label3;  // Total Credits Won
    QLabel* Label4;  // Credits Won/Lost
    QLabel* Label5;  // Total Credits Bet
    QLabel* Label6;  // Percent of Hits
    QLabel* Label7;  // Total Dollars Won/Lost
    QLabel* lblStatTitle;
    QLabel* Label8;
    QPushButton* Command9;                  // All
    std::array<QPushButton*, 11> cmd{};     // cmd[2] .. cmd[10]
    QPushButton* Command6;                  // Clear Stats
    QPushButton* cmdDone;
    PictureBox* Image1;                     // HELP

    // The view chosen by PickCount: 2..9 that view, anything else the 10-spot view.
    void How_Many();
    // Title and table for view shownum (2..10, or AllView).
    void Show_Numb(int shownum);
    // Shows the table for view shownum.
    void show_stats(int shownum);

    int shownView() const { return m_view; }

signals:
    void done();

protected:
    void closeEvent(class QCloseEvent* event) override;
    // Escape leaves as Done does.
    void keyPressEvent(class QKeyEvent* event) override;

private:
    void ClearStats();
    void ClearStatsAnswered(bool yes);
    void showCell(int index, const StatsCell& cell);

    ProgramState& m_state;
    int m_pickCount;
    int m_view = 0;
    bool m_done = false;
};
