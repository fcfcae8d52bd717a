#pragma once

#include "framework/logging/GameConsoleOutput.h"

namespace Tovak::Framework {

// The lines logged while a capture lives, each with the level the console appender gave it: the log's lines
// before its configuration and through the console appender after it, and the engine's own. Captures nest:
// the innermost one records. Lines are not echoed to the terminal unless asked.
using LogCapture = Core::ConsoleCapture;
using LoggedLine = Core::ConsoleLine;

}  // namespace Tovak::Framework
