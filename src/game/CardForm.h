#pragma once

#include "Round.h"

#include "system/CardNumbers.h"

#include <QString>

#include <array>

class CardSwitch;
class PictureBox;
class ProgressBox;
class QLabel;
class QWidget;
class RoundedShape;
class SoundSwitch;
class WavePlayer;

// The controls of the game screen as the forms lay them out: places, fonts, colours, pictures,
// the forms' names and the screen reader's, and the order of Tab. The screen that holds it shows
// its round in them and wires them to it.
struct CardForm
{
    // Builds the controls on screen, which it shapes to the form's size on the form's grey.
    void setupUi(QWidget* screen, WavePlayer& sounds);
    // The word after the count of hits, in the number the count asks for ("1 Treffer", "1 Acierto");
    // "Hits" in English whatever the count.
    static QString hitsAfterCount(int hits);

    QLabel* title = nullptr;
    QLabel* creditsHeading = nullptr;
    QLabel* credits = nullptr;
    QLabel* betHeading = nullptr;
    QLabel* bet = nullptr;
    PictureBox* betUp = nullptr;
    PictureBox* betDown = nullptr;
    PictureBox* faster = nullptr;
    PictureBox* slower = nullptr;
    PictureBox* speedPlate = nullptr;
    QLabel* speedLevel = nullptr;
    QLabel* speedName = nullptr;
    PictureBox* helpButton = nullptr;
    SoundSwitch* soundSwitch = nullptr;
    PictureBox* recallButton = nullptr;
    QLabel* status = nullptr;
    QLabel* hitCount = nullptr;
    QLabel* hitsWord = nullptr;
    // In the band under the status line after a game of several cards: each card's hits and win.
    QLabel* cardsResult = nullptr;
    CardSwitch* cardSwitch = nullptr;
    QLabel* payHitsHeading = nullptr;
    QLabel* payWinHeading = nullptr;
    std::array<QLabel*, 7> payHits{};
    std::array<QLabel*, 7> payWins{};
    RoundedShape* bar = nullptr;
    std::array<PictureBox*, Round::Actions> actionButtons{};
    QLabel* blurb = nullptr;
    ProgressBox* seriesProgress = nullptr;
    std::array<PictureBox*, CardNumbers + 1> tiles{};  // 1..80

private:
    void buildControls(QWidget* screen, WavePlayer& sounds);
    void setPictures();
    void nameControls();
    void orderTabs();
};
