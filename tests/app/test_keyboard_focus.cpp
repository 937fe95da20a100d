// Tab runs through the controls of a screen in the order the eye reads them, left to right and top
// to bottom, and the control it reaches shows that it has the keyboard, whatever lies around it.

#include "TestSeams.h"

#include "app/frmStart.h"
#include "autoplay/frmAuto.h"
#include "bank/frmBankBal.h"
#include "bank/frmCashMachine.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "players/frmPlayer.h"
#include "stats/frmOddsChart.h"
#include "stats/frmStats.h"
#include "support/ScreenControls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The screens, each as a player meets it with every control on offer.
enum class Screen { Start, TellerMain, TellerCash, Balance, Stats, OddsChart, AutoPlay, Players, Help };

// What a screen needs around it: the program, the screens beneath it.
struct Opened
{
    explicit Opened(Screen screen)
    {
        TestProgram& p = *program;
        p.state.session().setCell(1, 33, 400);
        switch (screen) {
        case Screen::Start: {
            start = std::make_unique<frmStart>(p.state);
            // A player with credits: the ATM and the game choice are on offer.
            control<QPushButton>(*start, "cmdCash")->setEnabled(true);
            control<QGroupBox>(*start, "Frame4")->setEnabled(true);
            window = start.get();
            break;
        }
        case Screen::TellerMain:
        case Screen::TellerCash: {
            start = std::make_unique<frmStart>(p.state);
            auto* teller = new frmCashMachine(p.state, start.get());
            if (screen == Screen::TellerCash)
                control<QPushButton>(*teller, "cmdone")->click();
            window = teller;
            break;
        }
        case Screen::Balance:
            start = std::make_unique<frmStart>(p.state);
            window = new frmBankBal(p.state, new frmCashMachine(p.state, start.get()));
            break;
        case Screen::Stats:
            stats = std::make_unique<frmStats>(p.state, 10);
            stats->setAttribute(Qt::WA_DeleteOnClose, false);
            window = stats.get();
            break;
        case Screen::OddsChart:
            stats = std::make_unique<frmStats>(p.state, 10);
            stats->setAttribute(Qt::WA_DeleteOnClose, false);
            window = new frmOddsChart(stats.get(), p.state.session().record(), {}, 10);
            break;
        case Screen::AutoPlay:
            card = std::make_unique<frmCard>(p.state);
            window = new frmAuto(p.state, card->round(), *card);
            break;
        case Screen::Players: {
            start = std::make_unique<frmStart>(p.state);
            auto* players = new frmPlayer(p.state, start.get());
            // The list and the name box open as the player asks for them.
            control<QPushButton>(*players, "cmdSelectNewPlayer")->click();
            control<QPushButton>(*players, "cmdCreatePlayer")->click();
            window = players;
            break;
        }
        case Screen::Help:
            card = std::make_unique<frmCard>(p.state);
            window = new frmhelp(card.get());
            break;
        }
        window->show();
        window->activateWindow();
    }

    // Every control Tab may reach: it takes Tab and is shown and enabled.
    QList<QWidget*> tabStops() const
    {
        QList<QWidget*> stops;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
                stops << w;
        }
        return stops;
    }

    QRect place(const QWidget* w) const { return QRect(w->mapTo(window, QPoint()), w->size()); }

    // Rows top to bottom, a control joining the row whose first control holds its middle; each row
    // left to right.
    QList<QWidget*> readingOrder() const
    {
        QList<QWidget*> stops = tabStops();
        std::sort(stops.begin(), stops.end(),
                  [this](QWidget* a, QWidget* b) { return place(a).center().y() < place(b).center().y(); });
        QList<QList<QWidget*>> rows;
        for (QWidget* w : stops) {
            if (rows.isEmpty() || place(w).center().y() > place(rows.last().first()).bottom())
                rows.append(QList<QWidget*>());
            rows.last() << w;
        }
        QList<QWidget*> order;
        for (QList<QWidget*>& row : rows) {
            std::sort(row.begin(), row.end(), [this](QWidget* a, QWidget* b) { return place(a).x() < place(b).x(); });
            order += row;
        }
        return order;
    }

    std::unique_ptr<TestProgram> program = std::make_unique<TestProgram>();
    std::unique_ptr<frmStart> start;
    std::unique_ptr<frmCard> card;
    std::unique_ptr<frmStats> stats;
    QWidget* window = nullptr;
};

QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

QString describe(const QList<QWidget*>& ws)
{
    QStringList names;
    for (const QWidget* w : ws)
        names << describe(w);
    return names.join(QStringLiteral(" -> "));
}

// The luminance contrast of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the eye needs of a line against what is beside it.
constexpr double Seen = 3.0;
// How far into a control its focus frame may lie, in pixels.
constexpr int FrameDepth = 5;

// The window's pixels around and under a control, the control with the keyboard or without it.
QImage around(const Opened& screen, QWidget* control, int margin)
{
    return screen.window->grab(screen.place(control).adjusted(-margin, -margin, margin, margin)).toImage();
}

// Whether the focus shows on one side of a control: along a quarter of the side at least (a
// dotted line shows as a line), some line of pixels within the frame's depth is new with the
// focus and stands out against what lies outward of it, the screen beside the control or a line
// of the frame itself.
bool sideShowsFocus(const QImage& focused, const QImage& unfocused, int margin, const QPoint& edge, const QPoint& along,
                    const QPoint& inward, int length)
{
    int seen = 0;
    int positions = 0;
    for (int s = 4; s < length - 4; ++s) {
        ++positions;
        const QPoint at = QPoint(margin, margin) + edge + along * s;
        auto f = [&](int d) { return focused.pixelColor(at + inward * d); };
        auto u = [&](int d) { return unfocused.pixelColor(at + inward * d); };
        for (int d = 0; d < FrameDepth; ++d) {
            if (contrast(f(d), u(d)) < Seen)
                continue;
            int outward = d - 1;  // the pixel beyond the line this one belongs to
            while (outward >= 0 && contrast(f(outward), f(d)) < 1.5)
                --outward;
            if (contrast(f(outward), f(d)) >= Seen) {
                ++seen;
                break;
            }
        }
    }
    return positions > 0 && seen * 4 >= positions;
}

// A text box shows that it has the keyboard as text boxes do everywhere: by its text cursor (or
// its text, selected), down most of its height.
bool showsTextCursor(const QImage& focused, const QImage& unfocused, int margin)
{
    // Inside the box's frame, which may change colour with the focus.
    constexpr int Frame = 3;
    const int inside = focused.height() - 2 * (margin + Frame);
    for (int x = margin + Frame; x < focused.width() - margin - Frame; ++x) {
        int changed = 0;
        for (int y = margin + Frame; y < focused.height() - margin - Frame; ++y)
            changed += contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= Seen ? 1 : 0;
        if (changed * 2 >= inside)
            return true;
    }
    return false;
}

// The sides of a control on which the focus does not show; for a text box, its text cursor if that
// does not show.
QStringList sidesWithoutFocus(const Opened& screen, QWidget* control)
{
    constexpr int Margin = 2;
    control->clearFocus();
    const QImage unfocused = around(screen, control, Margin);
    control->setFocus(Qt::TabFocusReason);
    const QImage focused = around(screen, control, Margin);
    if (qobject_cast<QLineEdit*>(control))
        return showsTextCursor(focused, unfocused, Margin) ? QStringList() : QStringList{QStringLiteral("text cursor")};
    const int w = control->width();
    const int h = control->height();
    QStringList missing;
    if (!sideShowsFocus(focused, unfocused, Margin, {0, 0}, {0, 1}, {1, 0}, h))
        missing << QStringLiteral("left");
    if (!sideShowsFocus(focused, unfocused, Margin, {w - 1, 0}, {0, 1}, {-1, 0}, h))
        missing << QStringLiteral("right");
    if (!sideShowsFocus(focused, unfocused, Margin, {0, 0}, {1, 0}, {0, 1}, w))
        missing << QStringLiteral("top");
    if (!sideShowsFocus(focused, unfocused, Margin, {0, h - 1}, {1, 0}, {0, -1}, w))
        missing << QStringLiteral("bottom");
    return missing;
}

}  // namespace

class TestKeyboardFocus : public QObject
{
    Q_OBJECT

    static void screens()
    {
        QTest::addColumn<Screen>("screen");
        QTest::newRow("start screen") << Screen::Start;
        QTest::newRow("ATM, main menu") << Screen::TellerMain;
        QTest::newRow("ATM, cash menu") << Screen::TellerCash;
        QTest::newRow("bank balance") << Screen::Balance;
        QTest::newRow("statistics") << Screen::Stats;
        QTest::newRow("hits against the odds") << Screen::OddsChart;
        QTest::newRow("auto play") << Screen::AutoPlay;
        QTest::newRow("player screen") << Screen::Players;
        QTest::newRow("help") << Screen::Help;
    }

private slots:
    // From the first control in reading order, Tab reaches every control once in that order and
    // comes back to the first; Shift+Tab goes the same way back.
    void tabFollowsTheReadingOrder_data() { screens(); }
    void tabFollowsTheReadingOrder()
    {
        QFETCH(Screen, screen);
        Opened opened(screen);
        QVERIFY(QTest::qWaitForWindowActive(opened.window));
        const QList<QWidget*> expected = opened.readingOrder();
        QVERIFY(!expected.isEmpty());
        expected.first()->setFocus(Qt::TabFocusReason);
        auto walk = [&](Qt::Key key) {
            QList<QWidget*> reached{QApplication::focusWidget()};
            for (qsizetype i = 0; i < expected.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
                reached << QApplication::focusWidget();
            }
            return reached;
        };
        QList<QWidget*> forwards = expected;
        forwards << expected.first();
        const QList<QWidget*> tabbed = walk(Qt::Key_Tab);
        QVERIFY2(tabbed == forwards,
                 qPrintable(QStringLiteral("Tab runs %1, the eye reads %2").arg(describe(tabbed), describe(forwards))));
        QList<QWidget*> backwards = forwards;
        std::reverse(backwards.begin(), backwards.end());
        const QList<QWidget*> backtabbed = walk(Qt::Key_Backtab);
        QVERIFY2(
            backtabbed == backwards,
            qPrintable(
                QStringLiteral("Shift+Tab runs %1, the eye reads %2").arg(describe(backtabbed), describe(backwards))));
    }

    // Each control Tab reaches wears a frame that stands out from what surrounds it, on all four
    // sides: on the black screens as on the grey and blue ones.
    void theFocusShowsOnEveryControl_data() { screens(); }
    void theFocusShowsOnEveryControl()
    {
        QFETCH(Screen, screen);
        Opened opened(screen);
        QVERIFY(QTest::qWaitForWindowActive(opened.window));
        const QList<QWidget*> stops = opened.readingOrder();
        QStringList unseen;
        for (QWidget* stop : stops) {
            const QStringList sides = sidesWithoutFocus(opened, stop);
            if (!sides.isEmpty())
                unseen << QStringLiteral("%1 (%2)").arg(describe(stop), sides.join(QStringLiteral(", ")));
        }
        QVERIFY2(unseen.isEmpty(),
                 qPrintable(QStringLiteral("the focus does not show on ") + unseen.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestKeyboardFocus)
#include "test_keyboard_focus.moc"
