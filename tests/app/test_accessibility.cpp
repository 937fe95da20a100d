#include "CardControls.h"
#include "TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "game/frmCard.h"
#include "widgets/PictureBox.h"
#include "players/frmPlayer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

QString nameOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Access keys go to the application's active window. A dialog counts as active in the window
// system as soon as its owner has the focus, before its own activation has come through, so
// waiting for the window system alone could send the key to the owner.
bool madeActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 20000);
}

}  // namespace

// A screen reader can follow a game, and the access keys work from the keyboard.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void tilesSayTheirState()
    {
        TestProgram program;
        frmCard card(program.state);
        card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Keno Wild")));
        card.round().setCredits(100);
        QCOMPARE(nameOf(tile(card, 17)), QStringLiteral("Number 17"));
        card.round().toggle(17);
        card.round().toggle(18);
        QCOMPARE(nameOf(tile(card, 17)), QStringLiteral("Number 17, picked"));
        QList<int> balls = {17, 41};
        for (int b = 42; balls.size() < 19; ++b)
            balls << b;
        balls << 70;
        program.random.scriptBalls(balls);
        card.round().press(Round::Play);
        QCOMPARE(nameOf(tile(card, 17)), QStringLiteral("Number 17, hit"));
        QCOMPARE(nameOf(tile(card, 41)), QStringLiteral("Number 41, drawn"));
        QCOMPARE(nameOf(tile(card, 70)), QStringLiteral("Number 70, wild ball"));
        card.round().press(Round::New);
        QCOMPARE(nameOf(tile(card, 17)), QStringLiteral("Number 17"));
        QCOMPARE(nameOf(actionButton(card, Round::Play)), QStringLiteral("Play"));
        QCOMPARE(nameOf(picture(card, indexed("Image2", 0))), QStringLiteral("Raise the bet"));
    }

    void picturesArePressableButtons()
    {
        TestProgram program;
        frmCard card(program.state);
        card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
        QAccessibleInterface* five = QAccessible::queryAccessibleInterface(tile(card, 5));
        QVERIFY(five);
        QCOMPARE(five->role(), QAccessible::Button);
        QAccessibleActionInterface* actions = five->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(card.round().card().NumberStates[5], CardState::Picked);
        card.round().toggle(6);
        card.round().press(Round::Play);  // the draw locks the card
        QVERIFY(card.round().isLocked());
        QVERIFY(five->actionInterface()->actionNames().isEmpty());
    }

    void accessKeysWorkOnTheStartScreen()
    {
        TestProgram program;
        std::unique_ptr<frmStart> start = startUp(program.state);
        QVERIFY(madeActive(start.get()));
        QTest::keyClick(start.get(), Qt::Key_S, Qt::AltModifier);
        // An access key presses its button as a click does, after the button's short press look.
        QTRY_VERIFY(shownWindow<frmPlayer>());
        frmPlayer* players = shownWindow<frmPlayer>();
        QVERIFY(madeActive(players));
        QTest::keyClick(players, Qt::Key_E, Qt::AltModifier);
        // Generous: on a loaded machine the press look's timer may come late.
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindow<frmPlayer>(), 20000);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
