#pragma once

#include "widgets/ModalScreen.h"
#include <QString>

class LinedRule;
class PictureBox;
class ProgramState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class frmCard;

// The auto play dialog: offers as many games as the credits pay for and plays the number chosen
// unattended, pressing the game screen's PLAY game after game. During a series the dialog is hidden
// but alive; its timer runs the series and the game screen's progress box shows it.
class frmAuto : public ModalScreen
{
    Q_OBJECT
public:
    frmAuto(ProgramState& state, frmCard& card);
    ~frmAuto() override;

    // Opens the dialog modal over the game screen, which owns it.
    static frmAuto* open(ProgramState& state, frmCard& card);

    // Controls, named as designed.
    QLabel* Label1;         // shadow of the title
    QLabel* lbltop;
    LinedRule* Shape1;
    QLabel* Label2;
    QLabel* lblcredits;
    QLabel* Label3;
    QLabel* lblmaxplay;
    QLabel* Label4;
    QLineEdit* txtnumbplays;
    PictureBox* Image1;     // HELP
    QPushButton* cmdDoit;
    QPushButton* cmdExit;
    QTimer* Timer1;

    // The credits when the dialog was loaded, and when the series ended.
    qint64 begcr = 0;
    qint64 endcr = 0;
    // The progress text of the current game.
    QString AutoPlayText;

    // "Auto Play": starts a series with the number typed, or refuses it.
    void startSeries();
    // One step of the series, every 100 ms while it runs.
    void Timer1Tick();

    // Whether the game screen's key-downs come here first (during a series, until F10).
    bool keyPreview() const { return m_keyPreview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void setKeyPreview(bool on);
    void finishSeries();

    ProgramState& m_state;
    frmCard& m_card;
    bool m_keyPreview = false;
};
