#pragma once

// A rule of high/ that leans on one of its screens.
#include "Board.h"
#include "low/Rule.h"
