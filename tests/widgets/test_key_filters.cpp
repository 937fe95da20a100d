#include "widgets/KeyFilters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestKeyFilters : public QObject
{
    Q_OBJECT
private slots:
    void digitsOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "1024" << "1024";
        QTest::newRow("letters and signs are swallowed") << "1a-2.b3 " << "123";
    }
    void digitsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QWidget form;
        auto* box = new QLineEdit(&form);
        auto* next = new QPushButton(QStringLiteral("Next"), &form);
        KeyFilters::DigitsOnly(box, next);
        form.show();
        box->setFocus();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), kept);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), kept.chopped(1));
    }

    void enterMovesTheFocusWithoutTyping_data()
    {
        QTest::addColumn<bool>("digitsOnly");
        QTest::newRow("EnterToNext") << false;
        QTest::newRow("DigitsOnly") << true;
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
        digitsOnly ? KeyFilters::DigitsOnly(box, next) : KeyFilters::EnterToNext(box, next);
        form.show();
        QApplication::setActiveWindow(&form);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QVERIFY(!pressed);
    }

    void aPasteOfLettersIsRefused()
    {
        QLineEdit box;
        KeyFilters::DigitsOnly(&box, nullptr);
        box.setText(QStringLiteral("5"));
        box.end(false);
        QApplication::clipboard()->setText(QStringLiteral("12ab"));
        box.paste();
        QCOMPARE(box.text(), QStringLiteral("5"));
        QApplication::clipboard()->setText(QStringLiteral("12"));
        box.paste();
        QCOMPARE(box.text(), QStringLiteral("512"));
    }
};

QTEST_MAIN(TestKeyFilters)
#include "test_key_filters.moc"
