#include "TestSeams.h"

#include "system/ProgramFolder.h"

ChildProgram::ChildProgram(const QString& folder, MessageBoxes& boxes)
    : state(Seams{boxes, sound, random, pacing})
{
    ProgramFolder::setPath(folder);
}

TestProgram::TestProgram()
    : state(Seams{messages, sound, random, pacing})
{
}

TestProgram::~TestProgram()
{
    // The saves asked for land in this test's folder, before it goes.
    state.waitForSaves();
}
