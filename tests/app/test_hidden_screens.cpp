#include "app/HiddenScreens.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

// Counts the paints a widget gets.
class Counted : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QSize keptPicture(const QWidget& window) { return window.backingStore() ? window.backingStore()->size() : QSize(); }

}  // namespace

class TestHiddenScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { HiddenScreens::letGoOfTheirPictures(); }

    // A window the program hides lets its picture go, and is painted whole when it shows again.
    void hiddenWindowLetsGoAndIsPaintedAgain()
    {
        Counted window;
        window.setFixedSize(320, 200);
        auto* label = new QLabel(QStringLiteral("1. Select a Player"), &window);
        label->move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paints > 0);
        QCOMPARE(keptPicture(window), window.size());

        window.hide();
        QVERIFY(keptPicture(window).isEmpty());

        window.paints = 0;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paints > 0);
        QCOMPARE(keptPicture(window), window.size());
        QVERIFY(!window.grab().isNull());
    }

    // Only windows: a control hidden inside a shown window leaves the window's picture alone,
    // and a window that is shown keeps its own while another one hides.
    void onlyHiddenWindowsLetGo()
    {
        QWidget first;
        first.setFixedSize(200, 100);
        auto* child = new QWidget(&first);
        child->setGeometry(0, 0, 50, 50);
        QWidget second;
        second.setFixedSize(100, 100);
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTRY_COMPARE(keptPicture(first), first.size());
        QTRY_COMPARE(keptPicture(second), second.size());

        child->hide();
        QCOMPARE(keptPicture(first), first.size());
        second.hide();
        QVERIFY(keptPicture(second).isEmpty());
        QCOMPARE(keptPicture(first), first.size());
    }
};

QTEST_MAIN(TestHiddenScreens)
#include "test_hidden_screens.moc"
