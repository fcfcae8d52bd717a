#pragma once

#include <exception>
#include <filesystem>
#include <string_view>

#include "framework/logging/MessageLogText.h"
#include "platform/core/CallerName.h"
#include "platform/logging/Level.h"
#include "platform/logging/Message.h"

namespace Tovak::Core {
class FrameLoop;
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class Resources;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The one logging facade. Lines go to the logger "default" of the repository "Tovak.Logging", analytics
// events to its logger "analytics" at the level ANALYTICS; the XML configuration decides which appenders
// receive what. A message is any object with a text form (a wire message shows only its log text) and
// stays the object for the appenders. Log never fails: before the first configuration (and after a
// shutdown) lines go to the engine console by level and analytics events are dropped, with one warning;
// an appender that throws is reported on the console. Main thread only.
class Log {
public:
    // The caller boundary handed to every event.
    static constexpr Core::ClassTag CallerClass{"Log"};
    static constexpr std::string_view RepositoryName = "Tovak.Logging";
    static constexpr std::string_view DefaultLoggerName = "default";
    static constexpr std::string_view AnalyticsLoggerName = "analytics";
    // The global context property that holds the persistent data directory, for the configuration.
    static constexpr std::string_view PersistentDataPathProperty =
        "Tovak.Engine.Application.persistentDataPath";

    // ANALYTICS, 51000: above INFO, below WARN.
    static const Logging::Level& AnalyticsLevel();

    // Publishes the persistent data directory, loads the text resource at the path and configures from
    // it. Throws std::runtime_error when the resource cannot be read, and ConfigurationException when its
    // text is refused (the earlier configuration then stays).
    static void ConfigureFromResources(const Engine::Resources& resources, std::string_view path,
                                       const std::filesystem::path& persistentDataPath,
                                       Core::FrameLoop* loop = nullptr, const Core::IClock* clock = nullptr);
    // Shuts a live repository down, makes a new one with ANALYTICS in its level map, applies the XML and
    // takes the two loggers; with a loop, shuts down when it quits (the loop may end first: a shutdown leaves
    // its handler there inert and never touches the loop again). Registers GameConsoleAppender first.
    static void Configure(std::string_view xml, Core::FrameLoop* loop = nullptr,
                          const Core::IClock* clock = nullptr);
    static void ConfigureGlobalContext(const std::filesystem::path& persistentDataPath);
    static bool LogWasConfigured();
    // Shuts the repository down; the quitting handler of this configuration does nothing from then on.
    static void Shutdown();

    static void Trace(Logging::Message message);
    static void Debug(Logging::Message message);
    static void Info(Logging::Message message);
    static void Warn(Logging::Message message);
    static void Error(Logging::Message message, std::exception_ptr exception);
    static void Error(Logging::Message message);
    // The exception's own message is the line.
    static void Error(std::exception_ptr exception);
    static void Debug(std::exception_ptr exception);
    // The object itself is the event's message, so that appenders can read its fields.
    static void Analytics(Logging::Message event);

    // Logs at the debug level the calling function with its class: "LobbyService.Dispose".
    static void WhoCalledMe(Core::CallerName caller = Core::CallerName::Here());
};

}  // namespace Tovak::Framework
