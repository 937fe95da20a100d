#pragma once

#include "FakeMessageBoxes.h"
#include "RuleSeams.h"
#include "TestFolder.h"

#include "core/ProgramState.h"
#include "widgets/WavePlayer.h"  // the state's sounds, which the screens' tests hear and mute

// The program state of a child process that a test starts: its players' folder the one the test
// gives, its boxes those the child shows (real ones, or ones it tells of).
class ChildProgram
{
public:
    ChildProgram(const QString& folder, MessageBoxes& boxes);

    RecordingSound sound;
    ScriptedRandom random;
    InstantPacing pacing;
    ProgramState state;
};

// A fresh program state with test seams, its program folder a new temporary folder.
class TestProgram
{
public:
    TestProgram();
    ~TestProgram();

    QString folder() const { return m_folder.path(); }
    QString file(const QString& name) const { return m_folder.file(name); }

    FakeMessageBoxes messages;
    RecordingSound sound;
    ScriptedRandom random;
    InstantPacing pacing;
    ProgramState state;

private:
    TestFolder m_folder;
};
