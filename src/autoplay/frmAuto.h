#pragma once

#include "widgets/ModalScreen.h"

#include <QString>

class LinedRule;
class PictureBox;
class ProgramState;
class QLabel;
class QLineEdit;
class QPushButton;
class Round;

// The auto play dialog: offers as many games as the credits pay for and plays the number chosen
// unattended on the game screen's round, the next game a tick (100 ms) after the one before is
// over, its win counted up. It drives the round alone: during a series the dialog is hidden but
// alive, the round's progress (which its screen shows) follows the series, and the round's
// F10 ends it after the game that runs. Its owner is the game screen, over which it and its
// boxes open.
// Each control keeps the name it has in the forms as its object name.
class frmAuto : public ModalScreen
{
    Q_OBJECT
public:
    frmAuto(ProgramState& state, Round& round, QWidget& owner);
    ~frmAuto() override;

    // Opens the dialog modal over the game screen, which owns it.
    static frmAuto* open(ProgramState& state, Round& round, QWidget& owner);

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
    Round& m_round;
    QWidget& m_owner;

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
