#pragma once

#include "StatsTable.h"


#include <QList>
#include <QWidget>

#include <array>

class PictureBox;
class ProgramState;
class QLabel;
class QPushButton;

// The statistics screen of the current player. Done closes it; the game screen, hidden meanwhile,
// listens to done() to show itself again. Each control keeps the name it has in the forms as its
// object name.
class frmStats : public QWidget
{
    Q_OBJECT
public:
    // pickCount: the spots of the card it was opened from, which choose the first view.
    frmStats(ProgramState& state, int pickCount);

    // The view shown: 2..10 spots, or StatsCells::AllView.
    int shownView() const { return m_view; }

signals:
    void done();

protected:
    void closeEvent(class QCloseEvent* event) override;
    // Escape leaves as Done does.
    void keyPressEvent(class QKeyEvent* event) override;

private:
    void nameControls();
    // The view chosen by PickCount: 2..9 that view, anything else the 10-spot view.
    void howMany();
    // Title and table for view shownum (2..10, or AllView).
    void showNumb(int shownum);
    // Shows the table for view shownum.
    void showStats(int shownum);
    // "Your hits against the odds" for the view shown, modal over the screen.
    void openChart();
    void clearStats();
    void clearStatsAnswered(bool yes);
    void showCell(int index, const StatsCell& cell);

    ProgramState& m_state;
    int m_pickCount;
    // The table's cells by index; none where no cell exists (55, 108..110).
    std::array<QLabel*, StatsCells::Count> m_cells{};
    QLabel* m_gamesHeader;       // Total Numbers Hit
    QLabel* m_winsShareHeader;   // Percent of Wins
    QLabel* m_wonHeader;         // Total Credits Won
    QLabel* m_netHeader;         // Credits Won/Lost
    QLabel* m_betHeader;         // Total Credits Bet
    QLabel* m_gamesShareHeader;  // Percent of Hits
    QLabel* m_dollarsHeader;     // Total Dollars Won/Lost
    QLabel* m_title;
    QLabel* m_viewsHeading;
    QPushButton* m_allButton;
    std::array<QPushButton*, 11> m_viewButtons{};  // 2 .. 10
    QPushButton* m_chartButton;
    QPushButton* m_clearButton;
    QPushButton* m_doneButton;
    PictureBox* m_helpButton;
    int m_view = 0;
    bool m_done = false;
};
