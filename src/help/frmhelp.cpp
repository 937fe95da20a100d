#include "frmhelp.h"

#include "HelpTopic.h"

#include "widgets/Controls.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int UpperRow = 4008;
constexpr int LowerRow = 4392;

}  // namespace

frmhelp::frmhelp(QWidget* owner)
    : ModalScreen(owner, Qt::CustomizeWindowHint)  // no title text, no control box
{
    Controls::shapeForm(this, 7572, 4848, Qt::black);
    buildTopicView();

    m_playersButton = topicButton("cmdPlayers", QT_TR_NOOP("&Players"), "setpl.rtf", 144, UpperRow);
    m_moneyButton = topicButton("cmdMoney", QT_TR_NOOP("&Money"), "setmo.rtf", 1164, UpperRow);
    m_speedButton = topicButton("cmdSpeed", QT_TR_NOOP("&Speed"), "setsp.rtf", 2184, UpperRow);
    m_betButton = topicButton("cmdBet", QT_TR_NOOP("&Bet"), "setbet.rtf", 3204, UpperRow);
    m_gamesButton = topicButton("cmdNumbers", QT_TR_NOOP("The &Games"), "setnum.rtf", 4224, UpperRow);
    m_statsButton = topicButton("cmdStats", QT_TR_NOOP("S&tats"), "setst.rtf", 5244, UpperRow);
    m_newCardButton = topicButton("cmdNewCard", QT_TR_NOOP("New &Card"), "setnc.rtf", 144, LowerRow);
    m_editCardButton = topicButton("cmdEdit", QT_TR_NOOP("E&dit Card"), "setec.rtf", 1164, LowerRow);
    m_autoPlayButton = topicButton("cmdAutoPlay", QT_TR_NOOP("&Auto Play"), "setauto.rtf", 2184, LowerRow);
    m_overviewButton = topicButton("cmdOV", QT_TR_NOOP("&Overview"), "setgo.rtf", 3204, LowerRow);
    m_aboutButton = topicButton("cmdAbout", QT_TR_NOOP("Ab&out"), "seta.rtf", 4224, LowerRow);

    m_exitButton = Controls::button(this, tr("&Exit"), 6432, 4236, 1020, 384, 10.2, false);
    m_exitButton->setObjectName(QStringLiteral("cmdExit"));
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::close);

    // Form load: the program's pointer, then the opening topic.
    setCursor(Cursors::hand());
    m_topicView->viewport()->setCursor(Cursors::hand());
    loadTopic(QString::fromLatin1(HelpTopic::Opening));
}

void frmhelp::buildTopicView()
{
    m_topicView = new QTextEdit(this);
    m_topicView->setObjectName(QStringLiteral("rtb"));
    m_topicView->setGeometry(Units::rect(96, 48, 7380, 3876));
    m_topicView->setReadOnly(true);
    m_topicView->setUndoRedoEnabled(false);
    m_topicView->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_topicView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_topicView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_topicView->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette page = m_topicView->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    m_topicView->setPalette(page);
    m_topicView->document()->setDocumentMargin(8);
    // The keyboard scrolls the page; while it is there, the page wears a yellow frame.
    m_topicView->setStyleSheet(QStringLiteral("QTextEdit { border: 2px solid #808080; }"
                                              "QTextEdit:focus { border: 2px solid yellow; }"));
}

QPushButton* frmhelp::topicButton(const char* name, const char* caption, const char* file, int left, int top)
{
    QPushButton* button = Controls::button(this, tr(caption), left, top, 1020, 384, 9, false);
    button->setObjectName(QString::fromLatin1(name));
    const QString topic = QString::fromLatin1(file);
    connect(button, &QPushButton::clicked, this, [this, topic] { loadTopic(topic); });
    return button;
}

frmhelp* frmhelp::open(QWidget* owner)
{
    auto* viewer = new frmhelp(owner);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->QDialog::open();
    return viewer;
}

void frmhelp::loadTopic(const QString& fileName)
{
    m_topic = fileName;
    HelpTopic::load(fileName, *m_topicView->document());
    m_topicView->moveCursor(QTextCursor::Start);  // a topic is read from its top
    m_topicView->verticalScrollBar()->setValue(0);
}
