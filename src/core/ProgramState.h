#pragma once

#include "core/Blink.h"
#include "core/SaveBoxes.h"
#include "core/Session.h"
#include "system/BackgroundWriter.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MessageBoxes;
class Pacing;
class QWidget;
class RandomSource;
class SoundOutput;
class WavePlayer;

// The outside things the game talks to; the program uses the real ones, a test its own.
struct Seams
{
    MessageBoxes& messages;
    SoundOutput& sound;
    RandomSource& random;
    Pacing& pacing;
};

// What the screens share for the whole run: the seams, the sounds, the record's writer, the blink
// clock, the session (the current player and record) and the boxes that tell of its saves.
// Screens get it passed in; a test builds a fresh one. The card in play is the round's own.
class ProgramState
{
public:
    explicit ProgramState(const Seams& seams);
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    MessageBoxes& messages() const { return m_messages; }
    RandomSource& random() const { return m_random; }
    Pacing& pacing() const { return m_pacing; }
    WavePlayer& sounds() { return *m_sounds; }
    BackgroundWriter& recordWriter() { return m_recordWriter; }
    Session& session() { return m_session; }
    const Session& session() const { return m_session; }
    SaveBoxes& saveBoxes() { return m_saveBoxes; }
    // Shared by the start screen's hints and the game screen.
    BlinkClock& blink() { return m_blink; }

    // The saves of the session, their failures told over owner (see Session and SaveBoxes).
    bool saveRecord(QWidget* owner, std::function<void()> then = {});
    void saveRecordSoon(QWidget* owner);
    void saveGameSoon(QWidget* owner, const PlayedGame& game);
    const QList<PlayedGame>& history(QWidget* owner);
    void waitForSaves();
    void saveRecordBeforeChangingPlayer(QWidget* owner, std::function<void()> go, std::function<void()> stay);
    void saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit, std::function<void()> stay);
    // One last save when the program must end now, with no one to ask: a failure leaves the last
    // good save as it is.
    void lastSave();

private:
    MessageBoxes& m_messages;
    RandomSource& m_random;
    Pacing& m_pacing;
    std::unique_ptr<WavePlayer> m_sounds;  // held apart: this header names no header of widgets/
    BackgroundWriter m_recordWriter;
    Session m_session;
    SaveBoxes m_saveBoxes;
    BlinkClock m_blink;
};
