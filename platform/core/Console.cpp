/*
 * Writes levelled lines of text to a log file and the terminal, or into a capture that tests can
 * read. The shorthand methods hand over to Console::Write, which gives the line to the innermost
 * ConsoleCapture first and then, if nothing stops it there, to the file and the terminal by their
 * thresholds. One mutex guards the capture chain, the output settings, the open file and the set
 * of texts already said. It is not recursive, so methods here release it before they call Write.
 */
#include "platform/core/Console.h"

#include "platform/core/ExceptionText.h"
#include "platform/core/testing/LoggedOnce.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>

namespace Tovak::Core {

namespace {

// The mutex and the output state are never destroyed: a background thread may write a line while the
// program exits.
std::mutex& ConsoleMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

// Returns a reference to the head pointer of the capture chain, so captures can link and unlink
// themselves through it. Call it with the console's mutex held.
ConsoleCapture*& ActiveCapture() {
    static ConsoleCapture* capture = nullptr;
    return capture;
}

// The output in force and its open log file; guarded by the console's mutex.
struct OutputState {
    ConsoleOutput output;
    // Null while no log file is in force; Write then skips the file.
    std::FILE* file = nullptr;
    std::set<std::string, std::less<>> saidOnce;
};

OutputState& State() {
    static auto* state = new OutputState;
    return *state;
}

const char* Prefix(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Debug:
            return "Debug: ";
        case ConsoleLevel::Log:
            return "";
        case ConsoleLevel::Warning:
            return "Warning: ";
        case ConsoleLevel::Error:
            return "Error: ";
        case ConsoleLevel::Exception:
            return "Exception: ";
    }
    return "";
}

// The precision in the format is needed because a string_view need not end in a null character.
// The flush hands each line to the system at once, so lines already written survive a crash of the
// program.
void WriteLine(std::FILE* out, ConsoleLevel level, std::string_view text) {
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

// Opens the log file afresh, keeping the previous run's beside it; null with the reason when it cannot.
std::FILE* OpenLogFile(const std::filesystem::path& path, std::string& reason) {
    // One error code runs through all the steps: once a step fails the later ones are skipped, and
    // the reason is reported at the end instead of an exception.
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    if (!error && std::filesystem::exists(path, error)) {
        std::filesystem::path previous = path;
        // Appends to the whole name without a separator: "run.log" becomes "run.log.1". Only one
        // earlier log is kept.
        previous += ".1";
        // The older log goes first: a rename over an existing file makes the file system write the renamed
        // file out before the rename returns (tens of milliseconds of a start on a busy disk).
        std::filesystem::remove(previous, error);
        // Removing a file that does not exist is no error, so the first rename passes here too.
        if (!error) {
            std::filesystem::rename(path, previous, error);
        }
    }
    if (error) {
        reason = error.message();
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        reason = std::strerror(errno);
    }
    return file;
}

}  // namespace

bool Console::SetOutput(const ConsoleOutput& output) {
    std::string reason;
    // The file is opened before the lock is taken, so slow disk work does not hold up other
    // threads that write lines.
    std::FILE* file = output.logFile.empty() ? nullptr : OpenLogFile(output.logFile, reason);
    const bool opened = file != nullptr || output.logFile.empty();
    {
        std::lock_guard lock(ConsoleMutex());
        OutputState& state = State();
        if (state.file != nullptr) {
            std::fclose(state.file);
        }
        state.output = output;
        state.file = file;
        // Output() then reports no log file, in line with the null file pointer.
        if (!opened) {
            state.output.logFile.clear();
        }
    }
    // Must stay outside the locked block: Warning takes the same mutex and would deadlock.
    if (!opened) {
        Warning("The log file " + output.logFile.string() + " cannot be written (" + reason + ")");
    }
    return opened;
}

ConsoleOutput Console::Output() {
    std::lock_guard lock(ConsoleMutex());
    return State().output;
}

void Console::Debug(std::string_view text) {
    Write(ConsoleLevel::Debug, text);
}
void Console::Log(std::string_view text) {
    Write(ConsoleLevel::Log, text);
}

void Console::LogOnce(std::string_view text) {
    {
        std::lock_guard lock(ConsoleMutex());
        // The text is marked as said under the lock, so of two threads with the same text only one
        // goes on to write. It counts as said even if a threshold then drops the line.
        if (!State().saidOnce.emplace(text).second) {
            return;
        }
    }
    Write(ConsoleLevel::Log, text);
}
void Console::Warning(std::string_view text) {
    Write(ConsoleLevel::Warning, text);
}
void Console::Error(std::string_view text) {
    Write(ConsoleLevel::Error, text);
}
void Console::Exception(const std::exception& error) {
    Write(ConsoleLevel::Exception, error.what());
}

void Console::Exception(std::exception_ptr error) {
    // A null pointer writes nothing.
    if (error) {
        Write(ConsoleLevel::Exception, ExceptionMessage(error));
    }
}

void Console::Write(ConsoleLevel level, std::string_view text) {
    std::lock_guard lock(ConsoleMutex());
    ConsoleCapture* capture = ActiveCapture();
    if (capture != nullptr) {
        capture->lines_.push_back({level, std::string(text)});
        // Without echo the line stops here and reaches neither the log file nor the terminal.
        // Outer captures do not see it either way.
        if (!capture->echo_) {
            return;
        }
    }
    const OutputState& state = State();
    if (state.file != nullptr && level >= state.output.fileLevel) {
        WriteLine(state.file, level, text);
    }
    if (level >= state.output.terminalLevel) {
        WriteLine(level <= ConsoleLevel::Log ? stdout : stderr, level, text);
    }
}

ConsoleCapture::ConsoleCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(ConsoleMutex());
    previous_ = ActiveCapture();
    ActiveCapture() = this;
}

ConsoleCapture::~ConsoleCapture() {
    // Walks the links rather than the captures, so the head and an inner previous_ are changed in
    // the same way. With captures 1, 2 and 3 nested, ending 2 first makes the previous_ of 3 point
    // to 1.
    std::lock_guard lock(ConsoleMutex());
    // Normally the innermost capture ends first; one that ends out of turn is unlinked where it sits.
    for (ConsoleCapture** link = &ActiveCapture(); *link != nullptr; link = &(*link)->previous_) {
        if (*link == this) {
            *link = previous_;
            break;
        }
    }
}

// Returns a copy made under the lock, so the caller can go through it while other threads still
// write.
std::vector<ConsoleLine> ConsoleCapture::Lines() const {
    std::lock_guard lock(ConsoleMutex());
    return lines_;
}

bool ConsoleCapture::Contains(std::string_view text) const {
    std::lock_guard lock(ConsoleMutex());
    for (const auto& line : lines_) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool ConsoleCapture::Contains(ConsoleLevel level, std::string_view text) const {
    std::lock_guard lock(ConsoleMutex());
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t ConsoleCapture::Count(ConsoleLevel level) const {
    std::lock_guard lock(ConsoleMutex());
    std::size_t count = 0;
    for (const auto& line : lines_) {
        count += line.level == level ? 1 : 0;
    }
    return count;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(ConsoleMutex());
    lines_.clear();
}

// Empties the set behind Console::LogOnce, so a text already said can be written once more.
void ForgetLoggedOnce() {
    std::lock_guard lock(ConsoleMutex());
    State().saidOnce.clear();
}

}  // namespace Tovak::Core
