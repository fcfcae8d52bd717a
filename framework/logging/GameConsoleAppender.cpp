/*
 * Turns each event handed to Append into one or two console entries, choosing their kind from the
 * event's exception and level.
 */
#include "framework/logging/GameConsoleAppender.h"

#include "platform/core/Console.h"

namespace Tovak::Framework {

bool GameConsoleAppender::SetOption(std::string_view name, std::string_view value) {
    if (name == "IgnoreConsoleFormatting") {
        IgnoreConsoleFormatting = Logging::ParseBoolOption(name, value);
        return true;
    }
    // Other option names go to the base, whose answer is returned unchanged.
    return Appender::SetOption(name, value);
}

void GameConsoleAppender::Append(const Logging::LoggingEvent& event) {
    if (event.exception) {
        Core::Console::Exception(event.exception);
    }
    const std::string text = Render(event);
    // The flag affects the rendered text alone; an exception has already been written above.
    if (IgnoreConsoleFormatting) {
        Core::Console::Log(text);
    } else if (event.exception || event.level >= Logging::Level::Error()) {
        Core::Console::Error(text);
    } else if (event.level >= Logging::Level::Warn()) {
        Core::Console::Warning(text);
    } else {
        Core::Console::Log(text);
    }
}

}  // namespace Tovak::Framework
