// What every modal screen and box of the game does with its owner: it opens centred over it, the
// owner takes no focus while it is blocked, and Return presses only the control with the focus.

#include "widgets/MessageBoxes.h"
#include "widgets/ModalScreen.h"
#include "widgets/ModalStacking.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <optional>

namespace {

bool takesNoFocus(const QWidget& window)
{
    return window.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

// A modal screen of two buttons and a text box, as the game's screens are built.
class TwoButtons final : public ModalScreen
{
public:
    explicit TwoButtons(QWidget* owner)
        : ModalScreen(owner)
    {
        resize(300, 200);
        first = new QPushButton(QStringLiteral("First"), this);
        first->setGeometry(10, 10, 100, 30);
        second = new QPushButton(QStringLiteral("Second"), this);
        second->setGeometry(10, 50, 100, 30);
        text = new QLineEdit(this);
        text->setGeometry(10, 90, 100, 30);
        connect(first, &QPushButton::clicked, this, [this] { ++firstPressed; });
        connect(second, &QPushButton::clicked, this, [this] { ++secondPressed; });
    }

    QPushButton* first;
    QPushButton* second;
    QLineEdit* text;
    int firstPressed = 0;
    int secondPressed = 0;
};

}  // namespace

class TestModalScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;

private slots:
    void initTestCase() { ModalStacking::keepModalsOnTop(); }

    void init()
    {
        owner = std::make_unique<QWidget>();
        owner->setGeometry(137, 91, 500, 360);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    }
    void cleanup() { owner.reset(); }

    // Every box opens centred over its owner, whatever the window system knows of the owner yet.
    void aBoxOpensCentredOverItsOwner_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("OK box") << false;
        QTest::newRow("Yes/No box") << true;
    }
    void aBoxOpensCentredOverItsOwner()
    {
        QFETCH(bool, question);
        WindowMessageBoxes boxes;
        const QString text = QStringLiteral(" Your Loan Has Been Approved For $20.00\r\rA second line");
        if (question)
            boxes.ask(owner.get(), QStringLiteral("Title"), text, [](bool) {});
        else
            boxes.inform(owner.get(), QStringLiteral("Title"), text, {});
        QPointer<QMessageBox> box = owner->findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        QVERIFY((box->geometry().center() - owner->geometry().center()).manhattanLength() <= 1);
        box->done(0);
    }

    // A question throws something away on Yes: Return and Escape answer No.
    void aQuestionKeepsWhatItWouldThrowAway_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void aQuestionKeepsWhatItWouldThrowAway()
    {
        QFETCH(int, key);
        WindowMessageBoxes boxes;
        std::optional<bool> answer;
        boxes.ask(owner.get(), QStringLiteral("The Record Was Not Saved"), QStringLiteral("Quit without saving it?"),
                  [&answer](bool yes) { answer = yes; });
        QPointer<QMessageBox> box = owner->findChild<QMessageBox*>();
        QVERIFY(box);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box.data(), Qt::Key(key));
        QCOMPARE(answer, std::optional<bool>(false));
    }

    // A box whose news no longer holds goes; one closed already is left alone.
    void aWithdrawnBoxGoes()
    {
        WindowMessageBoxes boxes;
        bool closed = false;
        const MessageBoxes::Box shown = boxes.inform(owner.get(), QStringLiteral("The Record Was Not Saved"),
                                                     QStringLiteral("Text"), [&closed] { closed = true; });
        QPointer<QMessageBox> box = owner->findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        boxes.withdraw(shown);
        QVERIFY(closed);
        QVERIFY(!box || !box->isVisible());
        boxes.withdraw(shown);
    }

    // While a modal screen is up its owner accepts no focus, so a click on it cannot take the
    // keyboard away; a screen over the modal screen blocks both, and they take the focus again
    // as each closes.
    void aBlockedOwnerTakesNoFocus()
    {
        QVERIFY(!takesNoFocus(*owner));
        QPointer<TwoButtons> screen = new TwoButtons(owner.get());
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->open();
        QVERIFY(takesNoFocus(*owner));
        QVERIFY(!takesNoFocus(*screen));

        WindowMessageBoxes boxes;
        boxes.inform(screen, QStringLiteral("Over the screen"), QStringLiteral("Text"), {});
        QPointer<QMessageBox> box = screen->findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(takesNoFocus(*screen));
        QVERIFY(takesNoFocus(*owner));
        box->done(0);
        QVERIFY(!takesNoFocus(*screen));
        QVERIFY(takesNoFocus(*owner));

        screen->close();
        QVERIFY(!takesNoFocus(*owner));
        owner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(owner.get()));
    }

    // Return presses the focused button; on a control that has no use for it, nothing, where a
    // dialog would press its default button.
    void returnPressesOnlyTheFocusedButton()
    {
        auto* screen = new TwoButtons(owner.get());
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->open();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        screen->second->setFocus();
        QTest::keyClick(screen->second, Qt::Key_Return);
        QCOMPARE(screen->secondPressed, 1);
        screen->text->setFocus();
        QTest::keyClick(screen->text, Qt::Key_Return);
        QTest::keyClick(screen->text, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(screen->firstPressed, 0);
        QCOMPARE(screen->secondPressed, 1);
        screen->close();
    }
};

QTEST_MAIN(TestModalScreens)
#include "test_modal_screens.moc"
