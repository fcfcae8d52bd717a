#pragma once

#include "platform/logging/Appender.h"

namespace Tovak::Framework {

// Writes events to the engine console. An event's exception is written first as an exception entry;
// then the rendered event: as a plain line with IgnoreConsoleFormatting, otherwise as an error (with an
// exception, or at ERROR and above), a warning (at WARN and above) or a plain line (everything else,
// ANALYTICS included).
class GameConsoleAppender final : public Logging::Appender {
public:
    static constexpr std::string_view TypeName = "GameConsoleAppender";

    bool IgnoreConsoleFormatting = false;

    bool SetOption(std::string_view name, std::string_view value) override;

protected:
    void Append(const Logging::LoggingEvent& event) override;
};

}  // namespace Tovak::Framework
