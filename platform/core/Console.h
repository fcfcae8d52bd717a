#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Core {

enum class ConsoleLevel { Log, Warning, Error, Exception };

struct ConsoleLine {
    ConsoleLevel level;
    std::string text;
};

// The engine's console: lines for the developer, written to the terminal (plain lines to
// standard output, the others to standard error). Safe to call from any thread.
class Console {
public:
    static void Log(std::string_view text);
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
