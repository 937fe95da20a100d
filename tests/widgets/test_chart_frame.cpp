#include "widgets/ChartFrame.h"

#include "system/ScreenFont.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

class TestChartFrame : public QObject
{
    Q_OBJECT

private slots:
    void roundTicks_data();
    void roundTicks();
    void categoriesTileThePlot();
    void rangeAndValuesMapToThePlot();
    void aLongLegendTakesAnotherRow();
    void paintsWithinItsArea();
};

void TestChartFrame::roundTicks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<qint64>>("ticks");
    QTest::newRow("nothing") << 0.0 << 0.0 << 5 << QList<qint64>{0, 1};
    QTest::newRow("a fraction of a game") << 0.0 << 0.4 << 5 << QList<qint64>{0, 1};
    QTest::newRow("ones") << 0.0 << 7.0 << 10 << QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("twos") << 0.0 << 7.0 << 4 << QList<qint64>{0, 2, 4, 6, 8};
    QTest::newRow("fifties") << 0.0 << 162.0 << 4 << QList<qint64>{0, 50, 100, 150, 200};
    QTest::newRow("a top on a tick") << 0.0 << 200.0 << 4 << QList<qint64>{0, 50, 100, 150, 200};
    QTest::newRow("thousands") << 0.0 << 1e6 << 5 << QList<qint64>{0, 200000, 400000, 600000, 800000, 1000000};
    QTest::newRow("below 0") << -30.0 << 120.0 << 6 << QList<qint64>{-50, 0, 50, 100, 150};
    QTest::newRow("clear of 0") << 903.0 << 1000.0 << 4 << QList<qint64>{900, 950, 1000};
    QTest::newRow("one value") << 5.0 << 5.0 << 5 << QList<qint64>{5, 6};
    QTest::newRow("backwards") << 10.0 << 0.0 << 5 << QList<qint64>{0, 2, 4, 6, 8, 10};
    QTest::newRow("too few asked") << -1.0 << 1.0 << 0 << QList<qint64>{-1, 0, 1};
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3.0 << 5 << QList<qint64>{0, 1, 2, 3};
    QTest::newRow("the widest counts") << -9e18 << 9e18 << 2
                                       << QList<qint64>{-5000000000000000000, 0, 5000000000000000000};
}

void TestChartFrame::roundTicks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, most);
    QFETCH(QList<qint64>, ticks);
    QCOMPARE(ChartFrame::roundTicks(low, high, most), ticks);
}

namespace {

ChartFrame histogram(const QStringList& legend)
{
    ChartFrame frame;
    frame.setCategories({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    frame.setValues(0, 162);
    frame.setTitles(QStringLiteral("Hits"), QStringLiteral("Games"));
    QList<ChartFrame::LegendEntry> entries;
    for (int i = 0; i < legend.size(); ++i)
        entries.append({legend[i], ChartFrame::seriesColor(i), ChartFrame::Mark(i % 3)});
    frame.setLegend(entries);
    return frame;
}

const QFont Font = ScreenFont::font(7.8, true);

}  // namespace

void TestChartFrame::categoriesTileThePlot()
{
    ChartFrame frame = histogram({QStringLiteral("Your games")});
    const QRect area(10, 20, 600, 340);
    frame.layout(area, Font);
    const QRectF plot = frame.plotArea();

    QVERIFY(QRectF(area).contains(plot));
    QCOMPARE(frame.slot(0).left(), plot.left());
    QCOMPARE(frame.slot(3).right(), plot.right());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(frame.slot(i).right(), frame.slot(i + 1).left());
    QCOMPARE(frame.slot(2).top(), plot.top());
    QCOMPARE(frame.slot(2).bottom(), plot.bottom());
}

void TestChartFrame::rangeAndValuesMapToThePlot()
{
    ChartFrame frame;
    frame.setRange(1, 1000);
    frame.setValues(-30, 900);
    frame.layout(QRect(0, 0, 640, 360), Font);
    const QRectF plot = frame.plotArea();
    const QList<qint64> ticks = frame.valueTicks();

    QVERIFY(ticks.first() <= -30 && ticks.contains(0) && ticks.last() >= 900);
    QCOMPARE(frame.valueY(double(ticks.first())), plot.bottom());
    QCOMPARE(frame.valueY(double(ticks.last())), plot.top());
    QVERIFY(frame.valueY(0) < plot.bottom() && frame.valueY(0) > plot.top());
    // Across, the range widened to round ticks: 0 at the left, 1000 at the right.
    QCOMPARE(frame.rangeX(0), plot.left());
    QCOMPARE(frame.rangeX(1000), plot.right());
    QCOMPARE(frame.rangeX(500), plot.center().x());
}

void TestChartFrame::aLongLegendTakesAnotherRow()
{
    const QStringList legend = {QStringLiteral("Your games"), QStringLiteral("Expected if every game was Classic Keno"),
                                QStringLiteral("Expected if every game was Keno Wild")};
    ChartFrame wide = histogram(legend);
    wide.layout(QRect(0, 0, 900, 400), Font);
    ChartFrame narrow = histogram(legend);
    narrow.layout(QRect(0, 0, 300, 400), Font);
    ChartFrame none = histogram({});
    none.layout(QRect(0, 0, 900, 400), Font);

    QVERIFY(none.plotArea().top() < wide.plotArea().top());
    QVERIFY(wide.plotArea().top() < narrow.plotArea().top());
    QCOMPARE(wide.plotArea().bottom(), narrow.plotArea().bottom());
}

void TestChartFrame::paintsWithinItsArea()
{
    ChartFrame frame = histogram({QStringLiteral("Your games"), QStringLiteral("Expected")});
    const QRect area(40, 30, 400, 300);
    frame.layout(area, Font);
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    frame.paint(painter);
    painter.end();

    bool yellow = false, outside = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (!area.contains(x, y))
                outside = outside || p != Qt::white;
            else
                yellow = yellow || p == QColor(255, 255, 0);
        }
    }
    QVERIFY(!outside);
    QVERIFY(yellow);  // the captions
    // The ground is black between the lines across, and the axis along the bottom is drawn at 0.
    const QList<qint64> ticks = frame.valueTicks();
    const int x = qRound(frame.plotArea().center().x());
    QCOMPARE(image.pixelColor(x, qRound(frame.valueY((ticks[1] + ticks[2]) / 2.0))), QColor(Qt::black));
    QCOMPARE(image.pixelColor(x, qRound(frame.valueY(double(ticks[1])))), QColor(64, 64, 64));
    QCOMPARE(image.pixelColor(x, qRound(frame.valueY(0))), QColor(128, 128, 128));
}

QTEST_MAIN(TestChartFrame)
#include "test_chart_frame.moc"
