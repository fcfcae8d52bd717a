#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/contracts/ISpecialOfferViewModel.h"
#include "framework/AService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IEconomyPopUps;
class IStoreStarterPackOfferData;
class IStoreViewModel;
template <class T>
class IStoreItem;

// The special offers (the starter pack): an offer's pop-up is shown for the first time after some card
// packages bought, again after some more, a limited number of times, once a balance has run low this
// session, and never once bought. Packages bought and showings are counted on the device, shared by every
// player who logs in on it. Main thread only.
class SpecialOfferService final : public Framework::AService, public ISpecialOfferViewModel {
public:
    using Interfaces = Di::Interfaces<ISpecialOfferViewModel>;
    using Dependencies =
        Di::Dependencies<IStoreViewModel, Framework::IInventoryViewModel, Net::IApplicationApiService,
                         IEconomyPopUps, Di::Optional<Engine::PreferencesStore>>;

    static constexpr const char* RoundsPlayedKey = "RoundsPlayed";
    static constexpr const char* ShowTimesSuffix = "_ShowTimes";

    // One offer's state; its numbers come from its store item's custom data, -1 without one.
    class OfferRule {
    public:
        OfferRule(std::string id, std::shared_ptr<Engine::PreferencesStore> preferences);

        std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>> StoreItem;
        bool IsPurchased = false;
        bool IsReady = false;

        int FirstTimeRounds() const;
        int NextTimeRounds() const;
        int ShowTimes() const;
        int MinCoins() const;
        int MinBingoCredits() const;
        int MinBoosters() const;
        // The showings so far: 0 and never written while there is no store item.
        int GetShowTimes() const;
        void SetShowTimes(int count);

    private:
        std::string id_;
        std::shared_ptr<Engine::PreferencesStore> preferences_;
    };

    SpecialOfferService(std::shared_ptr<IStoreViewModel> store,
                        std::shared_ptr<Framework::IInventoryViewModel> inventory,
                        std::shared_ptr<Net::IApplicationApiService> api,
                        std::shared_ptr<IEconomyPopUps> popUps,
                        std::shared_ptr<Engine::PreferencesStore> preferences);
    ~SpecialOfferService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<const std::string&>& OfferPurchased() override { return offerPurchased_; }
    void SetOffer(std::string offerId) override;
    void SetOfferPurchased(const std::string& offerId, int value) override;
    bool IsOfferReady(const std::string& offerId) override;
    bool IsOfferPurchased(const std::string& offerId) const override;
    void CardPackagePurchased() override;
    Rx::Observable<Rx::Unit> ApplyOfferPurchase(const std::string& offerId) override;
    Rx::Observable<Rx::Unit> OpenPopup(const std::string& offerId) override;

    void OnAuthorized();
    void CoinsChanged(std::int64_t value);
    void BingoCreditsChanged(std::int64_t value);
    void OnInventoryChanged();
    int GetRoundsPlayed() const;
    void SetRoundsPlayed(int count);
    const OfferRule* FindRule(const std::string& offerId) const;

private:
    OfferRule* Find(const std::string& offerId);
    OfferRule& FindOrAdd(const std::string& offerId);
    Rx::Observable<Rx::Unit> OpenOffer(const std::string& offerId, OfferRule& rule);

    std::shared_ptr<IStoreViewModel> store_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<IEconomyPopUps> popUps_;
    std::shared_ptr<Engine::PreferencesStore> preferences_;

    Core::Event<const std::string&> offerPurchased_;
    // In the order of registration.
    std::vector<std::pair<std::string, std::unique_ptr<OfferRule>>> offers_;
    std::int64_t coins_ = -1;
    std::int64_t bingoCredits_ = -1;
    std::int32_t boosters_ = -1;
    Core::EventConnection inventoryChanged_;
    Core::EventConnection authorized_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
