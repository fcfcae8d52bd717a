#pragma once

#include <memory>
#include <string>

#include "framework/ADisposableService.h"
#include "framework/contracts/ICrashlyticsService.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Analytics {
class IDependencyCheck;
}  // namespace Tovak::Analytics

namespace Tovak::Crash {
class ICrashReporter;
class IErrorReporter;
}  // namespace Tovak::Crash

namespace Tovak::Application {

// The crash reporter's values: the player id, the game mode (custom key "game-mode") and the error-report
// scope's user. Its initialisation, which the composition runs after every other app-wide service, starts
// the SDKs' dependency check; the calls work as calls whatever the check says, only the log tells.
class CrashlyticsService final : public Framework::ADisposableService, public Framework::ICrashlyticsService {
public:
    using Interfaces = Di::Interfaces<Framework::ICrashlyticsService>;
    using Dependencies =
        Di::Dependencies<Crash::ICrashReporter, Crash::IErrorReporter, Analytics::IDependencyCheck>;

    CrashlyticsService(std::shared_ptr<Crash::ICrashReporter> crashReporter,
                       std::shared_ptr<Crash::IErrorReporter> errorReporter,
                       std::shared_ptr<Analytics::IDependencyCheck> dependencyCheck);

    void Initialize() override;
    void Dispose() override;

    void SetGameMode(std::string mode) override;
    void SetPlayerId(std::string playerId) override;
    void SetScopeUser(std::string playerId, std::string userName) override;

    // Whether the dependency check came back available (the SDKs' default app is held), until disposal.
    bool HasDefaultApp() const { return hasDefaultApp_; }

private:
    std::shared_ptr<Crash::ICrashReporter> crashReporter_;
    std::shared_ptr<Crash::IErrorReporter> errorReporter_;
    std::shared_ptr<Analytics::IDependencyCheck> dependencyCheck_;
    // Alive from one Initialize to its Dispose, so a late check result is dropped.
    std::unique_ptr<Core::Liveness> checking_;
    bool hasDefaultApp_ = false;
};

}  // namespace Tovak::Application
