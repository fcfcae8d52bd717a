#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Core {

// Ordered: a threshold lets through its own level and every level after it.
enum class ConsoleLevel { Debug, Log, Warning, Error, Exception };

struct ConsoleLine {
    ConsoleLevel level;
    std::string text;
};

// Where the console's lines go. The terminal takes the lines at or above its level (plain and debug lines
// on standard output, the others on standard error); the log file, when there is one, the lines at or above
// its own level, each with its level's prefix.
struct ConsoleOutput {
    ConsoleLevel terminalLevel = ConsoleLevel::Log;
    ConsoleLevel fileLevel = ConsoleLevel::Log;
    // No file when empty. An earlier file of that name is kept beside it with ".1" appended.
    std::filesystem::path logFile;
};

// The engine's console: lines for the developer, written to the terminal and the log file as the output
// says. Safe to call from any thread.
class Console {
public:
    // Replaces the output; false (with a warning on the terminal) when the log file cannot be opened, and
    // the terminal then goes on alone.
    static bool SetOutput(const ConsoleOutput& output);
    static ConsoleOutput Output();

    static void Debug(std::string_view text);
    static void Log(std::string_view text);
    // A plain line written once per process for each distinct text (an outside layer saying it is absent).
    static void LogOnce(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& error);
    static void Exception(std::exception_ptr error);

    static void Write(ConsoleLevel level, std::string_view text);
};

// Records every console line while it lives, for tests to read. Captures nest: the innermost
// one records. Lines are not echoed to the terminal unless asked.
class ConsoleCapture {
public:
    explicit ConsoleCapture(bool echo = false);
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<ConsoleLine> Lines() const;
    // Whether any line at the level (or at any level) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(ConsoleLevel level, std::string_view text) const;
    std::size_t Count(ConsoleLevel level) const;
    void Clear();

private:
    friend class Console;
    bool echo_;
    ConsoleCapture* previous_;
    std::vector<ConsoleLine> lines_;
};

}  // namespace Tovak::Core
