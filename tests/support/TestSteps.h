#pragma once

#include <QTest>

// Runs one step of a scenario, a helper that checks as it goes; a step that failed ends the test
// there.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
