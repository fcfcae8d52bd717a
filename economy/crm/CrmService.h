#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/ICrmViewModel.h"
#include "framework/AService.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
class CRMPopupButton;
class CRMPopupsResponse;
enum CRMPopupUserAction : int;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IApplicationService;
class IInventoryViewModel;
class IPlayerService;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Native {
class IUrlOpener;
}  // namespace Tovak::Native

namespace Tovak::Net {
class IApplicationApiService;
class IEventStatusService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ICrmTriggerService;
class IEconomyPopUps;
class IFriendInviteViewModel;
class IGoldenBallDropViewModel;
class IOnboardingPopUps;
class IPartnersPopUps;
class IPartnersViewModel;
class IPullTabPartyViewModel;
class IRewardedVideoService;
class IShowViewModel;
class ISocialPopUps;
class ISpecialOfferViewModel;
class IStoreViewModel;
class IXsollaViewModel;

// What the CRM service stands on: the session, the overlay and the services its buttons reach.
struct CrmCollaborators {
    std::shared_ptr<Net::IApplicationApiService> api;
    std::shared_ptr<IEconomyPopUps> popUps;
    // The pop-ups of other features its buttons open: the inbox, the e-mail share prompt, the partners'.
    std::shared_ptr<ISocialPopUps> socialPopUps;
    std::shared_ptr<IOnboardingPopUps> onboardingPopUps;
    std::shared_ptr<IPartnersPopUps> partnersPopUps;
    std::shared_ptr<Framework::IPlayerService> player;
    std::shared_ptr<IFriendInviteViewModel> friendInvite;
    std::shared_ptr<ICrmTriggerService> triggers;
    std::shared_ptr<IStoreViewModel> store;
    std::shared_ptr<Framework::IInventoryViewModel> inventory;
    std::shared_ptr<ISpecialOfferViewModel> specialOffers;
    std::shared_ptr<Framework::IApplicationService> application;
    std::shared_ptr<IShowViewModel> shows;
    std::shared_ptr<IRewardedVideoService> rewardedVideo;
    std::shared_ptr<Net::IEventStatusService> eventStatus;
    std::shared_ptr<IPartnersViewModel> partners;
    std::shared_ptr<IGoldenBallDropViewModel> goldenBall;
    std::shared_ptr<IPullTabPartyViewModel> pullTab;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading;
    std::shared_ptr<IXsollaViewModel> webShop;
    std::shared_ptr<Native::IUrlOpener> urlOpener;
};

// The client's side of the server-driven CRM: the pop-ups, banners and chain offers of the last answer of
// "dips", the triggered pop-ups waiting to be shown (triggers append, deep links insert at the front), the
// choice of the one a location shows, the actions of its buttons and the reports of what the player did,
// whose answers replace the data. Main thread only.
class CrmService final : public Framework::AService, public ICrmViewModel {
public:
    using Interfaces = Di::Interfaces<ICrmViewModel>;
    using Action = std::function<void()>;
    using Stream = Rx::Observable<Rx::Unit>;

    // The store bundle that the lobby's default banner sells.
    static constexpr const char* DefaultBannerPurchaseBundle = "com.tovak.storebundle.62";
    // A fetch of "dips" is abandoned after this long.
    static constexpr double FetchSeconds = 6;

    explicit CrmService(CrmCollaborators collaborators);
    ~CrmService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& PushOptIn() override { return pushOptIn_; }
    Core::Event<>& PushFirstOptIn() override { return pushFirstOptIn_; }
    Core::Event<>& DataUpdated() override { return dataUpdated_; }
    MulticastPredicate<Api::CRMPopup>& PopupInvalidated() override { return popupInvalidated_; }
    Core::DateTime RoundStartTime() const override { return roundStartTime_; }
    void SetRoundStartTime(Core::DateTime roundStartTime) override { roundStartTime_ = roundStartTime; }
    std::vector<Popup> Banners() const override;
    std::optional<std::vector<ChainOffer>> EndlessOffers() const override { return endlessOffers_; }
    std::optional<std::vector<Popup>> CrmOffers() const override;
    void PurchaseDefaultBanner() override;
    std::vector<std::string> GetRateShowCampaignIds() const override;
    bool AnyPopupTriggeredInLocation(Api::GameLocation location) const override;
    void TriggerCrmPopup(Api::CRMPopupTrigger trigger) override;
    void ActivateDeepLinkCrmPopup(std::string popupId) override;
    void TriggerDeepLinkCrmPopup() override;
    Stream UpdateCrmPopupsData() override;
    Stream ShowCrmPopup(Api::GameLocation location) override;
    Stream ShowCrmPopup(const std::string& bannerId) override;
    Stream ShowCrmPopup(const Api::CRMPopup& popup, const std::string& placement) override;
    Stream ShowCrmPopupWithoutNotifying(const Api::CRMPopup& popup) override;

    // The triggered pop-ups waiting, in order.
    const std::vector<Popup>& TriggeredPopups() const { return triggeredPopups_; }

private:
    // Takes an answer over: the lists replaced whole, the triggered list reconciled.
    void UpdatePopupsData(const Api::CRMPopupsResponse& response);
    bool IsInvalidated(const Api::CRMPopup& popup) const;
    bool IsTriggered(const std::string& popupId) const;
    const ChainOffer* FindEndlessOffer(const std::string& popupId) const;
    // Whether the entry stays a candidate; removes it from the triggered list when it may never show.
    enum class Candidate { PassedOver, Removed, Eligible };
    Candidate Examine(std::size_t index);
    bool AreConditionsForRateShowSatisfying(const Api::CRMPopup& popup) const;

    // What pressing the button of the pop-up does, built now; empty for nothing.
    Action GetActionByTriggeredPopup(const Popup& triggeredPopup, const Api::CRMPopupButton& button);
    Action OpenStoreAction(const std::string& actionData);
    Action OpenStoreItemAction(const std::string& actionData);
    Action PurchaseStoreItemAction(const std::string& actionData);
    Action PartnersHubAction();
    Action VoteAction(const Popup& popup);
    Action UpdateAction(const Popup& popup);
    void OpenTimedEvent(bool goldenBall);
    void OpenHyperlink(const std::string& address);

    // Posts the user action; its answer replaces the data, its failure is dropped.
    // With refreshBalance the balance is fetched once the report is answered (the server granted something).
    void SendUserAction(const std::string& popupId, Api::CRMPopupUserAction action,
                        bool refreshBalance = false);
    Action WithReport(Action action, const std::string& popupId, Api::CRMPopupUserAction report,
                      bool refreshBalance = false);
    void Track(Rx::Disposable subscription);

    CrmCollaborators c_;
    Core::Event<> pushOptIn_;
    Core::Event<> pushFirstOptIn_;
    Core::Event<> dataUpdated_;
    MulticastPredicate<Api::CRMPopup> popupInvalidated_;
    Core::EventConnection triggered_;
    Core::DateTime roundStartTime_;

    std::optional<std::vector<Popup>> activePopups_;
    std::optional<std::vector<Popup>> activeBanners_;
    std::optional<std::vector<ChainOffer>> endlessOffers_;
    std::vector<Popup> triggeredPopups_;
    std::optional<std::deque<std::string>> deepLinkToTriggerPopups_;
    bool triggeredOnLogin_ = false;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
