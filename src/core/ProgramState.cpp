#include "ProgramState.h"

#include "core/RecordFile.h"
#include "widgets/WavePlayer.h"

#include <QWidget>

ProgramState::ProgramState(const Seams& seams)
    : m_messages(seams.messages)
    , m_random(seams.random)
    , m_pacing(seams.pacing)
    , m_sounds(std::make_unique<WavePlayer>(seams.sound, seams.messages))
    , m_session(m_recordWriter)
    , m_saveBoxes(m_session, seams.messages)
{
}

ProgramState::~ProgramState() = default;

bool ProgramState::saveRecord(QWidget* owner, std::function<void()> then)
{
    return m_saveBoxes.saveRecord(owner, std::move(then));
}

void ProgramState::saveRecordSoon(QWidget* owner) { m_session.saveRecordSoon(owner); }

void ProgramState::saveGameSoon(QWidget* owner, const PlayedGame& game) { m_session.saveGameSoon(game, owner); }

const QList<PlayedGame>& ProgramState::history(QWidget* owner) { return m_session.history(owner); }

void ProgramState::waitForSaves() { m_session.waitForSaves(); }

void ProgramState::saveRecordBeforeChangingPlayer(QWidget* owner, std::function<void()> go, std::function<void()> stay)
{
    m_saveBoxes.saveRecordBeforeChangingPlayer(owner, std::move(go), std::move(stay));
}

void ProgramState::saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit, std::function<void()> stay)
{
    m_saveBoxes.saveRecordBeforeQuitting(owner, std::move(quit), std::move(stay));
}

void ProgramState::lastSave() { m_session.saveRecord(); }
