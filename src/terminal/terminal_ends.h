// The console's two ends on a real terminal: its screen and its keyboard.
#pragma once

#include "terminal/terminal_keyboard.h"
#include "terminal/terminal_screen.h"
