#pragma once

#include "widgets/ModalScreen.h"
#include <QString>

class QPushButton;
class QTextEdit;

// The help viewer: RTF topics from the program's folder. Each control keeps the name it has in
// the forms as its object name.
class frmhelp : public ModalScreen
{
    Q_OBJECT
public:
    explicit frmhelp(QWidget* owner);

    // Opens a fresh viewer modal over owner, on the opening topic; it deletes itself when closed.
    static frmhelp* open(QWidget* owner);

    // Loads the topic file of that name into the page, replacing what it showed.
    void loadTopic(const QString& fileName);
    // The topic last loaded.
    QString topic() const { return m_topic; }

private:
    void buildTopicView();
    // A button of the two rows that loads the topic file when clicked.
    QPushButton* topicButton(const char* name, const char* caption, const char* file, int left, int top);

    QTextEdit* m_topicView;         // rtb
    QPushButton* m_playersButton;   // cmdPlayers
    QPushButton* m_moneyButton;     // cmdMoney
    QPushButton* m_speedButton;     // cmdSpeed
    QPushButton* m_betButton;       // cmdBet
    QPushButton* m_gamesButton;     // cmdNumbers
    QPushButton* m_statsButton;     // cmdStats
    QPushButton* m_newCardButton;   // cmdNewCard
    QPushButton* m_editCardButton;  // cmdEdit
    QPushButton* m_autoPlayButton;  // cmdAutoPlay
    QPushButton* m_overviewButton;  // cmdOV
    QPushButton* m_aboutButton;     // cmdAbout
    QPushButton* m_exitButton;      // cmdExit
    QString m_topic;
};
