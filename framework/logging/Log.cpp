/*
 * Sends the static log calls to the default or the analytics logger of one repository, held in a
 * single shared LogState. Configure reads the XML, shuts the previous repository down and installs
 * the new one; after Shutdown, ordinary lines go straight to the engine console and analytics
 * events are dropped. Ordinary calls pass through WriteDefault to Write, which picks the logger
 * and catches what logging throws. The generation count changes with each configuration and
 * shutdown, so a handler left on the frame loop can tell whether its own configuration is still
 * live.
 */
#include "framework/logging/Log.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/logging/GameConsoleAppender.h"
#include "framework/logging/LiveLogConfiguration.h"
#include "platform/core/Console.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/logging/AppenderRegistry.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/Repository.h"
#include "platform/logging/XmlConfigurator.h"

namespace Tovak::Framework {

namespace {

// The default value means not configured. Both logger pointers are set and cleared along with the
// repository, so callers test the pointer for null before using it.
struct LogState {
    std::shared_ptr<Logging::Repository> repository;
    Logging::Logger* defaultLogger = nullptr;
    Logging::Logger* analyticsLogger = nullptr;
    // Counts configurations: the quitting handler of an earlier one does nothing.
    std::uint64_t generation = 0;
    bool warnedAboutAnalytics = false;
};

// Built on first use, so a log call made while another static object is being constructed finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

// The analytics sinks that the release configuration hangs on the "analytics" logger belong to the
// application shell, which registers their types before it configures. A reader without them (the
// framework's own tools and tests) gets appenders under those names that drop what they are given.
constexpr std::string_view ApplicationAppenderTypes[] = {"AppsFlyerAnalyticsAppender",
                                                         "FirebaseAnalyticsAppender", "AwsAnalyticsAppender"};

class UnregisteredApplicationAppender final : public Logging::Appender {
protected:
    void Append(const Logging::LoggingEvent&) override {}
};

// Types already in the registry are left alone: sinks registered earlier by the shell stay in use,
// and a second Configure finds the dropping appenders of the first and does not register them
// again.
void StandInForUnregisteredApplicationAppenders() {
    const std::vector<std::string> known = Logging::AppenderRegistry::TypeNames();
    for (std::string_view type : ApplicationAppenderTypes) {
        if (std::find(known.begin(), known.end(), type) == known.end()) {
            Logging::AppenderRegistry::Register<UnregisteredApplicationAppender>(type);
        }
    }
}

// Before the first configuration: the console by level, the exception first.
void ToConsole(const Logging::Level& level, const Logging::Message& message,
               const std::exception_ptr& exception) {
    if (exception) {
        Core::Console::Exception(exception);
    }
    const std::string text = message.Render();
    // An exception outweighs the level: a DEBUG line with an exception gives an exception entry
    // and then an error entry, though DEBUG alone would be a plain line.
    if (exception || level >= Logging::Level::Error()) {
        Core::Console::Error(text);
    } else if (level >= Logging::Level::Warn()) {
        Core::Console::Warning(text);
    } else {
        Core::Console::Log(text);
    }
}

// The member pointer names which logger to use, and a null one sends the line to ToConsole. What
// rendering or appending throws is caught here and reported on the console, so a failed line does
// not interrupt the code that logged it.
void Write(Logging::Logger* LogState::*logger, const Logging::Level& level, Logging::Message message,
           std::exception_ptr exception) {
    try {
        LogState& state = State();
        if (state.*logger == nullptr) {
            ToConsole(level, message, exception);
            return;
        }
        (state.*logger)->Log(level, std::move(message), std::move(exception), Log::CallerClass.Name());
    } catch (...) {
        Core::Console::Error("A log line could not be written: " + Core::CurrentExceptionMessage());
    }
}

void WriteDefault(const Logging::Level& level, Logging::Message message,
                  std::exception_ptr exception = nullptr) {
    Write(&LogState::defaultLogger, level, std::move(message), std::move(exception));
}

}  // namespace

const Logging::Level& Log::AnalyticsLevel() {
    static const Logging::Level level{"ANALYTICS", 51000};
    return level;
}

void Log::ConfigureFromResources(const Engine::Resources& resources, std::string_view path,
                                 const std::filesystem::path& persistentDataPath, Core::FrameLoop* loop,
                                 const Core::IClock* clock) {
    // Set before the load, so the property is in place when Configure reads the text; it stays set
    // if the load fails.
    ConfigureGlobalContext(persistentDataPath);
    const std::shared_ptr<Engine::TextAsset> text = resources.Load<Engine::TextAsset>(path);
    if (!text) {
        throw std::runtime_error("The logging configuration \"" + std::string(path) + "\" cannot be read");
    }
    Configure(text->Text(), loop, clock);
}

void Log::Configure(std::string_view xml, Core::FrameLoop* loop, const Core::IClock* clock) {
    Logging::AppenderRegistry::Register<GameConsoleAppender>(GameConsoleAppender::TypeName);
    StandInForUnregisteredApplicationAppenders();
    // Read whole first, so that a refused text leaves the live repository as it was.
    Logging::LevelMap levels;
    levels.Add(AnalyticsLevel());
    Logging::Repository::Configuration configuration = Logging::XmlConfigurator::Read(levels, xml);

    // Must come before the new state is stored, because it clears the same fields.
    Shutdown();
    auto repository = Logging::Repository::Create(std::string(RepositoryName), clock);
    repository->Apply(std::move(configuration));

    LogState& state = State();
    state.repository = repository;
    state.defaultLogger = &repository->GetLogger(DefaultLoggerName);
    state.analyticsLogger = &repository->GetLogger(AnalyticsLoggerName);
    state.warnedAboutAnalytics = false;
    // Shutdown has already raised the count once: from 0, the first Configure reaches 1 there and
    // 2 here. A second Configure ends at 4, so the first handler, which holds 2, no longer
    // matches.
    const std::uint64_t generation = ++state.generation;
    // With a null loop no quitting handler is added, and the repository stays live until Shutdown
    // or the next successful Configure.
    if (loop != nullptr) {
        // Left on the loop after a shutdown, inert: the loop is never touched again, so it may end first.
        (void)loop->Quitting().Add([generation] {
            if (State().generation == generation) {
                Shutdown();
            }
        });
    }
}

void Log::ConfigureGlobalContext(const std::filesystem::path& persistentDataPath) {
    Logging::GlobalContext::Set(PersistentDataPathProperty, persistentDataPath.string());
}

bool Log::LogWasConfigured() {
    return State().repository != nullptr;
}

// The state is emptied before the repository shuts down, so a line logged during that shutdown
// goes to the console and not into the closing repository. A repeated call finds no repository and
// just raises the count.
void Log::Shutdown() {
    LogState& state = State();
    ++state.generation;
    std::shared_ptr<Logging::Repository> repository = std::move(state.repository);
    state.defaultLogger = nullptr;
    state.analyticsLogger = nullptr;
    if (repository) {
        repository->Shutdown();
    }
}

std::uint64_t LiveLogConfiguration() {
    const LogState& state = State();
    return state.repository != nullptr ? state.generation : 0;
}

void Log::Trace(Logging::Message message) {
    WriteDefault(Logging::Level::Trace(), std::move(message));
}
void Log::Debug(Logging::Message message) {
    WriteDefault(Logging::Level::Debug(), std::move(message));
}
void Log::Info(Logging::Message message) {
    WriteDefault(Logging::Level::Info(), std::move(message));
}
void Log::Warn(Logging::Message message) {
    WriteDefault(Logging::Level::Warn(), std::move(message));
}

void Log::Error(Logging::Message message, std::exception_ptr exception) {
    WriteDefault(Logging::Level::Error(), std::move(message), std::move(exception));
}

void Log::Error(Logging::Message message) {
    WriteDefault(Logging::Level::Error(), std::move(message));
}

// The exception is copied, not moved: the order in which arguments are evaluated is not fixed, so
// a move could empty it before ExceptionMessage reads it.
void Log::Error(std::exception_ptr exception) {
    WriteDefault(Logging::Level::Error(), Core::ExceptionMessage(exception), exception);
}

void Log::Debug(std::exception_ptr exception) {
    WriteDefault(Logging::Level::Debug(), Core::ExceptionMessage(exception), exception);
}

// Checks the logger itself because Write would send the event to the console when there is none.
// The warning appears once, however many events are dropped; Configure resets the flag, so a later
// shutdown can warn again.
void Log::Analytics(Logging::Message event) {
    LogState& state = State();
    if (state.analyticsLogger == nullptr) {
        if (!state.warnedAboutAnalytics) {
            state.warnedAboutAnalytics = true;
            Core::Console::Warning("Analytics events are dropped until logging is configured");
        }
        return;
    }
    Write(&LogState::analyticsLogger, AnalyticsLevel(), std::move(event), nullptr);
}

void Log::WhoCalledMe(Core::CallerName caller) {
    WriteDefault(Logging::Level::Debug(), caller.Text());
}

}  // namespace Tovak::Framework
