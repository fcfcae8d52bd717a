/*
 * Configures the error-report SDK while the bindings are installed, through a callback that fills
 * in its options.
 */
#include "app/crash/SentryInstaller.h"

#include <utility>

#include "app/crash/TrimDateSentryEventProcessor.h"
#include "framework/Config.h"
#include "platform/crash/IErrorReporter.h"

namespace Tovak::Application {

SentryInstaller::SentryInstaller(std::shared_ptr<Crash::IErrorReporter> reporter)
    : reporter_(std::move(reporter)) {}

void SentryInstaller::InstallBindings(Di::Container& /*container*/) {
    reporter_->Init([](Crash::ErrorReporterOptions& options) {
        // Returning here also skips the event processor, so stamps are trimmed only when a DSN is
        // set.
        if (Framework::Config::SentryDsn.empty()) {
            return;
        }
        options.dsn = Framework::Config::SentryDsn;
        options.eventProcessors.push_back(std::make_shared<TrimDateSentryEventProcessor>());
    });
}

}  // namespace Tovak::Application
