#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/logging/Appender.h"
#include "platform/logging/Level.h"
#include "platform/logging/Logger.h"

namespace Tovak::Logging {

// A named set of levels, loggers and appenders, configured as a whole (XmlConfigurator). Events are
// stamped with the repository's clock. Main thread only.
//
//   auto repository = Repository::Create("Tovak.Logging");
//   repository->Levels().Add({"ANALYTICS", 51000});
//   XmlConfigurator::Configure(*repository, xmlText);
//   repository->GetLogger("default").Log(Level::Info(), "started");
class Repository {
public:
    // A repository registered under its name, replacing (and shutting down) one of the same name.
    static std::shared_ptr<Repository> Create(std::string name, const Core::IClock* clock = nullptr);
    // The live repository of the name; null when none.
    static std::shared_ptr<Repository> Find(std::string_view name);

    explicit Repository(std::string name, const Core::IClock* clock = nullptr);
    ~Repository();
    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    const std::string& Name() const { return name_; }
    const Core::IClock& Clock() const { return *clock_; }

    LevelMap& Levels() { return levels_; }
    const LevelMap& Levels() const { return levels_; }

    Logger& Root() { return *root_; }
    // The logger of the name, made on first use; it lives as long as the repository.
    Logger& GetLogger(std::string_view name);
    // The appenders of the last configuration.
    const std::vector<std::shared_ptr<Appender>>& Appenders() const { return appenders_; }
    std::shared_ptr<Appender> FindAppender(std::string_view name) const;

    // Takes a whole configuration: closes the appenders of the last one, then sets the levels, the
    // appenders, the root logger and the named loggers (every other logger goes back to the root's).
    struct Configuration {
        LevelMap levels;
        std::vector<std::shared_ptr<Appender>> appenders;
        std::optional<Level> rootThreshold;
        std::vector<std::shared_ptr<Appender>> rootAppenders;
        struct NamedLogger {
            std::string name;
            std::optional<Level> threshold;
            std::vector<std::shared_ptr<Appender>> appenders;
        };
        std::vector<NamedLogger> loggers;
    };
    void Apply(Configuration configuration);

    // Closes every appender and leaves every logger without one; takes it off the registry of names.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

private:
    void CloseAppenders();

    std::string name_;
    const Core::IClock* clock_;
    LevelMap levels_;
    std::unique_ptr<Logger> root_;
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers_;
    std::vector<std::shared_ptr<Appender>> appenders_;
    bool shutDown_ = false;
};

}  // namespace Tovak::Logging
