/*
 * Declares the service through which the economy's features show their pop-ups and which also
 * listens to the inventory for a lack of funds. A caller hands a Show method its message and
 * callbacks and gets back a stream to wait on or chain from. The dependencies are shared with the
 * rest of the app, and the state the class itself changes is the id of its one event handler, so
 * Initialize and Dispose belong in pairs. The colour helpers are static and can be called without
 * a service.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/ADisposableService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/images/IImageService.h"
#include "framework/popups/APopUpOpener.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"

namespace Tovak::Engine {
// Declared ahead only. That is enough to declare a function that takes it by value, but a source
// that calls or defines ToColor32 needs the full type.
struct Color;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class GenericPopUpView;
// A scoped enum declared without a base has int as its underlying type, so it can be passed by
// value from here on; the definition has to keep that type.
enum class SystemIcon;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// Incomplete here although two functions return it by value: the declarations compile, and a
// caller needs the definition.
struct Color32;

// The economy's pop-up opener on the one gatekeeper: each pop-up is shown from the template at its
// address (EconomyPopUpAddresses), filled before it opens. It also answers the inventory's "not enough
// funds" with its pop-up, from Initialize to Dispose. Main thread only.
class EconomyPopUpService final : public Framework::ADisposableService,
                                  public Framework::APopUpOpener,
                                  public IEconomyPopUps {
public:
    using Action = IEconomyPopUps::Action;
    using CollectAction = IEconomyPopUps::CollectAction;
    using Stream = IEconomyPopUps::Stream;
    // Compared in two places: ShowSpecialOfferPopUp shows nothing for another id, and
    // ShowStoreCongratsPopUp picks the starter pack's own template by it. A changed id moves both
    // together.
    static constexpr std::string_view StarterPackOfferId = "com.tovak.starterpack.1";

    using Interfaces = Di::Interfaces<IEconomyPopUps>;
    using Dependencies =
        Di::Dependencies<Framework::IOverlayPopUpViewModel, Framework::IInventoryViewModel,
                         Framework::IPlayerService, IPlayerViewModel, Framework::IImageService,
                         IStoreViewModel, Framework::IApplicationService>;

    // The gatekeeper is passed on to APopUpOpener and the other six are stored here. Nothing is
    // subscribed yet; inventoryViewModel must not be null, since Initialize uses it unchecked.
    EconomyPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
                        std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                        std::shared_ptr<Framework::IPlayerService> playerService,
                        std::shared_ptr<IPlayerViewModel> playerViewModel,
                        std::shared_ptr<Framework::IImageService> imageService,
                        std::shared_ptr<IStoreViewModel> storeViewModel,
                        std::shared_ptr<Framework::IApplicationService> applicationService);
    ~EconomyPopUpService() override;

    void Initialize() override;
    // Takes the handler off the inventory's event before the base is disposed, so no new request
    // for funds arrives during the teardown. A second call finds no handler to remove.
    void Dispose() override;

    Stream ShowRoundRewardPopUp(const Api::RoundReward& roundReward, CollectAction doOnCollect) override;
    Stream ShowLevelUpPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowLogInRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowCalendarBonusPopUp(const Api::BonusReward& dayReward, CollectAction doOnCollect) override;
    Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward& bonusReward,
                                        CollectAction doOnCollect) override;
    Stream ShowAutoDaubUnlockedPopUp(CollectAction doOnCollect) override;
    Stream ShowDailyBonusRewardPopUp(const RewardItems& items, CollectAction doOnCollect) override;
    Stream ShowGenericRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowDeepLinkRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowFriendInviterRewardPopUp(const Api::BonusReward& bonusReward,
                                        CollectAction doOnCollect) override;
    Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward& bonusReward,
                                        CollectAction doOnCollect) override;
    Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward& bonusReward,
                                            CollectAction doOnCollect) override;
    // onDualOfferConfirmed is used for the two dual types and ignored for the rest. For a
    // rate-show pop-up the call itself reports the appearance to the player service, so it should
    // be made only when the pop-up is really wanted.
    Stream ShowCrmPopUp(const Api::CRMPopup& crmPopup, Action onConfirmed, Action onDualOfferConfirmed,
                        Action onClosed) override;
    // Both pointers may be null: the pop-up is then chosen and filled without them. The stream
    // goes on past the pop-up to an inventory update, so a caller that waits for it also waits for
    // that update. A store type without a template is logged and still leads to the update.
    Stream ShowStoreCongratsPopUp(Framework::StoreType storeType,
                                  std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                  std::shared_ptr<const IPurchaseResult> purchaseResult) override;
    Stream ShowWebStoreCongratsPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) override;
    // Any id but StarterPackOfferId completes at once with nothing shown and nothing logged.
    Stream ShowSpecialOfferPopUp(const std::string& offerId) override;
    Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowWelcomeBonusPopUp() override;
    Stream ShowStudioGameRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowWheelGameRewardPopUp(const Api::BonusReward& bonusReward, CollectAction func) override;
    Stream ShowEggReceivedPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    // The item alone decides what is shown; the amount has no effect on the pop-up. Coins,
    // BingoCredits and DiveVoded have one, and another item completes at once without a log entry.
    Stream ShowNotEnoughFundsPopUp(Api::ItemId itemId, std::int64_t insufficientAmount) override;
    // Accepts the two endless-sale types, with 3 and 6 in their names. Another type is logged and
    // completes as if the pop-up had ended, with neither action called.
    Stream ShowChainOfferPopup(const Api::PopupChainOffer& offer, Action onConfirmed,
                               Action onClosed) override;
    Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) override;

    // The inviter reward's title from the invitees' names.
    static std::string InviterTitle(const Api::BonusReward& bonusReward);
    // The CRM button's colour from its HTML text; opaque green when it does not read.
    static Color32 ButtonColor(const std::string& htmlColor);
    // Each channel to 8 bits: below 0 gives 0, above 1 gives 255, else the nearest, halves to even.
    static Color32 ToColor32(Engine::Color color);

private:
    using Generic = Framework::GenericPopUpView;

    // A reward-list pop-up; with texts, the title and description (the template's own stay without them).
    Stream ShowRewardList(std::string_view address, const Api::BonusReward& bonusReward,
                          CollectAction doOnCollect, std::optional<std::string> title = std::nullopt,
                          std::optional<std::string> description = std::nullopt,
                          std::function<void(Framework::GenericPopUpView&)> more = {});
    std::shared_ptr<Engine::Sprite> SystemIconOrNone(Framework::SystemIcon icon) const;
    // The event's entry to ShowNotEnoughFundsPopUp. An event has no caller to receive the stream,
    // so this subscribes to it and sends an error to the log.
    void OnNotEnoughFunds(Api::ItemId itemId, std::int64_t insufficientAmount);

    // Used as the source of the not-enough-funds event and for the update after a purchase.
    // Sharing ownership keeps the event alive until Dispose has removed the handler from it.
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    std::shared_ptr<Framework::IPlayerService> playerService_;
    std::shared_ptr<IPlayerViewModel> playerViewModel_;
    std::shared_ptr<Framework::IImageService> imageService_;
    // Opens the matching store when the not-enough-funds pop-up is confirmed.
    std::shared_ptr<IStoreViewModel> storeViewModel_;
    // Asked for the current room when a rate-show pop-up is requested; there may be none.
    std::shared_ptr<Framework::IApplicationService> applicationService_;
    // Holds a value while the handler is registered: Initialize sets it and Dispose clears it. The
    // handler points back to this object, so the id must not be lost before the removal.
    std::optional<Core::EventHandlerId> notEnoughFundsHandler_;
};

}  // namespace Tovak::Application
