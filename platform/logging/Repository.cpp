/*
 * Keeps a process-wide registry of named repositories and manages the loggers and appenders inside
 * each one. Create shuts down a live repository of the same name before registering the new one.
 * Apply and Shutdown reconfigure loggers in place, so references from GetLogger stay valid until
 * the repository is destroyed.
 */
#include "platform/logging/Repository.h"

namespace Tovak::Logging {

namespace {

// Weak pointers, so the registry does not keep a repository alive; callers must hold the shared
// pointer.
std::map<std::string, std::weak_ptr<Repository>, std::less<>>& Registry() {
    static std::map<std::string, std::weak_ptr<Repository>, std::less<>> registry;
    return registry;
}

const Core::IClock& DefaultClock() {
    static const Core::SystemClock clock;
    return clock;
}

}  // namespace

std::shared_ptr<Repository> Repository::Create(std::string name, const Core::IClock* clock) {
    if (auto existing = Find(name)) {
        existing->Shutdown();
    }
    auto repository = std::make_shared<Repository>(name, clock);
    Registry().insert_or_assign(std::move(name), repository);
    return repository;
}

std::shared_ptr<Repository> Repository::Find(std::string_view name) {
    auto& registry = Registry();
    auto found = registry.find(name);
    if (found == registry.end()) {
        return nullptr;
    }
    auto repository = found->second.lock();
    // The last owner has let go, so the stale entry is dropped here; the destructor does not touch
    // the registry.
    if (!repository) {
        registry.erase(found);
    }
    return repository;
}

// A clock passed in is not owned and must outlive the repository.
Repository::Repository(std::string name, const Core::IClock* clock)
    : name_(std::move(name)),
      clock_(clock != nullptr ? clock : &DefaultClock()),
      root_(std::make_unique<Logger>(*this, "root", nullptr)) {}

Repository::~Repository() {
    CloseAppenders();
}

Logger& Repository::GetLogger(std::string_view name) {
    auto found = loggers_.find(name);
    if (found == loggers_.end()) {
        found =
            loggers_
                .emplace(std::string(name), std::make_unique<Logger>(*this, std::string(name), root_.get()))
                .first;
    }
    return *found->second;
}

std::shared_ptr<Appender> Repository::FindAppender(std::string_view name) const {
    for (const auto& appender : appenders_) {
        if (appender->Name() == name) {
            return appender;
        }
    }
    return nullptr;
}

void Repository::Apply(Configuration configuration) {
    // Closing must come before appenders_ is overwritten, while the old list still exists.
    CloseAppenders();
    levels_ = std::move(configuration.levels);
    appenders_ = std::move(configuration.appenders);
    root_->Configure(std::move(configuration.rootThreshold), std::move(configuration.rootAppenders));
    // Every existing logger is reset first, so those the new configuration does not name fall back
    // to the root. If a name occurs twice, the later entry wins.
    for (auto& [name, logger] : loggers_) {
        logger->Reset();
    }
    for (auto& named : configuration.loggers) {
        GetLogger(named.name).Configure(std::move(named.threshold), std::move(named.appenders));
    }
    shutDown_ = false;
}

void Repository::Shutdown() {
    CloseAppenders();
    // Emptying the list keeps the destructor from closing the same appenders again.
    appenders_.clear();
    root_->Reset();
    for (auto& [name, logger] : loggers_) {
        logger->Reset();
    }
    shutDown_ = true;
    auto& registry = Registry();
    // The entry is erased only if it refers to this object, so shutting down a replaced repository
    // again leaves its successor registered.
    if (auto found = registry.find(name_); found != registry.end() && found->second.lock().get() == this) {
        registry.erase(found);
    }
}

void Repository::CloseAppenders() {
    // Closes just the appenders in this list, so a configuration must list there each appender its
    // loggers use.
    for (const auto& appender : appenders_) {
        appender->Close();
    }
}

}  // namespace Tovak::Logging
