#include "resources/Cursors.h"
#include "resources/PicturePainter.h"
#include "resources/Pictures.h"

#include <QtTest>

#include <functional>

namespace {

using Kind = std::function<bool(QColor)>;

bool blue(QColor c) { return c.blue() > 120 && c.red() < 100 && c.green() < 140; }
bool red(QColor c) { return c.red() > 120 && c.green() < 80 && c.blue() < 80; }
bool yellow(QColor c) { return c.red() > 180 && c.green() > 150 && c.blue() < 150; }
bool white(QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; }
bool black(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }

QImage imageOf(const QString& id, qreal dpr = 1.0)
{
    return Pictures::pixmap(id, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How many of the pixels in area (all of them when area is empty) are of the kind.
int count(const QImage& image, const Kind& kind, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += kind(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

double share(const QImage& image, const Kind& kind)
{
    return double(count(image, kind)) / (image.width() * image.height());
}

}  // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void designedSize_data();
    void designedSize();
    void unknownIdsHaveNoPicture_data();
    void unknownIdsHaveNoPicture();
    void mainColour_data();
    void mainColour();
    void discColours_data();
    void discColours();
    void letteringColour_data();
    void letteringColour();
    void arrowsPointTheirWay();
    void variantsDiffer_data();
    void variantsDiffer();
    void highDensityKeepsLogicalSize_data();
    void highDensityKeepsLogicalSize();
    void letteringFillsItsBox_data();
    void letteringFillsItsBox();
    void picturesAreCached();
    void aPictureGivenUpIsPaintedAgainAlike();
    void handCursor();
};

void TestPictures::designedSize_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    const QSize tile(40, 40), plate(143, 72), arrow(36, 36);
    for (const char* id : {"1", "40", "80", "101", "180", "200", "HIT", "WILD1", "WILD2"})
        QTest::newRow(id) << QString::fromLatin1(id) << tile;
    for (const char* word : {"EX", "ST", "NE", "ED", "AU", "PL"})
        for (const char* look : {"1", "2"}) {
            const QString id = QString::fromLatin1(word) + QString::fromLatin1(look);
            QTest::newRow(qPrintable(id)) << id << plate;
        }
    QTest::newRow("HELP") << "HELP" << QSize(72, 33);
    QTest::newRow("HELP2") << "HELP2" << QSize(72, 33);
    QTest::newRow("CLASSIC") << "CLASSIC" << QSize(217, 68);
    QTest::newRow("CLASSICBOT") << "CLASSICBOT" << QSize(217, 68);
    QTest::newRow("WILD") << "WILD" << QSize(217, 72);
    QTest::newRow("WILDBOT") << "WILDBOT" << QSize(217, 72);
    for (const char* id : {"UP", "UP2", "DOWN", "DOWN2", "MIDDLE"})
        QTest::newRow(id) << QString::fromLatin1(id) << arrow;
    QTest::newRow("ICON") << "ICON" << QSize(64, 64);
    for (const char* id : {"SPEAKER", "SPEAKER2", "MUTED", "MUTED2"})
        QTest::newRow(id) << QString::fromLatin1(id) << QSize(26, 26);
}

void TestPictures::designedSize()
{
    QFETCH(QString, id);
    QFETCH(QSize, size);
    QCOMPARE(Pictures::size(id), size);
    const QPixmap picture = Pictures::pixmap(id);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
}

void TestPictures::unknownIdsHaveNoPicture_data()
{
    QTest::addColumn<QString>("id");
    for (const char* id : {"0", "81", "100", "181", "199", "201", "-1", "01", "+5", " 1", "EX3", "FOO", ""})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void TestPictures::unknownIdsHaveNoPicture()
{
    QFETCH(QString, id);
    QVERIFY(Pictures::pixmap(id).isNull());
    QVERIFY(Pictures::pixmap(id, 2.0).isNull());
    QVERIFY(Pictures::size(id).isEmpty());
}

void TestPictures::mainColour_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("least");
    QTest::newRow("1 blue") << "1" << Kind(blue) << 0.5;
    QTest::newRow("80 blue") << "80" << Kind(blue) << 0.5;
    QTest::newRow("101 red") << "101" << Kind(red) << 0.5;
    QTest::newRow("180 red") << "180" << Kind(red) << 0.5;
    QTest::newRow("1 has white digits") << "1" << Kind(white) << 0.02;
    QTest::newRow("180 has white digits") << "180" << Kind(white) << 0.05;
    QTest::newRow("200 yellow X") << "200" << Kind(yellow) << 0.15;
    QTest::newRow("HIT red tile") << "HIT" << Kind(red) << 0.2;
    QTest::newRow("EX1 yellow") << "EX1" << Kind(yellow) << 0.6;
    QTest::newRow("PL2 yellow") << "PL2" << Kind(yellow) << 0.6;
    QTest::newRow("CLASSIC yellow") << "CLASSIC" << Kind(yellow) << 0.6;
    QTest::newRow("WILDBOT yellow") << "WILDBOT" << Kind(yellow) << 0.6;
    QTest::newRow("HELP yellow") << "HELP" << Kind(yellow) << 0.5;
    QTest::newRow("MIDDLE yellow") << "MIDDLE" << Kind(yellow) << 0.6;
    QTest::newRow("ICON blue") << "ICON" << Kind(blue) << 0.25;
    QTest::newRow("SPEAKER yellow") << "SPEAKER" << Kind(yellow) << 0.5;
    QTest::newRow("MUTED yellow") << "MUTED" << Kind(yellow) << 0.5;
    QTest::newRow("MUTED struck through in red") << "MUTED2" << Kind(red) << 0.03;
}

void TestPictures::mainColour()
{
    QFETCH(QString, id);
    QFETCH(Kind, kind);
    QFETCH(double, least);
    const double found = share(imageOf(id), kind);
    QVERIFY2(found >= least, qPrintable(QStringLiteral("share %1").arg(found)));
}

void TestPictures::discColours_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Kind>("disc");
    QTest::addColumn<Kind>("letters");
    QTest::newRow("HIT") << "HIT" << Kind(white) << Kind(black);
    QTest::newRow("WILD1") << "WILD1" << Kind(yellow) << Kind(blue);
    QTest::newRow("WILD2") << "WILD2" << Kind(white) << Kind(blue);
}

void TestPictures::discColours()
{
    QFETCH(QString, id);
    QFETCH(Kind, disc);
    QFETCH(Kind, letters);
    const QImage image = imageOf(id);
    // Above and below the lettering the disc shows; the corners are the red tile's.
    QVERIFY(disc(image.pixelColor(20, 9)));
    QVERIFY(disc(image.pixelColor(20, 31)));
    QVERIFY(red(image.pixelColor(5, 5)));
    QVERIFY(count(image, letters, QRect(8, 13, 24, 14)) >= 15);
}

void TestPictures::letteringColour_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("redLetters");
    QTest::newRow("HELP") << "HELP" << false;
    QTest::newRow("HELP2") << "HELP2" << true;
    QTest::newRow("EX1") << "EX1" << false;
    QTest::newRow("ST2") << "ST2" << false;
    QTest::newRow("CLASSIC") << "CLASSIC" << false;
    QTest::newRow("WILDBOT") << "WILDBOT" << false;
}

void TestPictures::letteringColour()
{
    QFETCH(QString, id);
    QFETCH(bool, redLetters);
    const QImage image = imageOf(id);
    const int blackInk = count(image, black);
    const int redInk = count(image, red);
    QVERIFY(std::max(blackInk, redInk) >= 40);
    QCOMPARE(redInk > blackInk, redLetters);
    QCOMPARE(std::min(blackInk, redInk), 0);
}

void TestPictures::arrowsPointTheirWay()
{
    // An arrow-head is widest at its base: most of its ink lies on the side away from the tip.
    const QRect top(0, 0, 36, 18), bottom(0, 18, 36, 18);
    for (const auto& [id, kind, up] : {std::tuple{"UP", Kind(black), true}, std::tuple{"UP2", Kind(red), true},
                                       std::tuple{"DOWN", Kind(black), false}, std::tuple{"DOWN2", Kind(red), false}}) {
        const QImage image = imageOf(QString::fromLatin1(id));
        const int above = count(image, kind, top), below = count(image, kind, bottom);
        QVERIFY2(above + below >= 60, id);
        QVERIFY2(up ? below > above : above > below, id);
    }
    QCOMPARE(count(imageOf("MIDDLE"), black, QRect(6, 6, 24, 24)), 0);
}

void TestPictures::variantsDiffer_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const std::pair<const char*, const char*> pairs[] = {
        {"1", "2"},          {"12", "21"},       {"1", "101"},
        {"101", "102"},      {"WILD1", "WILD2"}, {"EX1", "EX2"},
        {"EX1", "ST1"},      {"AU2", "PL2"},     {"CLASSIC", "CLASSICBOT"},
        {"WILD", "WILDBOT"}, {"HELP", "HELP2"},  {"UP", "UP2"},
        {"DOWN", "DOWN2"},
    };
    for (const auto& [first, second] : pairs)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(first, second))) << first << second;
}

void TestPictures::variantsDiffer()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(imageOf(first) != imageOf(second));
}

void TestPictures::highDensityKeepsLogicalSize_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("1") << "1" << Kind(blue);
    QTest::newRow("101") << "101" << Kind(red);
    QTest::newRow("PL1") << "PL1" << Kind(yellow);
}

void TestPictures::highDensityKeepsLogicalSize()
{
    QFETCH(QString, id);
    QFETCH(Kind, kind);
    const QPixmap sharp = Pictures::pixmap(id, 2.0);
    QCOMPARE(sharp.size(), Pictures::size(id) * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(Pictures::size(id)));
    // The same picture, drawn finer: the colours keep their shares.
    QVERIFY(std::abs(share(imageOf(id, 2.0), kind) - share(imageOf(id), kind)) < 0.05);
}

// The lettering of a picture is as large as fits its box: its ink stays inside, and two pixels more
// would not. The plaques, the HELP plate, a tile and the icon.
void TestPictures::letteringFillsItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<int>("maxPixels");
    QTest::addColumn<int>("stretch");
    QTest::newRow("plaque") << "CLASSIC KENO" << QSizeF(175.3, 32.7) << 54 << 100;
    QTest::newRow("HELP") << "HELP" << QSizeF(54.3, 14.4) << 24 << 100;
    QTest::newRow("tile") << "80" << QSizeF(27, 20) << 24 << 100;
    QTest::newRow("icon") << "80" << QSizeF(24, 18) << 22 << 100;
    QTest::newRow("capped by its size") << "1" << QSizeF(300, 300) << 16 << 100;
    // The disc's long words, narrowed to stay legible.
    QTest::newRow("narrowed") << "TREFFER" << QSizeF(27, 13) << 16 << 65;
    QTest::newRow("narrowed, accented") << "Comodín" << QSizeF(27, 13) << 16 << 65;
}

void TestPictures::letteringFillsItsBox()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    QFETCH(int, maxPixels);
    QFETCH(int, stretch);
    const auto fits = [&](const QFont& font) {
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        return ink.width() <= box.width() && ink.height() <= box.height();
    };
    const QFont fitted = PicturePainter::fittedFont(text, box, maxPixels, stretch);
    QVERIFY(fitted.pixelSize() <= maxPixels);
    // Narrowed letters stand taller in the same box.
    if (stretch < 100)
        QVERIFY(fitted.pixelSize() > PicturePainter::fittedFont(text, box, maxPixels).pixelSize());
    QVERIFY(fits(fitted));
    if (fitted.pixelSize() + 2 <= maxPixels) {
        QFont larger = fitted;
        larger.setPixelSize(fitted.pixelSize() + 2);
        QVERIFY(!fits(larger));
    }
    // Asked again, the same size.
    QCOMPARE(PicturePainter::fittedFont(text, box, maxPixels, stretch).pixelSize(), fitted.pixelSize());
}

void TestPictures::picturesAreCached()
{
    QCOMPARE(Pictures::pixmap("7").cacheKey(), Pictures::pixmap("7").cacheKey());
    QVERIFY(Pictures::pixmap("7", 2.0).cacheKey() != Pictures::pixmap("7").cacheKey());
}

void TestPictures::aPictureGivenUpIsPaintedAgainAlike()
{
    const QPixmap first = Pictures::pixmap("7");
    const QImage firstLook = first.toImage();
    // Every tile in both faces and every button in both looks: far more than is kept.
    for (int n = 1; n <= 180; ++n)
        Pictures::pixmap(QString::number(n));
    for (const char* button : {"EX", "ST", "NE", "ED", "AU", "PL"}) {
        Pictures::pixmap(QLatin1String(button) + u'1');
        Pictures::pixmap(QLatin1String(button) + u'2');
    }
    const QPixmap again = Pictures::pixmap("7");
    QVERIFY2(again.cacheKey() != first.cacheKey(), "the pictures shown since were all kept");
    QCOMPARE(again.toImage(), firstLook);
}

void TestPictures::handCursor()
{
    const QCursor hand = Cursors::hand();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.hotSpot(), QPoint(6, 0));
    const QImage image = hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    // The hot spot is the black tip of the index finger, the finger is white, the corners clear.
    QCOMPARE(image.pixelColor(6, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(6, 6), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(31, 31).alpha(), 0);
    QVERIFY(count(image, white) > 200);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
