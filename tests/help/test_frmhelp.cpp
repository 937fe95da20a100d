#include "ScreenControls.h"
#include "TestFiles.h"
#include "help/HelpTopic.h"
#include "help/frmhelp.h"

#include "TestSeams.h"

#include "system/Units.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

const char* const TopicFiles[] = {"set1.rtf",  "setpl.rtf", "setmo.rtf", "setsp.rtf",   "setbet.rtf", "setnum.rtf",
                                  "setst.rtf", "setnc.rtf", "setec.rtf", "setauto.rtf", "setgo.rtf",  "seta.rtf"};


QTextEdit* page(const frmhelp* viewer) { return control<QTextEdit>(*viewer, QStringLiteral("rtb")); }

QString shown(const frmhelp* viewer) { return page(viewer)->document()->toPlainText(); }

void deleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class frmhelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensModalOverItsOwnerOnTheOpeningTopic();
    void formLooksAsDesigned();
    void topicButtons_data();
    void topicButtons();
    void exitClosesAndReopeningStartsAfresh();
    void windowCloseActsAsExit_data();
    void windowCloseActsAsExit();
    void theKeyboardReadsThePage();
    void missingOrUnreadableTopic_data();
    void missingOrUnreadableTopic();

private:
    std::unique_ptr<TestProgram> m_program;
    std::unique_ptr<QWidget> m_owner;
};

void frmhelpTest::init()
{
    m_program = std::make_unique<TestProgram>();
    for (const char* name : TopicFiles) {
        writeFile(m_program->file(QString::fromLatin1(name)),
                  QByteArray(R"({\rtf1\ansi {\b Topic} )") + name + "\\par}");
    }
    m_owner = std::make_unique<QWidget>();
    m_owner->setGeometry(200, 150, 640, 480);
    m_owner->show();
}

void frmhelpTest::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmhelp*>(w))
            delete w;
    }
    m_owner.reset();
    m_program.reset();
}

void frmhelpTest::opensModalOverItsOwnerOnTheOpeningTopic()
{
    // Whichever screen opens it, the viewer is the same; only its owner differs.
    QWidget other;
    other.setGeometry(500, 300, 300, 200);
    other.show();
    for (QWidget* owner : {m_owner.get(), &other}) {
        QPointer<frmhelp> viewer = frmhelp::open(owner);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->parentWidget(), owner);
        QVERIFY(viewer->isModal());
        QCOMPARE(QApplication::activeModalWidget(), viewer.data());
        QVERIFY(viewer->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(viewer->geometry().center(), owner->geometry().center());
        QCOMPARE(viewer->topic(), QStringLiteral("set1.rtf"));
        QCOMPARE(shown(viewer), QStringLiteral("Topic set1.rtf"));
        control<QPushButton>(*viewer, "cmdExit")->click();
        deleteClosed();
        QVERIFY(viewer.isNull());
    }

    // A screen may also build the viewer itself and open it its own way: centred all the same.
    frmhelp built(&other);
    built.QDialog::open();
    QCOMPARE(built.geometry().center(), other.geometry().center());
    QCOMPARE(built.topic(), QStringLiteral("set1.rtf"));
}

void frmhelpTest::formLooksAsDesigned()
{
    frmhelp* viewer = frmhelp::open(m_owner.get());
    QCOMPARE(viewer->size(), QSize(Units::px(7572), Units::px(4848)));
    QCOMPARE(viewer->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(viewer->windowTitle().isEmpty());
    QVERIFY(!(viewer->windowFlags() & Qt::WindowTitleHint));
    QVERIFY(!(viewer->windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(viewer->cursor().shape(), Qt::BitmapCursor);

    QCOMPARE(viewer->findChild<QTextEdit*>(), control<QTextEdit>(*viewer, "rtb"));
    QCOMPARE(page(viewer)->geometry(), Units::rect(96, 48, 7380, 3876));
    QVERIFY(page(viewer)->isReadOnly());
    QCOMPARE(page(viewer)->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(page(viewer)->palette().color(QPalette::Base), QColor(Qt::white));

    const QPushButton* exit = control<QPushButton>(*viewer, "cmdExit");
    QCOMPARE(exit->text(), QStringLiteral("&Exit"));
    QCOMPARE(exit->geometry(), Units::rect(6432, 4236, 1020, 384));
    QCOMPARE(exit->font().pixelSize(), Units::fontPixels(10.2));
    QCOMPARE(exit->font().family(), QStringLiteral("Comic Sans MS"));
}

void frmhelpTest::topicButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("Players") << "cmdPlayers"
                             << "&Players"
                             << "setpl.rtf" << 144 << 4008;
    QTest::newRow("Money") << "cmdMoney"
                           << "&Money"
                           << "setmo.rtf" << 1164 << 4008;
    QTest::newRow("Speed") << "cmdSpeed"
                           << "&Speed"
                           << "setsp.rtf" << 2184 << 4008;
    QTest::newRow("Bet") << "cmdBet"
                         << "&Bet"
                         << "setbet.rtf" << 3204 << 4008;
    QTest::newRow("Games") << "cmdNumbers"
                           << "The &Games"
                           << "setnum.rtf" << 4224 << 4008;
    QTest::newRow("Stats") << "cmdStats"
                           << "S&tats"
                           << "setst.rtf" << 5244 << 4008;
    QTest::newRow("New Card") << "cmdNewCard"
                              << "New &Card"
                              << "setnc.rtf" << 144 << 4392;
    QTest::newRow("Edit Card") << "cmdEdit"
                               << "E&dit Card"
                               << "setec.rtf" << 1164 << 4392;
    QTest::newRow("Auto Play") << "cmdAutoPlay"
                               << "&Auto Play"
                               << "setauto.rtf" << 2184 << 4392;
    QTest::newRow("Overview") << "cmdOV"
                              << "&Overview"
                              << "setgo.rtf" << 3204 << 4392;
    QTest::newRow("About") << "cmdAbout"
                           << "Ab&out"
                           << "seta.rtf" << 4224 << 4392;
}

void frmhelpTest::topicButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QFETCH(int, left);
    QFETCH(int, top);

    frmhelp* viewer = frmhelp::open(m_owner.get());
    auto* button = viewer->findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), Units::rect(left, top, 1020, 384));
    QCOMPARE(button->font().pixelSize(), Units::fontPixels(9));
    QCOMPARE(button->font().family(), QStringLiteral("Comic Sans MS"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(viewer->topic(), file);
    QCOMPARE(shown(viewer), "Topic " + file);  // replaced, not added to
    QVERIFY(viewer->isVisible());
}

void frmhelpTest::exitClosesAndReopeningStartsAfresh()
{
    QPointer<frmhelp> viewer = frmhelp::open(m_owner.get());
    QTest::mouseClick(control<QPushButton>(*viewer, "cmdBet"), Qt::LeftButton);
    QCOMPARE(viewer->topic(), QStringLiteral("setbet.rtf"));
    QTest::mouseClick(control<QPushButton>(*viewer, "cmdExit"), Qt::LeftButton);
    QVERIFY(!viewer || !viewer->isVisible());
    deleteClosed();
    QVERIFY(viewer.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QPointer<frmhelp> again = frmhelp::open(m_owner.get());
    QCOMPARE(again->topic(), QStringLiteral("set1.rtf"));
    QCOMPARE(shown(again), QStringLiteral("Topic set1.rtf"));
}

void frmhelpTest::windowCloseActsAsExit_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("window closed") << false;
    QTest::newRow("Escape") << true;
}

void frmhelpTest::windowCloseActsAsExit()
{
    QFETCH(bool, byEscape);
    QPointer<frmhelp> viewer = frmhelp::open(m_owner.get());
    if (byEscape)
        QTest::keyClick(page(viewer), Qt::Key_Escape);
    else
        QVERIFY(viewer->close());
    deleteClosed();
    QVERIFY(viewer.isNull());
}

// The page has the keyboard when the viewer opens, wears a yellow frame for it, and scrolls with
// the keys; Return there presses no topic button.
void frmhelpTest::theKeyboardReadsThePage()
{
    QByteArray lines = "{\\rtf1\\ansi ";
    for (int i = 0; i < 200; ++i)
        lines += "Line " + QByteArray::number(i) + "\\par ";
    writeFile(m_program->file(QStringLiteral("set1.rtf")), lines + "}");
    QPointer<frmhelp> viewer = frmhelp::open(m_owner.get());
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(QApplication::focusWidget(), page(viewer));
    const QImage focused = page(viewer)->grab().toImage();
    QCOMPARE(focused.pixelColor(0, focused.height() / 2), QColor(Qt::yellow));
    QTest::keyClick(page(viewer), Qt::Key_PageDown);
    QVERIFY(page(viewer)->verticalScrollBar()->value() > 0);
    QTest::keyClick(page(viewer), Qt::Key_Return);
    QCOMPARE(viewer->topic(), QStringLiteral("set1.rtf"));
    QVERIFY(viewer->isVisible());
    control<QPushButton>(*viewer, "cmdExit")->setFocus();
    const QImage left = page(viewer)->grab().toImage();
    QVERIFY(left.pixelColor(0, left.height() / 2) != QColor(Qt::yellow));
}

void frmhelpTest::missingOrUnreadableTopic_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("line");

    QTest::newRow("opening topic missing") << "set1.rtf"
                                           << "" << false << QByteArray() << "The help topic set1.rtf is missing.";
    QTest::newRow("topic missing") << "setpl.rtf"
                                   << "cmdPlayers" << false << QByteArray() << "The help topic setpl.rtf is missing.";
    QTest::newRow("empty file") << "setmo.rtf"
                                << "cmdMoney" << true << QByteArray() << "The help topic setmo.rtf cannot be read.";
    QTest::newRow("binary file") << "setsp.rtf"
                                 << "cmdSpeed" << true << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << "The help topic setsp.rtf cannot be read.";
    QTest::newRow("plain text") << "seta.rtf"
                                << "cmdAbout" << true << QByteArray("About us")
                                << "The help topic seta.rtf cannot be read.";
    QTest::newRow("damaged, no text at all")
        << "setbet.rtf"
        << "cmdBet" << true << QByteArray("{\\rtf1 \\bin999999999 abc}") << "The help topic setbet.rtf cannot be read.";
    QTest::newRow("only blanks and paragraphs") << "setnc.rtf"
                                                << "cmdNewCard" << true << QByteArray(R"({\rtf1\ansi \par \tab \par})")
                                                << "The help topic setnc.rtf cannot be read.";
    QByteArray large = "{\\rtf1\\ansi ";
    while (large.size() <= HelpTopic::MaxBytes)
        large += "A readable line of help.\\par\n";
    large += '}';
    QTest::newRow("readable but too large")
        << "setgo.rtf"
        << "cmdOV" << true << large << "The help topic setgo.rtf is too large to show.";
    QByteArray largest = "{\\rtf1\\ansi ";
    QByteArray words;
    while (words.size() < HelpTopic::MaxBytes - largest.size() - 1)
        words += "help ";
    words.truncate(HelpTopic::MaxBytes - largest.size() - 1);
    largest += words + '}';
    QTest::newRow("as large as may be shown, is") << "setec.rtf"
                                                  << "cmdEdit" << true << largest << QString::fromLatin1(words);
}

void frmhelpTest::missingOrUnreadableTopic()
{
    QFETCH(QString, file);
    QFETCH(QString, button);
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, line);

    QVERIFY(QFile::remove(m_program->file(file)));
    if (exists)
        writeFile(m_program->file(file), content);

    frmhelp* viewer = frmhelp::open(m_owner.get());
    if (!button.isEmpty())
        QTest::mouseClick(viewer->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(viewer->topic(), file);
    QCOMPARE(page(viewer)->document()->blockCount(), 1);
    QCOMPARE(shown(viewer), line);

    // The viewer goes on working: another topic still loads.
    QTest::mouseClick(control<QPushButton>(*viewer, "cmdStats"), Qt::LeftButton);
    QCOMPARE(shown(viewer), QStringLiteral("Topic setst.rtf"));
}

QTEST_MAIN(frmhelpTest)
#include "test_frmhelp.moc"
