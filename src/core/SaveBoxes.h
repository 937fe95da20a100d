#pragma once

#include "core/Session.h"

#include <QString>

#include <functional>
#include <optional>

class MessageBoxes;
class QWidget;

// What the user is told of the session's saves, in message boxes over the screen concerned, and
// the questions that a failed save puts before the player changes or the program ends. A failure
// during play stays up until a save of its file succeeds again.
class SaveBoxes
{
public:
    SaveBoxes(Session& session, MessageBoxes& messages);

    // The news, over owner. What a screen asked for comes here by itself; what a round asked for
    // reaches it through the round's screen.
    void tell(QWidget* owner, const Session::News& news);

    // Saves the record; a failure is said in a box naming the file and the reason, the record
    // staying in memory. then runs once the user has been told, or at once.
    bool saveRecord(QWidget* owner, std::function<void()> then = {});

    // Before another player replaces the current one: the current record is saved; when that
    // fails, the user is asked whether to change players without it (go) or not (stay).
    void saveRecordBeforeChangingPlayer(QWidget* owner, std::function<void()> go, std::function<void()> stay);

    // Saving on the way out of the program: when the save fails, the user is asked whether to end
    // without it (quit) or to go on playing (stay). A sitting in memory has nothing to save: a box
    // says that nothing of it was kept, and quit runs once it is closed.
    void saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit, std::function<void()> stay);

private:
    // Saves now; when that fails, asks the question over owner: Yes goes on without the save.
    void saveOrAsk(QWidget* owner, const QString& question, std::function<void()> go, std::function<void()> stay);

    Session& m_session;
    MessageBoxes& m_messages;
    // The boxes of a failed save during play, the record's and the history's, while they are up.
    std::optional<quint64> m_recordBox;
    std::optional<quint64> m_historyBox;
};
