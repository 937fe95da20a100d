#pragma once

#include "widgets/ModalScreen.h"

#include <QString>

class LinedRule;
class PictureBox;
class ProgramState;
class QLabel;
class QLineEdit;
class QPushButton;
class frmCard;

// The auto play dialog: offers as many games as the credits pay for and plays the number chosen
// unattended on the game screen's round, the next game a tick (100 ms) after the one before is
// over, its win counted up. During a series the dialog is hidden but alive, the game screen's
// progress box shows the series, and F10 on the game screen ends it after the game that runs.
// Each control keeps the name it has in the forms as its object name.
class frmAuto : public ModalScreen
{
    Q_OBJECT
public:
    frmAuto(ProgramState& state, frmCard& card);
    ~frmAuto() override;

    // Opens the dialog modal over the game screen, which owns it.
    static frmAuto* open(ProgramState& state, frmCard& card);

    // The figures of the series: the games wanted and started so far, the credits when the dialog
    // was loaded and when the series ended, and the progress text of the game under way.
    qint64 playsWanted() const { return m_total; }
    qint64 playsStarted() const { return m_count; }
    qint64 creditsAtLoad() const { return m_creditsAtLoad; }
    qint64 creditsAtEnd() const { return m_creditsAtEnd; }
    const QString& progressText() const { return m_progressText; }
    bool isSeriesRunning() const { return m_running; }

    // The pause between the end of a game and the start of the next.
    static constexpr int TickMilliseconds = 100;

private:
    void load();
    // "Auto Play": starts a series with the number typed, or refuses it.
    void startSeries();
    void refuse();
    // What a tick of the series does once the game screen is ready for the next game.
    void step();
    void nextStepSoon();
    // F10: no game after the one that runs.
    void stopAfterThisGame();
    void finishSeries();

    ProgramState& m_state;
    frmCard& m_card;

    QLabel* m_titleShadow;
    QLabel* m_title;
    LinedRule* m_rule;
    QLabel* m_creditsHeading;
    QLabel* m_credits;
    QLabel* m_maximumHeading;
    QLabel* m_maximum;
    QLabel* m_playsHeading;
    QLineEdit* m_plays;
    PictureBox* m_helpButton;
    QPushButton* m_start;
    QPushButton* m_cancel;

    qint64 m_maximumPlays = 0;
    qint64 m_total = 0;          // AutoPlayTotal
    qint64 m_count = 0;          // AutoPlayCount
    qint64 m_creditsAtLoad = 0;  // begcr
    qint64 m_creditsAtEnd = 0;   // endcr
    QString m_progressText;      // AutoPlayText
    bool m_running = false;
};
