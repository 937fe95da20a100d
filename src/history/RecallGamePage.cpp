#include "RecallGamePage.h"

#include "DrawnBall.h"
#include "RecallCard.h"
#include "RecallLayout.h"

#include "game/CardSwitch.h"
#include "game/GameVariant.h"
#include "game/TileName.h"
#include "system/Units.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/PictureBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

using namespace RecallLayout;

namespace {

// The page's texts.
namespace Text {
QString first() { return QCoreApplication::translate("frmRecall", "&First"); }
QString back() { return QCoreApplication::translate("frmRecall", "&Previous"); }
QString forth() { return QCoreApplication::translate("frmRecall", "&Next"); }
QString last() { return QCoreApplication::translate("frmRecall", "&Last"); }
QString position(qsizetype game, qsizetype games)
{
    return QCoreApplication::translate("frmRecall", "Game %1 of %2").arg(game).arg(games);
}
// The word after the count of hits, in the number the count asks for; "Hits" in English.
QString hitsAfterCount(int hits)
{
    return QCoreApplication::translate("frmRecall", "Hits", "after the count of hits", hits);
}
QString ballsHeading() { return QCoreApplication::translate("frmRecall", "Balls in the order drawn"); }
// The figures of a game, in their order down the screen.
QString figureName(int line)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("frmRecall", "Date"),          QT_TRANSLATE_NOOP("frmRecall", "Game"),
        QT_TRANSLATE_NOOP("frmRecall", "Spots"),         QT_TRANSLATE_NOOP("frmRecall", "Bet"),
        QT_TRANSLATE_NOOP("frmRecall", "Hits"),          QT_TRANSLATE_NOOP("frmRecall", "Win"),
        QT_TRANSLATE_NOOP("frmRecall", "Credits after"), QT_TRANSLATE_NOOP("frmRecall", "Played by")};
    return QCoreApplication::translate("frmRecall", names[line]);
}
QString byAutoPlay(bool autoPlay)
{
    if (autoPlay) {
        //: How a game was played, after "Played by": by an auto play series.
        return QCoreApplication::translate("frmRecall", "Auto play");
    }
    //: How a game was played, after "Played by": by the player's own hand.
    return QCoreApplication::translate("frmRecall", "You");
}
QString ball(int place, const QString& tile)
{
    return QCoreApplication::translate("frmRecall", "Ball %1: %2").arg(place).arg(tile);
}
}  // namespace Text

int tileTop(int row) { return CardTop + CardLayout::rowTop(row); }

// The game's title as the game screen shows it; a title no game has any more, as it was kept.
QString shownVariant(const QString& title)
{
    const GameVariant* variant = GameVariants::byTitle(title);
    return variant ? GameVariants::shownTitle(*variant) : title;
}

// The desktop's way of writing a date; without one (the C locale), the US English way of the
// game's figures.
QString timeText(const QDateTime& time)
{
    const QLocale desktop = QLocale::system();
    return (desktop.language() == QLocale::C ? QLocale() : desktop).toString(time, QLocale::ShortFormat);
}

}  // namespace

RecallGamePage::RecallGamePage(QWidget* parent)
    : QWidget(parent)
{
    placePage(this);
    const auto picture = [this](int left, int top) {
        auto* box = new PictureBox(this);
        box->setGeometry(Units::rect(left, top, TileSize, TileSize));
        // A picture of what was, not a control: the keyboard passes it by.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    };
    for (int n = 1; n <= CardNumbers; ++n)
        m_tiles[n] = picture(CardLeft + CardLayout::columnLeft((n - 1) % 10), tileTop((n - 1) / 10));
    // The status band, where the game screen says how the game ended.
    const int band = tileTop(4) - CardLayout::BandHeight;
    m_status = Controls::label(this, QString(), 288, band + 84, 0, 0, {12, Palette::Yellow});
    // The hits a little left of where the game screen has them, so that a long word for them ends
    // on the card, clear of the panel beside it.
    m_hitCount = Controls::label(this, QString(), 3888, band + 108, 276, 288,
                                 {10.2, Palette::Yellow, false, false, Qt::AlignRight | Qt::AlignTop});
    m_hitsWord = Controls::label(this, Text::hitsAfterCount(0), 4248, band + 108, 0, 0, {10.2, Palette::Yellow});

    for (int line = 0; line < int(m_figures.size()); ++line) {
        const int top = CardTop + 240 * line;
        m_figureNames[line] = Controls::label(this, Text::figureName(line), PanelLeft, top, 1320, 240, Heading);
        m_figures[line] = Controls::label(this, QString(), PanelLeft + 1320, top, PanelWidth - 1320, 240, Figure);
    }
    m_ballsHeading = Controls::label(this, Text::ballsHeading(), PanelLeft, tileTop(4) - 300, PanelWidth, 264, Heading);
    const int ballsLeft = PanelLeft + (PanelWidth - 5 * TileSize) / 2;
    for (int i = 0; i < 20; ++i) {
        m_balls[i] = new DrawnBall(this);
        m_balls[i]->setGeometry(Units::rect(ballsLeft + TileSize * (i % 5), tileTop(4 + i / 5), TileSize, TileSize));
    }

    const auto button = [this](const QString& caption, int left, int width) {
        return Controls::button(this, caption, left, NavigationTop, width, ButtonHeight, 9, true);
    };
    m_firstButton = button(Text::first(), CardLeft, 960);
    m_backButton = button(Text::back(), CardLeft + 1020, 1080);
    m_position = Controls::label(this, QString(), CardLeft + 2160, NavigationTop + 30, 1560, 300,
                                 {9, Palette::Yellow, true, false, Qt::AlignHCenter | Qt::AlignTop});
    m_forthButton = button(Text::forth(), CardLeft + 3780, 1080);
    m_lastButton = button(Text::last(), CardLeft + 4920, 960);
    connect(m_firstButton, &QPushButton::clicked, this, [this] { emit stepped(Step::First); });
    connect(m_backButton, &QPushButton::clicked, this, [this] { emit stepped(Step::Back); });
    connect(m_forthButton, &QPushButton::clicked, this, [this] { emit stepped(Step::Forth); });
    connect(m_lastButton, &QPushButton::clicked, this, [this] { emit stepped(Step::Last); });
    // Between the figures and the balls' heading; shown for a game of several cards.
    m_cardSwitch = new CardSwitch(this);
    m_cardSwitch->setGeometry(Units::rect(PanelLeft + 1320, CardTop + 240 * 8 + 12, 1056, 204));
    m_cardSwitch->hide();
    connect(m_cardSwitch, &CardSwitch::chosen, this, &RecallGamePage::showCard);
    for (int card = 0; card < CardSwitch::Cards; ++card) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + card), this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, card] { showCard(card); });
    }
    nameControls();
}

void RecallGamePage::nameControls()
{
    Controls::nameControls({{this, "fraGame"},
                            {m_status, "lblDrawing"},
                            {m_hitCount, "hitsshow"},
                            {m_hitsWord, "hitsshowit"},
                            {m_ballsHeading, "lblBalls"},
                            {m_firstButton, "cmdFirst"},
                            {m_backButton, "cmdPrevious"},
                            {m_position, "lblPosition"},
                            {m_forthButton, "cmdNext"},
                            {m_lastButton, "cmdLast"},
                            {m_cardSwitch, "cardSwitch"}});
    m_cardSwitch->setAccessibleName(QCoreApplication::translate("frmRecall", "Card shown (1 to 4)"));
    static const char* const figureNames[] = {"lblDate", "lblVariant", "lblSpots",   "lblBet",
                                              "lblHits", "lblWin",     "lblCredits", "lblPlayedBy"};
    for (std::size_t line = 0; line < m_figures.size(); ++line) {
        m_figures[line]->setObjectName(QLatin1String(figureNames[line]));
        m_figureNames[line]->setObjectName(QLatin1String(figureNames[line]) + QLatin1String("Name"));
        // The screen reader hears each figure with its name.
        m_figures[line]->setAccessibleName(Text::figureName(int(line)));
    }
    Controls::nameIndexed(m_tiles, "Image1(%1)");
    Controls::nameIndexed(m_balls, "imgBall(%1)", 1);
}

std::vector<QWidget*> RecallGamePage::tabOrder() const
{
    return {m_firstButton, m_backButton, m_forthButton, m_lastButton, m_cardSwitch};
}

void RecallGamePage::showCard(int card)
{
    if (card < 0 || card >= RecallCard::cardCount(m_game) || card == m_card)
        return;
    m_card = card;
    showShownCard();
}

void RecallGamePage::showShownCard()
{
    const PlayedGame& game = m_game;
    const PlayedGame::Card card = RecallCard::cardOf(game, m_card);
    m_cardSwitch->setMarked(m_card);
    for (int n = 1; n <= CardNumbers; ++n) {
        const QString picture = RecallCard::tilePicture(game, n, m_card);
        m_tiles[n]->setPicture(picture);
        m_tiles[n]->setAccessibleName(tileName(n, picture));
        // The other cards' picks, in their corners and colours, as on the game screen.
        PictureBox::Corners corners{};
        for (int other = 0; other < RecallCard::cardCount(game); ++other) {
            if (other != m_card && RecallCard::cardOf(game, other).picks.contains(n))
                corners[std::size_t(other)] = CardSwitch::colour(other);
        }
        m_tiles[n]->setCornerMarks(corners);
    }
    for (int i = 0; i < 20; ++i) {
        const int ball = game.balls[std::size_t(i)];
        const QString picture = RecallCard::tilePicture(game, ball, m_card);
        m_balls[i]->setBall(ball, RecallCard::ballMark(game, i, m_card));
        m_balls[i]->setAccessibleName(Text::ball(i + 1, tileName(ball, picture)));
    }
    Controls::setCaption(m_status, RecallCard::status(game));
    Controls::setCaption(m_hitCount, QString::number(card.hits));
    Controls::setCaption(m_hitsWord, Text::hitsAfterCount(card.hits));
    // The spots, hits and win of the card shown; the bet is per card.
    const std::array<QString, 8> figures = {timeText(game.time),
                                            shownVariant(game.variant),
                                            QString::number(card.picks.size()),
                                            QString::number(game.bet),
                                            QString::number(card.hits),
                                            QString::number(card.win),
                                            QString::number(game.creditsAfter),
                                            Text::byAutoPlay(game.autoPlay)};
    for (std::size_t line = 0; line < figures.size(); ++line)
        Controls::setCaption(m_figures[line], figures[line]);
}

void RecallGamePage::showGame(const PlayedGame& game, qsizetype number, qsizetype games, QWidget* otherwise)
{
    if (!(game == m_game))
        m_card = 0;
    m_game = game;
    const bool several = RecallCard::cardCount(game) > 1;
    if (!several && m_cardSwitch->hasFocus())
        m_firstButton->setFocus(Qt::OtherFocusReason);
    m_cardSwitch->setVisible(several);
    unsigned playing = 0;
    for (int card = 0; card < RecallCard::cardCount(game); ++card)
        playing |= 1u << card;
    m_cardSwitch->setPlaying(playing);
    showShownCard();
    Controls::setCaption(m_position, Text::position(number, games));
    // The buttons that can do nothing more go away; the keyboard on one of them goes first to
    // the way still open.
    const bool atFirst = number <= 1;
    const bool atLast = number >= games;
    const std::array<std::pair<QPushButton*, bool>, 4> offered = {
        {{m_firstButton, !atFirst}, {m_backButton, !atFirst}, {m_forthButton, !atLast}, {m_lastButton, !atLast}}};
    for (const auto& [button, on] : offered) {
        if (on)
            button->setEnabled(true);
    }
    QWidget* focus = window()->focusWidget();
    bool focusGoes = !focus;
    for (const auto& [button, on] : offered)
        focusGoes = focusGoes || (!on && focus == button);
    if (focusGoes)
        (atFirst ? (atLast ? otherwise : m_forthButton) : m_backButton)->setFocus(Qt::OtherFocusReason);
    for (const auto& [button, on] : offered) {
        if (!on)
            button->setEnabled(false);
    }
}
