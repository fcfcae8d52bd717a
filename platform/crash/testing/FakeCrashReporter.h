#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/crash/ICrashReporter.h"
#include "platform/crash/IErrorReporter.h"

namespace Tovak::Crash {

// Both reporters, recording: the options the configuration step set (the DSN and the event processors,
// which Process runs as the SDK would), the user, the custom keys and the user ids.
class FakeCrashReporter final : public IErrorReporter, public ICrashReporter {
public:
    void Init(const Configure& configure) override;
    void SetUser(const ErrorUser& user) override { user_ = user; }
    void Close() override { ++closeCount_; }
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view userId) override { userIds_.emplace_back(userId); }

    // The event as the processors leave it, or none when one dropped it.
    std::optional<ErrorEvent> Process(ErrorEvent event) const;

    int InitCount() const { return initCount_; }
    int CloseCount() const { return closeCount_; }
    const std::string& Dsn() const { return options_.dsn; }
    const std::vector<std::shared_ptr<IErrorEventProcessor>>& EventProcessors() const {
        return options_.eventProcessors;
    }
    const std::optional<ErrorUser>& User() const { return user_; }
    const std::map<std::string, std::string, std::less<>>& CustomKeys() const { return keys_; }
    const std::vector<std::string>& UserIds() const { return userIds_; }

private:
    ErrorReporterOptions options_;
    std::optional<ErrorUser> user_;
    std::map<std::string, std::string, std::less<>> keys_;
    std::vector<std::string> userIds_;
    int initCount_ = 0;
    int closeCount_ = 0;
};

}  // namespace Tovak::Crash
