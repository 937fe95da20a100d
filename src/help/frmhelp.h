#pragma once

#include "widgets/ModalScreen.h"
#include <QString>

class QPushButton;
class QTextEdit;

// The help viewer: RTF topics from the program's folder.
class frmhelp : public ModalScreen
{
    Q_OBJECT
public:
    explicit frmhelp(QWidget* owner);

    // Opens a fresh viewer modal over owner, on the opening topic; it deletes itself when closed.
    static frmhelp* open(QWidget* owner);

    // Loads the topic file of that name into rtb, replacing what it showed.
    void loadTopic(const QString& fileName);
    // The topic last loaded.
    QString topic() const { return m_topic; }

    // Controls, named as designed.
    QTextEdit* rtb;
    QPushButton* cmdPlayers;
    QPushButton* cmdMoney;
    QPushButton* cmdSpeed;
    QPushButton* cmdBet;
    QPushButton* cmdNumbers;
    QPushButton* cmdStats;
    QPushButton* cmdNewCard;
    QPushButton* cmdEdit;
    QPushButton* cmdAutoPlay;
    QPushButton* cmdOV;
    QPushButton* cmdAbout;
    QPushButton* cmdExit;

private:

    QString m_topic;
};
