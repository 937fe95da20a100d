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

struct TopicButton
{
    QPushButton* frmhelp::*member;
    const char* name;
    const char* caption;
    const char* file;
    int left;
    int top;
};

constexpr int UpperRow = 4008;
constexpr int LowerRow = 4392;

const TopicButton TopicButtons[] = {
    {&frmhelp::cmdPlayers, "cmdPlayers", "&Players", "setpl.rtf", 144, UpperRow},
    {&frmhelp::cmdMoney, "cmdMoney", "&Money", "setmo.rtf", 1164, UpperRow},
    {&frmhelp::cmdSpeed, "cmdSpeed", "&Speed", "setsp.rtf", 2184, UpperRow},
    {&frmhelp::cmdBet, "cmdBet", "&Bet", "setbet.rtf", 3204, UpperRow},
    {&frmhelp::cmdNumbers, "cmdNumbers", "The &Games", "setnum.rtf", 4224, UpperRow},
    {&frmhelp::cmdStats, "cmdStats", "S&tats", "setst.rtf", 5244, UpperRow},
    {&frmhelp::cmdNewCard, "cmdNewCard", "New &Card", "setnc.rtf", 144, LowerRow},
    {&frmhelp::cmdEdit, "cmdEdit", "E&dit Card", "setec.rtf", 1164, LowerRow},
    {&frmhelp::cmdAutoPlay, "cmdAutoPlay", "&Auto Play", "setauto.rtf", 2184, LowerRow},
    {&frmhelp::cmdOV, "cmdOV", "&Overview", "setgo.rtf", 3204, LowerRow},
    {&frmhelp::cmdAbout, "cmdAbout", "Ab&out", "seta.rtf", 4224, LowerRow},
};

} // namespace

frmhelp::frmhelp(QWidget* owner)
    : ModalScreen(owner, Qt::CustomizeWindowHint)  // no title text, no control box
{
    Controls::shapeForm(this, 7572, 4848, Qt::black);

    rtb = new QTextEdit(this);
    rtb->setObjectName(QStringLiteral("rtb"));
    rtb->setGeometry(Units::rect(96, 48, 7380, 3876));
    rtb->setReadOnly(true);
    rtb->setUndoRedoEnabled(false);
    rtb->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rtb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rtb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtb->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette page = rtb->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    rtb->setPalette(page);
    rtb->document()->setDocumentMargin(8);
    // The keyboard scrolls the page; while it is there, the page wears a yellow frame.
    rtb->setStyleSheet(QStringLiteral("QTextEdit { border: 2px solid #808080; }"
                                      "QTextEdit:focus { border: 2px solid yellow; }"));

    for (const TopicButton& topic : TopicButtons) {
        QPushButton* button = Controls::button(this, QString::fromLatin1(topic.caption),
                                               topic.left, topic.top, 1020, 384, 9, false);
        button->setObjectName(QString::fromLatin1(topic.name));
        this->*topic.member = button;
        const QString file = QString::fromLatin1(topic.file);
        connect(button, &QPushButton::clicked, this, [this, file] { loadTopic(file); });
    }
    cmdExit = Controls::button(this, QStringLiteral("&Exit"), 6432, 4236, 1020, 384, 10.2, false);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);


    // Form load: the program's pointer, then the opening topic.
    setCursor(Cursors::hand());
    rtb->viewport()->setCursor(Cursors::hand());
    loadTopic(QString::fromLatin1(HelpTopic::Opening));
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
    HelpTopic::load(fileName, *rtb->document());
    rtb->moveCursor(QTextCursor::Start);  // a topic is read from its top
    rtb->verticalScrollBar()->setValue(0);
}

