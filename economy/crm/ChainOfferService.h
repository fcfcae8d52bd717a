#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IChainOfferViewModel.h"
#include "framework/AService.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IEconomyPopUps;
class ICrmViewModel;
class IRewardViewModel;
class IStoreService;
class IStoreViewModel;

// The chain offers of the CRM's last answer: a step is taken by claiming it at the server, a paid one
// bought through the store first (its claim retried with the same transaction until the server has it);
// the pop-up from the lobby and the egg pop-up after a step that gave eggs. The CRM's record of an offer
// advances with each step taken. Main thread only.
class ChainOfferService final : public Framework::AService, public IChainOfferViewModel {
public:
    using Interfaces = Di::Interfaces<IChainOfferViewModel>;
    using Dependencies =
        Di::Dependencies<IStoreViewModel, Net::IApplicationApiService, IEconomyPopUps, ICrmViewModel,
                         IRewardViewModel, Framework::ITransparentLoadingScreenViewModel, IStoreService>;
    // A claim is abandoned after this long.
    static constexpr double ClaimSeconds = 10;
    // A paid step's claim: the attempts in all, and the pause between two.
    static constexpr int PaidClaimAttempts = 3;
    static constexpr double PaidClaimRetrySeconds = 2;

    ChainOfferService(std::shared_ptr<IStoreViewModel> store,
                      std::shared_ptr<Net::IApplicationApiService> api,
                      std::shared_ptr<IEconomyPopUps> popUps, std::shared_ptr<ICrmViewModel> crm,
                      std::shared_ptr<IRewardViewModel> rewards,
                      std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading,
                      std::shared_ptr<IStoreService> storeService);
    ~ChainOfferService() override;

    void Dispose() override;

    Core::Event<>& OnDataChanged() override { return dataChanged_; }
    bool HasEndlessOffers() const override;
    std::optional<std::vector<ChainOffer>> GetActiveEvents() const override;
    Rx::Observable<bool> ClaimOffer(const Api::PopupChainOffer& chainOffer, int index) override;
    void ShowChainOfferPopup(const Api::PopupChainOffer& chainOffer) override;
    void UpdateData(const Api::PopupChainOffer& chainOffer) override;
    void TryShowEggReward() override;
    Rx::Observable<Rx::Unit> ShowEggRewardPopup() override;
    Rx::Observable<Rx::Unit> UpdateStoreData() override;

    bool IsEggRewardPending() const { return isEggRewardPending_; }

    // Whether the offer has a step left to take.
    static bool IsActive(const Api::PopupChainOffer& offer);
    // The position after `position`: modulo the steps on a looped offer, -1 past the last on another.
    static int NextPosition(const Api::PopupChainOffer& offer, int position);

private:
    // One claim request, abandoned after ClaimSeconds; fails with the request's error.
    Rx::Observable<bool> Claim(const std::string& popupId, int itemIndex, const std::string& transactionId);
    Rx::Observable<bool> ClaimFree(const std::string& popupId, int itemIndex);
    Rx::Observable<bool> BuyAndClaim(std::shared_ptr<const Api::PopupChainOffer> offer, int position);
    // The step was taken: the CRM's record moves on and the listeners hear of it.
    void StepTaken(const std::string& popupId, int position);
    void Fail(const std::exception_ptr& error);
    void Track(Rx::Disposable subscription);

    std::shared_ptr<IStoreViewModel> store_;
    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<IEconomyPopUps> popUps_;
    std::shared_ptr<ICrmViewModel> crm_;
    std::shared_ptr<IRewardViewModel> rewards_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading_;
    std::shared_ptr<IStoreService> storeService_;
    Core::Event<> dataChanged_;
    bool isEggRewardPending_ = false;
    std::optional<Rx::Disposable> showOfferPopupDisposable_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
