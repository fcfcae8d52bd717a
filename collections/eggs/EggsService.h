#pragma once

#include <memory>
#include <string>

#include "collections/contracts/IEggsViewModel.h"
#include "framework/AService.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class PlayerEggsResponse;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IApplicationService;
class IInventoryViewModel;
class IKeyValueStorage;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IEggsApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ICollectionsPopUps;
class IEconomyPopUps;

// The client's mirror of the player's eggs: the configuration and the two lists as the server last gave
// them, the actions on one egg, the one ready timer of the egg in progress, and the sequence of
// full-incubator pop-ups. Money and time are the server's: the price and the timer only show, a refused
// action re-reads the lists, and the balance changes only when the inventory is read again. Main thread
// only; everything it starts, the ready timer too, ends with it.
class EggsService final : public Framework::AService, public IEggsViewModel {
public:
    static constexpr const char* TutorialSeenKey = "IsIncubatorTutorialSeen";

    using Interfaces = Di::Interfaces<IEggsViewModel>;
    using Dependencies =
        Di::Dependencies<Net::IEggsApiService, ICollectionsPopUps, IEconomyPopUps,
                         Framework::IInventoryViewModel, Framework::ITransparentLoadingScreenViewModel,
                         Framework::IApplicationService, Framework::IKeyValueStorage>;

    EggsService(std::shared_ptr<Net::IEggsApiService> eggsApiService,
                std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
                std::shared_ptr<IEconomyPopUps> economyPopUps,
                std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loaderViewModel,
                std::shared_ptr<Framework::IApplicationService> applicationService,
                std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage);
    ~EggsService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<const Api::Egg&>& OnEggOpeningStarted() override { return onEggOpeningStarted_; }
    Core::Event<>& OnEggReadyToOpen() override { return onEggReadyToOpen_; }
    Core::Event<const std::string&>& OnEggOpened() override { return onEggOpened_; }
    Core::Event<>& OnEggsUpdated() override { return onEggsUpdated_; }
    bool HasEggToOpen() const override;
    bool HasAnyEggInProgress() const override { return EggInProgress() != nullptr; }
    bool IsIncubatorTutorialSeen() override;
    Rx::ReadOnlyReactiveProperty<bool> TopHudIconVisible() override { return topHudIconVisible_; }
    std::shared_ptr<const EggList> Eggs() const override { return eggs_; }
    std::shared_ptr<const Api::EggFeatureConfig> Config() const override { return config_; }

    Rx::Observable<Rx::Unit> UpdateStatus() override;
    Rx::Observable<Rx::Unit> ShowPendingEggs() override;
    Rx::Observable<std::shared_ptr<const Api::Egg>> InstantOpenEgg(const std::string& eggId) override;
    Rx::Observable<std::shared_ptr<const Api::Egg>> StartIncubating(const std::string& eggId) override;
    Rx::Observable<Rx::Unit> OpenEgg(const std::string& eggId) override;
    Rx::Observable<Rx::Unit> DismissEgg(const std::string& eggId) override;
    int GetSpeedUpPrice(const Api::Egg& egg) const override;
    void ShowTopHudIcon(bool visible) override { topHudIconVisible_.SetValueAndForceNotify(visible); }

    // The eggs won while the incubator was full, in the server's order; none before the first list.
    std::shared_ptr<const EggList> UnallocatedEggs() const { return unallocatedEggs_; }
    bool IsSequenceInProgress() const { return isSequenceInProgress_; }
    // A ready timer runs for the egg in progress.
    bool HasReadyTimer() const { return !readyTimer_.IsEmpty(); }

private:
    struct Sequence;

    // The first allocated egg with an end time; none without.
    Api::Egg* EggInProgress() const;
    static std::shared_ptr<Api::Egg> Find(const std::shared_ptr<EggList>& list, const std::string& eggId);
    static void Remove(const std::shared_ptr<EggList>& list, const std::string& eggId);
    Core::DateTime Now() const;

    void UpdateConfig();
    void ApplyLists(const Api::PlayerEggsResponse& response);
    // (Re)starts the one ready timer for the egg, which must have a readable end time.
    void IncubationStarted(const std::shared_ptr<Api::Egg>& egg);
    void StopReadyTimer();
    void SendEggHatchedAnalytics(const Api::Egg& egg) const;
    // Hides the loading screen, logs the failure and re-reads the lists; for a failure of unknown outcome
    // (a spending call) the inventory too.
    void OnError(const std::string& action, std::exception_ptr error, bool readInventory);
    void ShowError(const std::string& location);

    void RunStep(const std::shared_ptr<Sequence>& sequence);
    void EndSequence(const std::shared_ptr<Sequence>& sequence);
    // A request of the running sequence's step failed.
    void StepFailed();

    std::shared_ptr<EggList> unallocatedEggs_;
    std::shared_ptr<EggList> eggs_;
    Core::Event<const Api::Egg&> onEggOpeningStarted_;
    Core::Event<> onEggReadyToOpen_;
    Core::Event<const std::string&> onEggOpened_;
    Core::Event<> onEggsUpdated_;
    Rx::Disposable readyTimer_;
    bool isSequenceInProgress_ = false;
    std::shared_ptr<Sequence> sequence_;
    std::shared_ptr<const Api::EggFeatureConfig> config_;
    std::shared_ptr<Net::IEggsApiService> eggsApiService_;
    std::shared_ptr<ICollectionsPopUps> collectionsPopUps_;
    std::shared_ptr<IEconomyPopUps> economyPopUps_;
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loaderViewModel_;
    std::shared_ptr<Framework::IApplicationService> applicationService_;
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage_;
    Rx::ReactiveProperty<bool> topHudIconVisible_{true};
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
