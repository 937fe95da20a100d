#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class ProgramState;
class QWidget;

// Loading the record of the player just selected, mending a record that is missing or damaged.
namespace PlayerSelection {

// $20 are enough to choose a game; with less the start screen points to the teller.
inline constexpr qint64 EnoughToPlay = 80;
inline bool canChooseGame(qint64 credits) { return credits >= EnoughToPlay; }

enum class Outcome {
    Ready,      // PlayerRecord holds the player's record, or the fresh all-zero one
    Abandoned,  // a damaged record could not be kept aside; it was left untouched
};

// Loads the session's player's record into the session: in a sitting in memory the one it kept of
// that player, where it kept one. A missing record is the new player's: a fresh all-zero record is
// written at once (in a sitting in memory: kept in it; one left beside the program is read there,
// not copied). A damaged one (unreadable, short, a value that is not a whole number) is first kept
// aside and the player told, then replaced the same way; a sitting in memory moves no file, so that
// player is not chosen. When the fresh record cannot be written the player goes on once with it in
// memory, having been told. done runs exactly once, after the boxes have been closed.
void loadWithRecovery(ProgramState& state, QWidget* owner, std::function<void(Outcome)> done);

}  // namespace PlayerSelection
