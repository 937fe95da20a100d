#include "widgets/KeyFilters.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

int beeps = 0;

// Records the keys that reach the box past the key filter installed after it.
class KeysReaching final : public QObject
{
public:
    explicit KeysReaching(QObject* box) { box->installEventFilter(this); }
    QString typed;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            typed += static_cast<QKeyEvent*>(event)->text();
        return false;
    }
};

}  // namespace

// The offscreen platform makes no sound: this program's own beep, which the linker prefers over the
// toolkit's, counts the beeps instead.
void QApplication::beep() { ++beeps; }

class TestKeyFilters : public QObject
{
    Q_OBJECT
private slots:
    void digitsOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeped");
        QTest::newRow("digits") << "1024"
                                << "1024" << 0;
        QTest::newRow("letters and signs are swallowed") << "1a-2.b3 "
                                                         << "123" << 5;
    }
    void digitsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, beeped);
        QWidget form;
        auto* box = new QLineEdit(&form);
        auto* next = new QPushButton(QStringLiteral("Next"), &form);
        // Filters run last installed first: this one sees only what the key filter lets through,
        // so a swallowed key is told from one the box's validator refuses.
        KeysReaching reaching(box);
        KeyFilters::digitsOnly(box, next);
        form.show();
        box->setFocus();
        beeps = 0;
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), kept);
        QCOMPARE(reaching.typed, kept);
        QCOMPARE(beeps, beeped);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), kept.chopped(1));
    }

    void enterMovesTheFocusWithoutTyping_data()
    {
        QTest::addColumn<bool>("digitsOnly");
        QTest::newRow("enterToNext") << false;
        QTest::newRow("digitsOnly") << true;
    }
    void enterMovesTheFocusWithoutTyping()
    {
        QFETCH(bool, digitsOnly);
        QWidget form;
        auto* box = new QLineEdit(&form);
        auto* next = new QPushButton(QStringLiteral("Next"), &form);
        bool pressed = false;
        connect(next, &QPushButton::clicked, [&pressed] { pressed = true; });
        connect(box, &QLineEdit::returnPressed, [&pressed] { pressed = true; });
        digitsOnly ? KeyFilters::digitsOnly(box, next) : KeyFilters::enterToNext(box, next);
        form.show();
        QApplication::setActiveWindow(&form);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QVERIFY(!pressed);
    }

    void aPasteIsTakenOnlyWhenItIsAllDigits_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits") << QStringLiteral("12") << QStringLiteral("512");
        QTest::newRow("digits and letters") << QStringLiteral("12ab") << QStringLiteral("5");
        QTest::newRow("a sign") << QStringLiteral("-1") << QStringLiteral("5");
        QTest::newRow("digits of another script") << QStringLiteral("\u0661\u0662") << QStringLiteral("5");
    }

    void aPasteIsTakenOnlyWhenItIsAllDigits()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QLineEdit box;
        KeyFilters::digitsOnly(&box, nullptr);
        box.setText(QStringLiteral("5"));
        box.end(false);
        QApplication::clipboard()->setText(pasted);
        box.paste();
        QCOMPARE(box.text(), expected);
    }
};

QTEST_MAIN(TestKeyFilters)
#include "test_key_filters.moc"
