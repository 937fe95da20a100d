#include "CardForm.h"

#include "CardLayout.h"
#include "CardSwitch.h"

#include "resources/Cursors.h"
#include "system/CardNumbers.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/PictureBox.h"
#include "widgets/ProgressBox.h"
#include "widgets/RoundedShape.h"
#include "widgets/SoundSwitch.h"

#include <QCoreApplication>
#include <QLabel>

#include <vector>

namespace {

constexpr std::array<int, 7> RowTops = {3240, 3492, 3744, 4008, 4260, 4512, 4764};
constexpr std::array<int, 6> ButtonLefts = {108, 1272, 2436, 3612, 4776, 5940};
const std::array<QString, 6> ButtonNames = {QStringLiteral("EX"), QStringLiteral("ST"), QStringLiteral("NE"),
                                            QStringLiteral("ED"), QStringLiteral("AU"), QStringLiteral("PL")};

QString raised(int button) { return ButtonNames[button] + QLatin1Char('1'); }
QString pressed(int button) { return ButtonNames[button] + QLatin1Char('2'); }

}  // namespace

QString CardForm::hitsAfterCount(int hits)
{
    return QCoreApplication::translate("CardForm", "Hits", "after the count of hits", hits);
}

void CardForm::setupUi(QWidget* screen, WavePlayer& sounds)
{
    buildControls(screen, sounds);
    setPictures();
    nameControls();
    orderTabs();
}

void CardForm::buildControls(QWidget* screen, WavePlayer& sounds)
{
    Controls::shapeForm(screen, 7116, 5748, QColor(192, 192, 192));
    const Controls::TextLook small{10.2, Palette::Yellow};
    Controls::TextLook right = small;
    right.alignment = Qt::AlignRight | Qt::AlignTop;

    title = Controls::label(screen, QString(), 1488, 0, 0, 0, {19.8, Palette::Yellow});
    creditsHeading = Controls::label(screen, QCoreApplication::translate("CardForm", "Credits"), 5376, 108, 0, 0,
                                     small);
    credits = Controls::label(screen, QStringLiteral("0000400"), 5328, 444, 876, 288, right);
    betHeading = Controls::label(screen, QCoreApplication::translate("CardForm", "Bet"), 5328, 768, 0, 0, small);
    bet = Controls::label(screen, QStringLiteral("1"), 6084, 780, 0, 0, small);

    const auto picture = [screen](int left, int top, int width, int height, bool stretch = false) {
        auto* box = new PictureBox(screen, stretch);
        box->setGeometry(Units::rect(left, top, width, height));
        return box;
    };
    betUp = picture(6408, 276, 432, 432);
    betDown = picture(6408, 708, 432, 432);
    faster = picture(5352, 1176, 432, 432);
    slower = picture(5352, 1920, 432, 432);
    speedPlate = picture(5352, 1584, 432, 432);
    speedLevel = Controls::label(screen, QStringLiteral("3"), 5496, 1596, 0, 0, {12, Qt::black, true});
    speedName = Controls::label(screen, QCoreApplication::translate("CardForm", "Medium"), 5184, 2400, 756, 288,
                                {9, Palette::Yellow, true, false, Qt::AlignHCenter | Qt::AlignTop});
    helpButton = picture(6264, 1608, 648, 312, true);
    soundSwitch = new SoundSwitch(screen, sounds);
    soundSwitch->setGeometry(Units::rect(5868, 1608, 312, 312));
    recallButton = picture(5868, 2004, 1044, 312, true);

    status = Controls::label(screen, QCoreApplication::translate("CardForm", "Drawing Keno Ball Number"), 288, 2604, 0,
                             0, {12, Palette::Yellow});
    hitCount = Controls::label(screen, QStringLiteral("0"), 4008, 2628, 276, 288, right);
    hitsWord = Controls::label(screen, hitsAfterCount(0), 4368, 2628, 0, 0, small);
    cardsResult = Controls::label(screen, QString(), 288, 2820, 4620, 168, {8, Palette::Yellow});
    cardsResult->hide();
    // In the room the screen leaves between RECALL and the pay table.
    cardSwitch = new CardSwitch(screen);
    cardSwitch->setGeometry(Units::rect(5976, 2388, 1056, 288));
    payHitsHeading = Controls::label(screen, QCoreApplication::translate("CardForm", "Hits"), 5400, 2940, 0, 0, small);
    payWinHeading = Controls::label(screen, QCoreApplication::translate("CardForm", "Win"), 6096, 2940, 0, 0, small);
    for (int i = 0; i < 7; ++i) {
        payHits[i] = Controls::label(screen, QStringLiteral("0"), 5532, RowTops[i], 0, 0, small);
        payWins[i] = Controls::label(screen, QStringLiteral("0000"), 6036, RowTops[i], 480, 288, right);
    }
    // A heading longer in another language grows no further than the figure or heading beside it.
    constexpr int Gap = 45;
    Controls::limitWidth(betHeading, 6084 - 5328 - Gap);
    Controls::limitWidth(payHitsHeading, 6096 - 5400 - Gap);
    // The pay rows and their title tell their odds when the pointer rests on them.
    for (QLabel* odds : {payHitsHeading, payWinHeading})
        Controls::takePointer(odds);
    for (int i = 0; i < 7; ++i) {
        Controls::takePointer(payHits[i]);
        Controls::takePointer(payWins[i]);
    }

    for (int n = 1; n <= CardNumbers; ++n) {
        const int row = (n - 1) / 10;
        const int column = (n - 1) % 10;
        tiles[n] = picture(156 + CardLayout::columnLeft(column), 600 + CardLayout::rowTop(row), CardLayout::TileSize,
                           CardLayout::TileSize);
        // One tile of the card is a stop of Tab, the one under the focus; a click focuses any.
        // Return on the card plays, it does not pick.
        tiles[n]->setFocusPolicy(Qt::ClickFocus);
        tiles[n]->setPressedByReturn(false);
    }

    // The bottom strip, from the bottom up: the blurb, the bar, the buttons, the progress box.
    blurb = Controls::label(screen, QStringLiteral("Quorvan Vantaro"), 852, 5160, 0, 0, {19.8, Palette::Blue});
    bar = new RoundedShape(screen, QColor(0, 0, 0xC0), Palette::Yellow, 1, false);
    bar->setGeometry(Units::rect(60, 5160, 7008, 528));
    for (int i = 0; i < Round::Actions; ++i)
        actionButtons[i] = picture(ButtonLefts[i], 5196, 1068, 456, true);
    seriesProgress = new ProgressBox(screen, QColor(192, 255, 255), QColor(0, 0, 0xC0));
    seriesProgress->setGeometry(Units::rect(72, 5172, 6972, 492));
    seriesProgress->setFont(ScreenFont::font(10.2));
    seriesProgress->hide();
}

void CardForm::setPictures()
{
    for (int i = 0; i < Round::Actions; ++i) {
        actionButtons[i]->setPressedLook(raised(i), pressed(i));
        actionButtons[i]->setPicture(raised(i));
    }
    for (PictureBox* up : {betUp, faster})
        up->setPressedLook(QStringLiteral("UP"), QStringLiteral("UP2"));
    for (PictureBox* down : {betDown, slower})
        down->setPressedLook(QStringLiteral("DOWN"), QStringLiteral("DOWN2"));
    betUp->setPicture(QStringLiteral("UP"));
    betDown->setPicture(QStringLiteral("DOWN"));
    faster->setPicture(QStringLiteral("UP"));
    slower->setPicture(QStringLiteral("DOWN"));
    speedPlate->setPicture(QStringLiteral("MIDDLE"));
    speedPlate->setFocusPolicy(Qt::NoFocus);  // the plate behind the level presses nothing
    helpButton->setPicture(QStringLiteral("HELP"));
    helpButton->setPressedLook(QStringLiteral("HELP"), QStringLiteral("HELP2"));
    recallButton->setPicture(QStringLiteral("RECALL"));
    recallButton->setPressedLook(QStringLiteral("RECALL"), QStringLiteral("RECALL2"));
}

void CardForm::nameControls()
{
    // The names of the forms, for finding a control; the screen reader's names, for hearing it.
    Controls::nameControls({{title, "lblTitle"},
                            {creditsHeading, "lblCredits"},
                            {credits, "credits"},
                            {betHeading, "lblCoinsPlayed"},
                            {bet, "coinsPlayed"},
                            {betUp, "Image2(0)"},
                            {betDown, "Image2(1)"},
                            {faster, "speed(0)"},
                            {slower, "speed(1)"},
                            {speedPlate, "speed(2)"},
                            {speedLevel, "fast"},
                            {speedName, "lblSpeed"},
                            {helpButton, "Image3"},
                            {soundSwitch, "imgSound"},
                            {recallButton, "imgRecall"},
                            {status, "lblDrawing"},
                            {hitCount, "hitsshow"},
                            {hitsWord, "hitsshowit"},
                            {cardsResult, "lblCards"},
                            {cardSwitch, "cardSwitch"},
                            {payHitsHeading, "lblHits"},
                            {payWinHeading, "lblWin"},
                            {bar, "Shape1"},
                            {blurb, "lblBlurb"},
                            {seriesProgress, "picProg"}});
    Controls::nameIndexed(payHits, "ifHit(%1)");
    Controls::nameIndexed(payWins, "WillWin(%1)");
    Controls::nameIndexed(tiles, "Image1(%1)");
    Controls::nameIndexed(actionButtons, "buttons(%1)");
    static const std::array<const char*, 6> buttonNames = {
        QT_TRANSLATE_NOOP("CardForm", "Exit"),      QT_TRANSLATE_NOOP("CardForm", "Statistics"),
        QT_TRANSLATE_NOOP("CardForm", "New card"),  QT_TRANSLATE_NOOP("CardForm", "Edit card"),
        QT_TRANSLATE_NOOP("CardForm", "Auto play"), QT_TRANSLATE_NOOP("CardForm", "Play")};
    for (int i = 0; i < Round::Actions; ++i)
        actionButtons[i]->setAccessibleName(QCoreApplication::translate("CardForm", buttonNames[i]));
    betUp->setAccessibleName(QCoreApplication::translate("CardForm", "Raise the bet"));
    betDown->setAccessibleName(QCoreApplication::translate("CardForm", "Lower the bet"));
    faster->setAccessibleName(QCoreApplication::translate("CardForm", "Faster"));
    slower->setAccessibleName(QCoreApplication::translate("CardForm", "Slower"));
    speedPlate->setAccessibleName(QCoreApplication::translate("CardForm", "Speed level"));
    helpButton->setAccessibleName(QCoreApplication::translate("CardForm", "Help"));
    recallButton->setAccessibleName(QCoreApplication::translate("CardForm", "Game recall"));
    recallButton->setToolTip(QCoreApplication::translate("CardForm", "Game recall (R)"));
    cardSwitch->setAccessibleName(QCoreApplication::translate("CardForm", "Card being marked (1 to 4)"));
}

void CardForm::orderTabs()
{
    // The card, the six buttons, the bet arrows, the speed arrows, HELP, the speaker, RECALL, the
    // card being marked.
    std::vector<QWidget*> order(tiles.begin() + 1, tiles.end());
    order.insert(order.end(), actionButtons.begin(), actionButtons.end());
    order.insert(order.end(), {betUp, betDown, faster, slower, helpButton, soundSwitch, recallButton, cardSwitch});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
