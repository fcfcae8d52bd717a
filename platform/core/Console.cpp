#include "platform/core/Console.h"

#include "platform/core/ExceptionText.h"

#include <cstdio>
#include <mutex>

namespace Tovak::Core {

namespace {

std::mutex& ConsoleMutex() {
    static std::mutex mutex;
    return mutex;
}

ConsoleCapture*& ActiveCapture() {
    static ConsoleCapture* capture = nullptr;
    return capture;
}

const char* Prefix(ConsoleLevel level) {
    switch (level) {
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

}  // namespace

void Console::Log(std::string_view text) { Write(ConsoleLevel::Log, text); }
void Console::Warning(std::string_view text) { Write(ConsoleLevel::Warning, text); }
void Console::Error(std::string_view text) { Write(ConsoleLevel::Error, text); }
void Console::Exception(const std::exception& error) { Write(ConsoleLevel::Exception, error.what()); }

void Console::Exception(std::exception_ptr error) {
    if (error) {
        Write(ConsoleLevel::Exception, ExceptionMessage(error));
    }
}

void Console::Write(ConsoleLevel level, std::string_view text) {
    std::lock_guard lock(ConsoleMutex());
    ConsoleCapture* capture = ActiveCapture();
    if (capture != nullptr) {
        capture->lines_.push_back({level, std::string(text)});
        if (!capture->echo_) {
            return;
        }
    }
    std::FILE* out = level == ConsoleLevel::Log ? stdout : stderr;
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

ConsoleCapture::ConsoleCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(ConsoleMutex());
    previous_ = ActiveCapture();
    ActiveCapture() = this;
}

ConsoleCapture::~ConsoleCapture() {
    std::lock_guard lock(ConsoleMutex());
    // Normally the innermost capture ends first; one that ends out of turn is unlinked where it sits.
    for (ConsoleCapture** link = &ActiveCapture(); *link != nullptr; link = &(*link)->previous_) {
        if (*link == this) {
            *link = previous_;
            break;
        }
    }
}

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

}  // namespace Tovak::Core
