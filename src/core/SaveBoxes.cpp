/*
 * Turns the outcome of saves into message boxes and decides what runs after them. Background saves
 * report through the session's signals, and the box is worded by the kind of news. Saves made here
 * return their result at once, and the caller's next step runs directly or is handed to the box.
 * Both ways meet in the ids of the two failure boxes: any save that succeeds, of either sort,
 * makes the session signal that the matching box can go.
 */
#include "SaveBoxes.h"

#include "core/RecordFile.h"
#include "system/NameBytes.h"
#include "system/SafeFile.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace {

// Qt looks a translation up by context and source text together, so the context stays
// "ProgramState" in this file unless the translations change with it.
QString saveFailedTitle() { return QCoreApplication::translate("ProgramState", "The Record Was Not Saved"); }
QString historyFailedTitle() { return QCoreApplication::translate("ProgramState", "The History Was Not Saved"); }

QString saveFailure(const QString& file, const QString& reason)
{
    // Both texts go into one arg call, which fills the places in a single pass: a "%2" within the
    // file name stays as it is and does not take the reason.
    return QCoreApplication::translate("ProgramState", "Your record could not be saved to %1:\r%2")
        .arg(NameBytes::display(file), reason);
}

QString shown(const QString& file) { return NameBytes::display(QDir::toNativeSeparators(file)); }

void tellDamagedHistory(MessageBoxes& messages, QWidget* owner, const Session::News& news)
{
    const QString name = NameBytes::display(NameBytes::trimBlanks(news.player));
    const QString file = shown(news.file);
    // An empty keptAs means the damaged file still lies in its old place, so the text must not
    // promise a history that starts again.
    if (news.keptAs.isEmpty()) {
        messages.inform(owner, QCoreApplication::translate("ProgramState", "The History Could Not Be Read"),
                        QCoreApplication::translate("ProgramState",
                                                    "The game history of %1 in %2 could not be read (%3), and it "
                                                    "could not be kept aside (%4).\rThe file has been left as it "
                                                    "is; your record is not touched by this.")
                            .arg(name, file, news.reason, news.notKeptReason));
        return;
    }
    messages.inform(owner, QCoreApplication::translate("ProgramState", "A Damaged History Was Kept"),
                    QCoreApplication::translate("ProgramState",
                                                "The game history of %1 in %2 could not be read (%3).\rThe file "
                                                "has been kept as %4.\rThe history starts again with the next game; "
                                                "your record is not touched by this.")
                        .arg(name, file, news.reason, shown(news.keptAs)));
}

}  // namespace

// The connections end with the session, not with this object, so the session must send no signal
// once the boxes are gone.
SaveBoxes::SaveBoxes(Session& session, MessageBoxes& messages)
    : m_session(session)
    , m_messages(messages)
{
    // A round tells its own screen; a screen that asked, or none, is told here.
    QObject::connect(&session, &Session::told, &session, [this](const Session::News& news, QObject* asker) {
        // A null asker gives a null owner. An asker that is no widget is passed over, or its news
        // would be told twice.
        if (asker == nullptr || asker->isWidgetType())
            tell(qobject_cast<QWidget*>(asker), news);
    });
    QObject::connect(&session, &Session::savesWorkAgain, &session, [this](bool history) {
        // The box that said the saves fail says what no longer holds: it goes.
        std::optional<quint64>& box = history ? m_historyBox : m_recordBox;
        // The session signals this after each save that succeeds, not just the first after a
        // failure, so there may be no box to withdraw.
        if (box) {
            m_messages.withdraw(*box);
            box.reset();
        }
    });
}

void SaveBoxes::tell(QWidget* owner, const Session::News& news)
{
    switch (news.kind) {
    case Session::News::RecordNotSaved:
        // The session tells a failure once and then keeps silent until a save succeeds, so a
        // second box does not overwrite this id. Closing the box clears the id, and a later
        // success then has nothing to withdraw.
        m_recordBox = m_messages.inform(
            owner, saveFailedTitle(),
            saveFailure(news.file, news.reason)
                + QCoreApplication::translate("ProgramState", "\r\rYour game goes on; it will be saved again after the "
                                                              "next game, and when you leave the game or quit."),
            [this] { m_recordBox.reset(); });
        return;
    case Session::News::HistoryNotSaved:
        m_historyBox = m_messages.inform(
            owner, historyFailedTitle(),
            QCoreApplication::translate(
                "ProgramState", "Your game history could not be saved to %1:\r%2\r\rYour game goes on, and your "
                                "record is saved apart from the history; the games after this one are added to "
                                "the history once it can be written again.")
                .arg(NameBytes::display(news.file), news.reason),
            [this] { m_historyBox.reset(); });
        return;
    case Session::News::HistoryKeptAside:
        // No id is kept: the file stays set aside, so a later save does not make this box untrue.
        m_messages.inform(owner, QCoreApplication::translate("ProgramState", "A Damaged History Was Kept"),
                          QCoreApplication::translate("ProgramState",
                                                      "Your game history %1 could not be added to (%2).\rThe file has "
                                                      "been kept as %3.\rThe history starts again with the game just "
                                                      "played; your record is not touched by this.")
                              .arg(shown(news.file), news.reason, shown(news.keptAs)));
        return;
    case Session::News::HistoryUnreadable:
        tellDamagedHistory(m_messages, owner, news);
        return;
    }
}

bool SaveBoxes::saveRecord(QWidget* owner, std::function<void()> then)
{
    // With no player, or in a sitting in memory, the session reports success, and then runs at
    // once.
    const SaveResult result = m_session.saveRecord();
    if (result.saved) {
        // then may be left out, and calling an empty std::function throws.
        if (then)
            then();
        return true;
    }
    // This box is not among those withdrawn when saves work again, since the caller's next step
    // hangs on it.
    m_messages.inform(owner, saveFailedTitle(),
                      saveFailure(result.file, result.reason)
                          + QCoreApplication::translate("ProgramState",
                                                        "\r\rYour game goes on; it will be saved again when you "
                                                        "leave the game or quit."),
                      std::move(then));
    return false;
}

void SaveBoxes::saveRecordBeforeChangingPlayer(QWidget* owner, std::function<void()> go, std::function<void()> stay)
{
    saveOrAsk(owner, QCoreApplication::translate("ProgramState", "Choose another player without saving it?"),
              std::move(go), std::move(stay));
}

void SaveBoxes::saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit, std::function<void()> stay)
{
    // This comes before the save because a sitting in memory reports its saves as done: saveOrAsk
    // would quit without a word. There is nothing to choose here, so stay is not used.
    if (SafeFile::inMemory()) {
        m_messages.inform(owner, QCoreApplication::translate("ProgramState", "Nothing Was Kept"),
                          QCoreApplication::translate("ProgramState",
                                                      "Nothing of this sitting was kept: the game could write no "
                                                      "files, so the players added, their credits, loans, games and "
                                                      "statistics end with it."),
                          std::move(quit));
        return;
    }
    saveOrAsk(owner, QCoreApplication::translate("ProgramState", "Quit without saving it?"), std::move(quit),
              std::move(stay));
}

// go and stay are called without a check, so both must hold a function.
void SaveBoxes::saveOrAsk(QWidget* owner, const QString& question, std::function<void()> go, std::function<void()> stay)
{
    const SaveResult result = m_session.saveRecord();
    if (result.saved) {
        go();
        return;
    }
    // The file is copied into the answer's function, so that it names the record whose save failed
    // whenever the answer comes.
    m_messages.ask(owner, saveFailedTitle(),
                   saveFailure(result.file, result.reason) + QStringLiteral("\r\r") + question,
                   [this, file = result.file, go = std::move(go), stay = std::move(stay)](bool yes) {
                       // The games held back are kept, and join the history once a save of the
                       // record succeeds.
                       if (!yes) {
                           stay();
                           return;
                       }
                       // Dropped before going on: if still held, these games would join the
                       // history at the next good save of this file, though the record was left
                       // without them. The session also forgets the history it has read, which may
                       // list them.
                       m_session.dropUnsavedGames(file);
                       go();
                   });
}
