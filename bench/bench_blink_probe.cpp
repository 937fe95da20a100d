// Where the processor time of the blinking result goes: the game screen after a game, idling in
// one of several ways for the same time. Prints user and system time as a share of one core.
//
//   bench_blink_probe MODE [milliseconds (5000)]
//     quiet      no timer at all
//     empty20    a 20 ms timer with nothing to do: the cost of waking up 50 times a second
//     blink      the screen's own blink (Timer2, 20 ms)
//     toggle100  a prototype: one 100 ms timer that flips the three labels between black and blue,
//                which is what the eye sees of the 20 ms blink (it changes colour at counts 1 and 6)
//     opaque     the screen's own blink, with the three labels painting their own black background
//                so the screen behind them need not be painted
//     pixmap20   a prototype: the labels' texts drawn once in each colour; at every change of
//                colour the captions only copy a picture (no text layout, no screen behind them),
//                on the 20 ms cadence
//     pixmap100  the same on one 100 ms timer
// Run under valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredStretch*' to
// count the instructions of the measured stretch alone.
#include "BenchSeams.h"

#include "app/ProgramState.h"
#include "game/RandomSource.h"
#include "game/frmCard.h"
#include "platform/Controls.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>
#include <sys/resource.h>

namespace {

// A caption that holds its text drawn in both colours on the form's black and only copies one.
class PixmapCaption final : public QWidget
{
public:
    PixmapCaption(QLabel* label, const QColor& first, const QColor& second)
        : QWidget(label->parentWidget())
    {
        setGeometry(label->geometry());
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < 2; ++i) {
            QPixmap picture(label->size() * label->devicePixelRatioF());
            picture.setDevicePixelRatio(label->devicePixelRatioF());
            picture.fill(Qt::black);
            QPainter painter(&picture);
            painter.setFont(label->font());
            painter.setPen(i == 0 ? first : second);
            painter.drawText(QRect(QPoint(0, 0), label->size()), int(label->alignment()), label->text());
            m_pictures[i] = picture;
        }
        label->hide();
        show();
    }
    void setSecond(bool second)
    {
        if (second == m_second)
            return;
        m_second = second;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_pictures[m_second ? 1 : 0]);
    }

private:
    QPixmap m_pictures[2];
    bool m_second = false;
};

struct Times
{
    double user;
    double system;
};

Times times()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6,
            double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6};
}

// The measured stretch, by name, for valgrind --toggle-collect=*measuredStretch*.
[[gnu::noinline]] void measuredStretch(int milliseconds)
{
    Bench::runFor(milliseconds);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("blink");
    const int ms = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    ScreenFont::installSubstitution();
    QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());

    WindowMessageBoxes messages;
    Silence sound;
    ClockSeededRandom random;
    InstantPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});

    frmCard card(state);
    card.setTitle(QStringLiteral("Classic Keno"));
    card.showCredits(100000);
    for (int n : {5, 17, 23, 38, 44, 59, 61, 72})
        card.tileClicked(n);
    card.show();
    Bench::runFor(300);
    card.Timer3->setInterval(0);
    card.buttonClicked(frmCard::PLAY);
    Bench::runUntil([&card] { return !card.isDrawing() && !card.Timer3->isActive(); }, 30000);
    card.Timer2->stop();
    Bench::runFor(500);

    const QList<QLabel*> labels = {card.lblDrawing, card.hitsshow, card.hitsshowit};
    QTimer probe;
    int ticks = 0;
    if (mode == QLatin1String("quiet")) {
    } else if (mode == QLatin1String("empty20")) {
        probe.setInterval(20);
        QObject::connect(&probe, &QTimer::timeout, [&ticks] { ++ticks; });
        probe.start();
    } else if (mode == QLatin1String("blink")) {
        card.Timer2->start();
    } else if (mode == QLatin1String("toggle100")) {
        probe.setInterval(100);
        QObject::connect(&probe, &QTimer::timeout, [&ticks, &labels] {
            const QColor colour = ticks % 2 == 0 ? QColor(0, 0, 255) : QColor(Qt::black);
            for (QLabel* label : labels)
                Controls::setTextColor(label, colour);
            ++ticks;
        });
        probe.start();
    } else if (mode == QLatin1String("opaque")) {
        for (QLabel* label : labels) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, Qt::black);
            label->setPalette(palette);
            label->setAutoFillBackground(true);
        }
        card.Timer2->start();
    } else if (mode == QLatin1String("pixmap20") || mode == QLatin1String("pixmap100")) {
        const bool every20 = mode == QLatin1String("pixmap20");
        static std::vector<PixmapCaption*> captions;
        for (QLabel* label : labels)
            captions.push_back(new PixmapCaption(label, Qt::black, QColor(0, 0, 255)));
        probe.setInterval(every20 ? 20 : 100);
        QObject::connect(&probe, &QTimer::timeout, [&ticks, &state, every20] {
            bool blue = ticks % 2 == 0;
            if (every20) {
                // The rule of the blink: black below count 5, blue above it, unchanged at 5.
                if (state.BlinkCount == 5) {
                    state.advanceBlink();
                    ++ticks;
                    return;
                }
                blue = state.BlinkCount > 5;
                state.advanceBlink();
            }
            for (PixmapCaption* caption : captions)
                caption->setSecond(blue);
            ++ticks;
        });
        probe.start();
    } else {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }

    const Times before = times();
    QElapsedTimer wall;
    wall.start();
    measuredStretch(ms);
    const Times after = times();
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("%-9s %d ticks  user %.3f%%  system %.3f%%  total %.3f%% of one core\n", qPrintable(mode), ticks,
                (after.user - before.user) / seconds * 100, (after.system - before.system) / seconds * 100,
                (after.user - before.user + after.system - before.system) / seconds * 100);
    return 0;
}
