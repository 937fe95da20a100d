#include "widgets/Caption.h"

#include <QtTest>

namespace {

void colour(QLabel& label, QColor c)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, c);
    label.setPalette(palette);
}

// What a caption that has never been painted shows for this text and colour.
QImage freshLook(const QString& text, QColor c)
{
    Caption fresh(text, nullptr);
    fresh.resize(160, 24);
    colour(fresh, c);
    return fresh.grab().toImage();
}

}  // namespace

class TestCaption : public QObject
{
    Q_OBJECT

private slots:
    void aBlinkingCaptionKeepsBothColoursAndShowsTheRightOne()
    {
        Caption caption(QStringLiteral("YOU WIN 40"), nullptr);
        caption.resize(160, 24);
        const QColor colours[] = {Qt::black, Qt::blue, Qt::black, Qt::blue, Qt::black};
        for (const QColor c : colours) {
            colour(caption, c);
            QCOMPARE(caption.grab().toImage(), freshLook(caption.text(), c));
        }
        QCOMPARE(caption.keptPictures(), 2);

        // New words end the blink: the kept colours must not show them, nor stay held.
        caption.setText(QStringLiteral("YOU WIN 80"));
        QCOMPARE(caption.grab().toImage(), freshLook(caption.text(), Qt::black));
        QCOMPARE(caption.keptPictures(), 0);
    }

    void aCaptionThatDoesNotBlinkKeepsNoPicture_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("painted again as it was") << QStringList{"CREDITS", "CREDITS", "CREDITS"};
        QTest::newRow("counting up") << QStringList{"1", "2", "3", "4"};
    }

    void aCaptionThatDoesNotBlinkKeepsNoPicture()
    {
        QFETCH(QStringList, texts);
        Caption caption(texts.first(), nullptr);
        caption.resize(160, 24);
        for (const QString& text : texts) {
            caption.setText(text);
            QCOMPARE(caption.grab().toImage(), freshLook(text, caption.palette().color(QPalette::WindowText)));
        }
        QCOMPARE(caption.keptPictures(), 0);
    }
};

QTEST_MAIN(TestCaption)
#include "test_caption.moc"
