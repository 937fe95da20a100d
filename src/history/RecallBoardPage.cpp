/*
 * Builds and fills the view of how often each number was drawn: a shaded board on the left, and
 * beside it three span buttons above the expected count, the numbers drawn most and least often
 * and a fixed text on chance. The constructor places the controls once and leaves the captions
 * that depend on the games empty; showBoard fills them from a DrawBoard counted elsewhere. A click
 * on a span only goes out as spanChosen: the owner answers by calling showBoard, which also sets
 * the pressed button.
 */
#include "RecallBoardPage.h"

#include "DrawBoardView.h"
#include "RecallLayout.h"

#include "system/Units.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace RecallLayout;

namespace {

// The page's texts.
namespace Text {
QString spanHeading() { return QCoreApplication::translate("frmRecall", "Count the draws of"); }
// The ampersand marks the access key: 1 for ten games, 0 for a hundred and A for all, so the two
// captions that begin alike keep different keys. All leaves the switch for the return at the end,
// which gives every path a result.
QString span(DrawBoard::Span span)
{
    switch (span) {
    case DrawBoard::Span::Last10:
        return QCoreApplication::translate("frmRecall", "Last &10");
    case DrawBoard::Span::Last100:
        return QCoreApplication::translate("frmRecall", "Last 1&00");
    case DrawBoard::Span::All:
        break;
    }
    return QCoreApplication::translate("frmRecall", "&All");
}
QString counted(int games, const QString& expected)
{
    const QString over = games == 1 ? QCoreApplication::translate("frmRecall", "the last game")
                                    : QCoreApplication::translate("frmRecall", "the last %1 games").arg(games);
    // Both places are filled in one call, so text put in for %1 is not searched again for %2. Ten
    // games read "Over the last 10 games each number is expected 2.5 times".
    return QCoreApplication::translate("frmRecall", "Over %1 each number is expected %2 times: a quarter of the games.")
        .arg(over, expected);
}
QString shades(int lowest, int highest)
{
    // Each count becomes its own phrase first, because one translated sentence can follow the
    // plural of only one number. n picks the plural form; the figure itself comes from arg, as the
    // text holds %1 and not %n.
    const auto times = [](int n) {
        return QCoreApplication::translate("frmRecall", "%1 times", "how often a number was drawn", n).arg(n);
    };
    return QCoreApplication::translate("frmRecall", "Darkest: drawn %1; brightest: %2.")
        .arg(times(lowest), times(highest));
}
QString mostHeading() { return QCoreApplication::translate("frmRecall", "Drawn most often"); }
QString leastHeading() { return QCoreApplication::translate("frmRecall", "Drawn least often"); }
// "17 (34)": a number and how often it was drawn.
QString listed(int n, int times) { return QStringLiteral("%1 (%2)").arg(n).arg(times); }
QString listNext(const QString& first, const QString& next) { return QStringLiteral("%1, %2").arg(first, next); }
QString truth()
{
    return QCoreApplication::translate(
        "frmRecall", "Every number has the same chance in every game: 20 of the 80 are drawn, 1 in 4. The balls have "
                     "no memory: past draws do not change the next one, and no number is ever due.");
}
}  // namespace Text

// The expected count of a number, as short as it is exact: 25, 2.5, 0.25.
QString expectedText(double expected)
{
    // The 'g' format drops trailing zeros, and 12 significant digits are ample for quarters.
    // Without the group separator 2500 stays "2500", while the decimal sign still follows the
    // locale.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(expected, 'g', 12);
}

}  // namespace

RecallBoardPage::RecallBoardPage(QWidget* parent)
    : QWidget(parent)
{
    placePage(this);
    m_board = new DrawBoardView(this);
    m_board->setGeometry(Units::rect(CardLeft, CardTop, 10 * BoardColumnWidth, 8 * BoardRowHeight));

    m_spanHeading = Controls::label(this, Text::spanHeading(), BoardPanelLeft, CardTop, BoardPanelWidth, 264, Heading);
    constexpr int SpanGap = 48;
    // The panel is 3360 twips wide, so each button gets (3360 - 96) / 3 = 1088, and the third ends
    // exactly at the panel's right edge.
    constexpr int SpanWidth = (BoardPanelWidth - 2 * SpanGap) / 3;
    for (DrawBoard::Span span : {DrawBoard::Span::Last10, DrawBoard::Span::Last100, DrawBoard::Span::All}) {
        // The span's value is its place in the row and its index in m_spanChoices, so the values
        // must stay 0 to 2 in this order; nameControls and showBoard count on the same order.
        const int i = int(span);
        QPushButton* choice = choiceButton(this, Text::span(span), BoardPanelLeft + (SpanWidth + SpanGap) * i,
                                           CardTop + 300, SpanWidth);
        m_spanChoices[std::size_t(i)] = choice;
        connect(choice, &QPushButton::clicked, this, [this, span] { emit spanChosen(span); });
    }
    const Controls::TextLook wrapped{9, Palette::Yellow, true, false, Qt::AlignLeft | Qt::AlignTop, true};
    Controls::TextLook list = wrapped;
    list.color = Palette::LightGrey;
    // Three lines each for what is expected and the two lists, the rest of the panel for the truth.
    const auto panelText = [this](const QString& shown, int top, int height, const Controls::TextLook& look) {
        return Controls::label(this, shown, BoardPanelLeft, top, BoardPanelWidth, height, look);
    };
    // The tops below are fixed and follow from the heights: this text ends at 756 + 672 = 1428,
    // and the next heading starts at 1476. A change to one height means moving what lies under it.
    m_counted = panelText(QString(), 756, 672, wrapped);
    m_mostHeading = panelText(Text::mostHeading(), 1476, 264, Heading);
    m_most = panelText(QString(), 1740, 672, list);
    m_leastHeading = panelText(Text::leastHeading(), 2460, 264, Heading);
    m_least = panelText(QString(), 2724, 672, list);
    m_truth = panelText(Text::truth(), 3456, PageHeight - 3456, wrapped);
    // What the shades stand for, on one line under the board.
    Controls::TextLook line = list;
    line.wordWrap = false;
    m_shades = Controls::label(this, QString(), CardLeft, CardTop + 8 * BoardRowHeight + 60, 10 * BoardColumnWidth, 288,
                               line);
    nameControls();
}

void RecallBoardPage::nameControls()
{
    Controls::nameControls({{this, "fraBoard"},
                            {m_board, "picBoard"},
                            {m_spanHeading, "lblSpan"},
                            {m_counted, "lblExpected"},
                            {m_mostHeading, "lblMostHeading"},
                            {m_most, "lblMost"},
                            {m_leastHeading, "lblLeastHeading"},
                            {m_least, "lblLeast"},
                            {m_shades, "lblShades"},
                            {m_truth, "lblChance"},
                            {m_spanChoices[0], "cmdLast10"},
                            {m_spanChoices[1], "cmdLast100"},
                            {m_spanChoices[2], "cmdAll"}});
}

std::vector<QWidget*> RecallBoardPage::tabOrder() const
{
    // The board stands left of the spans that count it.
    std::vector<QWidget*> order = {m_board};
    order.insert(order.end(), m_spanChoices.begin(), m_spanChoices.end());
    return order;
}

void RecallBoardPage::showBoard(const DrawBoard& board, DrawBoard::Span span)
{
    // Needed even when the span is the same as before: a click on the pressed button has let it
    // out, and this presses it in again.
    choose(m_spanChoices, std::size_t(span));
    m_board->setBoard(board);
    Controls::setCaption(m_counted, Text::counted(board.games, expectedText(board.expected())));
    // drawn is indexed by the number itself, not by its place in the list. Numbers 17 and 5, drawn
    // 34 and 33 times, give "17 (34), 5 (33)"; an empty list gives an empty caption.
    const auto list = [&board](const QList<int>& numbers) {
        QString listed;
        for (int n : numbers) {
            const QString one = Text::listed(n, board.drawn[std::size_t(n)]);
            listed = listed.isEmpty() ? one : Text::listNext(listed, one);
        }
        return listed;
    };
    Controls::setCaption(m_most, list(board.most));
    Controls::setCaption(m_least, list(board.least));
    Controls::setCaption(m_shades, Text::shades(board.lowest, board.highest));
}
