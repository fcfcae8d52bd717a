/*
 * Records what callers set and replays the configured processors on demand; a repeated Init starts
 * from fresh options.
 */
#include "platform/crash/testing/FakeCrashReporter.h"

namespace Tovak::Crash {

void FakeCrashReporter::Init(const Configure& configure) {
    ++initCount_;
    options_ = {};
    if (configure) {
        configure(options_);
    }
}

void FakeCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    keys_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<ErrorEvent> FakeCrashReporter::Process(ErrorEvent event) const {
    for (const auto& processor : options_.eventProcessors) {
        // Processors run in order on the same event; the first refusal skips the rest.
        if (processor && !processor->Process(event)) {
            return std::nullopt;
        }
    }
    return event;
}

}  // namespace Tovak::Crash
