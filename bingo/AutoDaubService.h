#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "bingo/contracts/IAutoDaubViewModel.h"
#include "framework/ADisposableService.h"
#include "platform/core/DateTime.h"
#include "platform/di/Declarations.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class ICrmTriggerService;
}  // namespace Tovak::Application

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

// Whether called numbers are highlighted on the player's cards: free below the free level, then while an
// auto-daub item lasts. Keeps the running item's expiry in the preferences, so that a later start with no
// items can tell the CRM the hint ran out. Session-wide. Main thread only.
class AutoDaubService final : public Framework::ADisposableService, public IAutoDaubViewModel {
public:
    using Interfaces = Di::Interfaces<IAutoDaubViewModel>;
    using Dependencies = Di::Dependencies<Framework::IInventoryViewModel, Application::ICrmTriggerService,
                                          Engine::PreferencesStore>;

    // The running item's expiry: its tick count as decimal text, empty once the items ran out.
    static constexpr std::string_view AutoDaubExpirationTimeKey = "autoDaubExpirationTime";

    AutoDaubService(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                    std::shared_ptr<Application::ICrmTriggerService> crmTriggerService,
                    std::shared_ptr<Engine::PreferencesStore> preferences);
    ~AutoDaubService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<bool>& AutoDaubStateChanged() override { return autoDaubStateChanged_; }
    bool IsActive() const override { return autoDaubType_ != BingoClient::AutoDaubType::Off; }
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> AutoDaubTimeToExpire() const override {
        return autoDaubTimeToExpire_;
    }
    BingoClient::AutoDaubType AutoDaubType() const override { return autoDaubType_; }

    // The stored expiry; none for an empty or unreadable value.
    static std::optional<Core::DateTime> ParseExpirationTime(std::string_view text);

private:
    void OnInventoryChanged();
    void StartExpiryCheck();
    void CheckExpirationTime();
    void StoreExpirationTime();

    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    std::shared_ptr<Application::ICrmTriggerService> crmTriggerService_;
    std::shared_ptr<Engine::PreferencesStore> preferences_;
    BingoClient::AutoDaubType autoDaubType_ = BingoClient::AutoDaubType::Off;
    Rx::ReactiveProperty<Core::TimeSpan> autoDaubTimeToExpire_{Core::TimeSpan()};
    int autoDaubItemsCount_ = 0;
    Rx::Disposable expireTimerObserver_;
    Core::EventConnection inventoryChanged_;
    Core::Event<bool> autoDaubStateChanged_;
};

}  // namespace Tovak::BingoClient
