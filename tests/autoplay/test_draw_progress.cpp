#include "game/DrawProgress.h"

#include "widgets/ProgressBox.h"
#include "system/ScreenFont.h"
#include "system/Units.h"

#include <QTest>

namespace {

const QColor Cyan(192, 255, 255);
const QColor Foreground(0, 0, 192);
const QColor Blue(0, 0, 255);
const QColor UnderBar(63, 0, 255);
const QColor White(255, 255, 255);
const QString Text = QStringLiteral("1 of 25 - F10 to Stop");

// The game screen's progress box, as it lies over the button row.
struct Box
{
    Box()
        : box(nullptr, Cyan, Foreground)
    {
        ScreenFont::installSubstitution();
        box.setGeometry(Units::rect(72, 5172, 6972, 492));
        box.setFont(ScreenFont::font(10.2));
    }
    QColor at(int x, int y) const { return box.canvas().pixelColor(x, y); }
    ProgressBox box;
};

// How many pixels of the canvas have that colour, and the columns they span.
struct Found
{
    int count = 0;
    int left = -1;
    int right = -1;
};

Found find(const QImage& image, const QColor& colour, int fromX = 0)
{
    Found found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                continue;
            ++found.count;
            if (found.left < 0 || x < found.left)
                found.left = x;
            found.right = qMax(found.right, x);
        }
    }
    return found;
}

}  // namespace

class TestDrawProgress : public QObject
{
    Q_OBJECT

private slots:
    void firstOfTwentyFive();
    void textUnderTheBarTurnsWhite();
    void belowHalfAPercentOnlyTheText();
    void eachDrawStartsOnAClearBox();
};

void TestDrawProgress::firstOfTwentyFive()
{
    Box b;
    const QImage& canvas = b.box.canvas();
    drawProgress(b.box, 1, 25, Text);
    QCOMPARE(canvas.size(), QSize(581, 41));

    // The bar: 581 / 25 pixels, the full height, cyan turned RGB(63,0,255).
    const Found bar = find(canvas, UnderBar);
    QCOMPARE(bar.left, 0);
    QCOMPARE(bar.right, 22);
    QCOMPARE(bar.count, 23 * 41);
    // Beside it the cyan box and the blue text, nothing else.
    const Found text = find(canvas, Blue, 23);
    QVERIFY(text.count > 100);
    QCOMPARE(find(canvas, Cyan, 23).count + text.count, (581 - 23) * 41);
    // The text centred in the box.
    QVERIFY2(qAbs(text.left - (580 - text.right)) <= 2,
             qPrintable(QStringLiteral("text spans %1..%2").arg(text.left).arg(text.right)));
}

void TestDrawProgress::textUnderTheBarTurnsWhite()
{
    Box beside;
    drawProgress(beside.box, 1, 25, Text);
    Box under;
    drawProgress(under.box, 25, 25, Text);

    // The whole box under the bar: only RGB(63,0,255) and white, and white exactly where the
    // text was blue when the bar lay beside it.
    const QImage& full = under.box.canvas();
    QCOMPARE(find(full, UnderBar).count + find(full, White).count, 581 * 41);
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 581; ++x)
            QCOMPARE(under.at(x, y) == White, beside.at(x, y) == Blue);
    }
}

void TestDrawProgress::belowHalfAPercentOnlyTheText()
{
    Box b;
    drawProgress(b.box, 1, 200, QStringLiteral("1 of 200 - F10 to Stop"));
    const QImage& canvas = b.box.canvas();
    const Found text = find(canvas, Foreground);
    QVERIFY(text.count > 100);
    QCOMPARE(find(canvas, Cyan).count + text.count, 581 * 41);
}

void TestDrawProgress::eachDrawStartsOnAClearBox()
{
    Box b;
    drawProgress(b.box, 25, 25, Text);
    drawProgress(b.box, 2, 25, QStringLiteral("2 of 25 - F10 to Stop"));
    const Found bar = find(b.box.canvas(), UnderBar);
    QCOMPARE(bar.right, 45);
    QCOMPARE(find(b.box.canvas(), White).count, 0);
}

QTEST_MAIN(TestDrawProgress)
#include "test_draw_progress.moc"
