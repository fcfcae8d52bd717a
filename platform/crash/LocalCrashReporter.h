#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/crash/ICrashReporter.h"
#include "platform/crash/IErrorReporter.h"

namespace Tovak::Crash {

// Both reporters on the desktop, with no network. Init installs, on an alternate signal stack, a handler
// for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT that writes "crashes/crash-<unix time>-<pid>.txt" (0600,
// in a 0700 folder) under the state folder: the signal, the version, the user's id and name, the custom
// keys (such as "game-mode") and a backtrace; then the signal's default action runs. The handler only
// makes async-signal-safe calls: the context is rendered into a buffer whenever it changes, and the
// backtrace machinery is loaded at Init. The alternate stack is the initialising thread's.
//
// The DSN is not used (nothing is sent); the event processors are kept. One reporter at a time installs
// the handler; destroying it puts back the handlers that were there before.
class LocalCrashReporter final : public IErrorReporter, public ICrashReporter {
public:
    static constexpr std::string_view CrashFolder = "crashes";

    LocalCrashReporter(std::filesystem::path stateFolder, std::string version);
    ~LocalCrashReporter() override;
    LocalCrashReporter(const LocalCrashReporter&) = delete;
    LocalCrashReporter& operator=(const LocalCrashReporter&) = delete;

    void Init(const Configure& configure) override;
    void SetUser(const ErrorUser& user) override;
    void Close() override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view userId) override;

    bool IsInstalled() const { return installed_; }
    const std::vector<std::shared_ptr<IErrorEventProcessor>>& EventProcessors() const { return processors_; }

private:
    void Render() const;

    std::filesystem::path stateFolder_;
    std::string version_;
    ErrorUser user_;
    std::string crashUserId_;
    std::map<std::string, std::string, std::less<>> keys_;
    std::vector<std::shared_ptr<IErrorEventProcessor>> processors_;
    bool installed_ = false;
};

}  // namespace Tovak::Crash
