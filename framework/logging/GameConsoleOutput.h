#pragma once

#include "platform/core/Console.h"

namespace Tovak::Framework {

// The engine console is the log's console appender (and takes the log's lines before its configuration).
// Where it writes is the program's choice: the terminal and the log file, each from a level on.
using ConsoleLevel = Core::ConsoleLevel;
using ConsoleOutput = Core::ConsoleOutput;

// Replaces the console's output; false (with a warning on the terminal) when the log file cannot be opened,
// and the terminal then goes on alone.
inline bool SetConsoleOutput(const ConsoleOutput& output) {
    return Core::Console::SetOutput(output);
}

inline ConsoleOutput CurrentConsoleOutput() {
    return Core::Console::Output();
}

}  // namespace Tovak::Framework
