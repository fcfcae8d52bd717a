#pragma once

#include <memory>

#include "platform/di/IInstaller.h"

namespace Tovak::Crash {
class IErrorReporter;
}  // namespace Tovak::Crash

namespace Tovak::Application {

// Starts the error-report SDK and binds nothing. With the environment's DSN (Config::SentryDsn) the
// configuration step sets it and adds one TrimDateSentryEventProcessor; without one (production) it leaves
// the options as the SDK made them. The DSN is never logged.
class SentryInstaller final : public Di::IInstaller {
public:
    explicit SentryInstaller(std::shared_ptr<Crash::IErrorReporter> reporter);

    void InstallBindings(Di::Container& container) override;

private:
    std::shared_ptr<Crash::IErrorReporter> reporter_;
};

}  // namespace Tovak::Application
