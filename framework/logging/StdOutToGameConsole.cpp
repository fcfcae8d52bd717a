/*
 * Swaps std::cout's stream buffer for one that gathers text and passes it to the engine console.
 * Text arrives through overflow and xsputn, which call Flush at a line feed, and an explicit
 * stream flush arrives through sync. One Redirection object holds the writer and the earlier
 * buffer, and a non-null writer means the swap is in place.
 */
#include "framework/logging/StdOutToGameConsole.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "platform/core/Console.h"

namespace Tovak::Framework {

namespace {

struct Redirection {
    // std::cout is flushed once more after the program's own statics are gone: it must not be left on a
    // writer that no longer exists.
    ~Redirection() {
        if (writer) {
            std::cout.rdbuf(previous);
        }
    }

    std::unique_ptr<StdOutToGameConsole::GameConsoleTextWriter> writer;
    std::streambuf* previous = nullptr;
};

Redirection& Current() {
    static Redirection redirection;
    return redirection;
}

}  // namespace

void StdOutToGameConsole::GameConsoleTextWriter::Flush() {
    const std::string text = std::move(buffer_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    buffer_.clear();
    if (text.empty()) {
        return;
    }
    // One marker drops everything gathered: "a\nadb: b\n" written in one call loses the "a" line
    // too.
    const bool dropped =
        std::any_of(DroppedMarkers.begin(), DroppedMarkers.end(),
                    [&](std::string_view marker) { return text.find(marker) != std::string::npos; });
    if (!dropped) {
        Core::Console::Log("STDOUT: " + text);
    }
}

StdOutToGameConsole::GameConsoleTextWriter::int_type StdOutToGameConsole::GameConsoleTextWriter::overflow(
    int_type character) {
    // An eof carries no character to store; not_eof reports success, since returning eof would
    // mean failure.
    if (traits_type::eq_int_type(character, traits_type::eof())) {
        return traits_type::not_eof(character);
    }
    buffer_ += traits_type::to_char_type(character);
    if (traits_type::to_char_type(character) == '\n') {
        Flush();
    }
    return character;
}

std::streamsize StdOutToGameConsole::GameConsoleTextWriter::xsputn(const char_type* text,
                                                                   std::streamsize count) {
    if (count <= 0) {
        return 0;
    }
    buffer_.append(text, static_cast<std::size_t>(count));
    // Only the last character counts: "a\nb" stays gathered, and a following "c\n" sends "a\nbc\n"
    // as one text.
    if (text[count - 1] == '\n') {
        Flush();
    }
    return count;
}

int StdOutToGameConsole::GameConsoleTextWriter::sync() {
    Flush();
    return 0;
}

void StdOutToGameConsole::Redirect() {
    Redirection& redirection = Current();
    if (redirection.writer) {
        return;
    }
    redirection.writer = std::make_unique<GameConsoleTextWriter>();
    redirection.previous = std::cout.rdbuf(redirection.writer.get());
}

void StdOutToGameConsole::Restore() {
    Redirection& redirection = Current();
    if (!redirection.writer) {
        return;
    }
    // The writer is flushed and detached before it is destroyed, so std::cout never points at a
    // dead buffer.
    redirection.writer->Flush();
    std::cout.rdbuf(redirection.previous);
    redirection.writer.reset();
    redirection.previous = nullptr;
}

}  // namespace Tovak::Framework
