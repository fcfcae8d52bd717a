/*
 * Passes the player's identity and game mode on to two reporters and tracks whether the SDK
 * dependency check succeeded. The setters forward directly and do not wait for the check.
 * Initialize starts the check, whose answer arrives through a callback, and Dispose cuts that
 * callback off before it clears the result.
 */
#include "app/crash/CrashlyticsService.h"

#include <utility>

#include "framework/logging/Log.h"
#include "platform/analytics/IDependencyCheck.h"
#include "platform/core/CompositeFormat.h"
#include "platform/crash/ICrashReporter.h"
#include "platform/crash/IErrorReporter.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application {

CrashlyticsService::CrashlyticsService(std::shared_ptr<Crash::ICrashReporter> crashReporter,
                                       std::shared_ptr<Crash::IErrorReporter> errorReporter,
                                       std::shared_ptr<Analytics::IDependencyCheck> dependencyCheck)
    : crashReporter_(std::move(crashReporter)),
      errorReporter_(std::move(errorReporter)),
      dependencyCheck_(std::move(dependencyCheck)) {}

void CrashlyticsService::Initialize() {
    ADisposableService::Initialize();
    // The callback captures this, so it is tied to a token that must exist before the check
    // starts. Each Initialize makes a fresh one.
    checking_ = std::make_unique<Core::Liveness>();
    dependencyCheck_->CheckAndFixDependencies(checking_->Token(), [this](Analytics::DependencyStatus status) {
        if (status == Analytics::DependencyStatus::Available) {
            hasDefaultApp_ = true;
            Framework::Log::Info("Firebase initialized");
        } else {
            // Any status but Available ends here: it is logged and hasDefaultApp_ stays as it was.
            Framework::Log::Error(Core::Format("Could not resolve all Firebase dependencies: {0}",
                                               Analytics::ToString(status)));
        }
    });
    DisposeWithService->Add(Rx::Disposable::Create([this] { hasDefaultApp_ = false; }));
}

void CrashlyticsService::Dispose() {
    // Goes first, so that a late answer cannot set hasDefaultApp_ again after the base class's
    // disposal has cleared it.
    checking_.reset();
    ADisposableService::Dispose();
}

void CrashlyticsService::SetGameMode(std::string mode) {
    crashReporter_->SetCustomKey(Crash::ICrashReporter::GameModeKey, mode);
}

void CrashlyticsService::SetPlayerId(std::string playerId) {
    crashReporter_->SetUserId(playerId);
}

void CrashlyticsService::SetScopeUser(std::string playerId, std::string userName) {
    errorReporter_->SetUser(Crash::ErrorUser{std::move(playerId), std::move(userName)});
}

}  // namespace Tovak::Application
