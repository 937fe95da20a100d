#pragma once

#include "high/Screen.h"
