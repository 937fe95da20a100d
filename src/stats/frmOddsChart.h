#pragma once

#include "HitsAgainstOdds.h"

#include "widgets/ModalScreen.h"

class HitsChart;
class QLabel;
class QPushButton;

// "Your hits against the odds" for one view of the statistics screen, modal over it: the chart,
// what it means in a line, and Done. Escape and the window's close leave as Done does.
class frmOddsChart : public ModalScreen
{
    Q_OBJECT
public:
    // history: the player's kept games, which say how often each game was played.
    frmOddsChart(QWidget* owner, const PlayerRecordTable& record, const QList<PlayedGame>& history, int view);

    // Opens a fresh chart modal over owner; it deletes itself when closed.
    static frmOddsChart* open(QWidget* owner, const PlayerRecordTable& record, const QList<PlayedGame>& history,
                              int view);

    int view() const { return m_view; }

private:
    int m_view;
    QLabel* m_title;
    QLabel* m_viewTitle;
    HitsChart* m_chart;
    QLabel* m_note;
    QPushButton* m_doneButton;
};
