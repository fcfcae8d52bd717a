/*
 * Declares the service through which the round screen asks for its pop-ups, implementing
 * IBingoPopUpViewModel on top of the framework's APopUpService. The container creates it and calls
 * Init, which supplies the inventory, the key-value storage and the store. Each Show method pairs
 * one of the public template references with the data for its view and returns a stream that
 * reports back to the caller. The private slots remember the three waiting-flow pop-ups, so that
 * they can be inspected or closed while open.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/views/popups/BingoPopUpTemplates.h"
#include "framework/popups/APopUpService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {
// Forward declarations are enough here, since the header just holds shared pointers to these
// types.
class IInventoryViewModel;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

class IPowerUpsStore;

// The round screen's pop-up gatekeeper: each request copies its pop-up's template (loaded from its
// address), prepares the copy and shows it when no other pop-up of the scene is open. Pop-ups whose own
// view is built elsewhere show as generic pop-ups with their texts meanwhile. Main thread only.
class BingoPopUpService final : public Framework::APopUpService, public IBingoPopUpViewModel {
public:
    // The storage key of the shown counter, an integer that reads as 0 when absent. Under another
    // key the count would start again from 0.
    static constexpr const char* NotEnoughBoostersFlagKey = "NotEnoughBoostersFlag";
    // {0} takes the ball count, and <br> stays in the text as a line break for the label.
    static constexpr const char* SpeedBingoBlackoutText =
        "Play 3x3 with {0} balls and Daub <br>All numbers to win bingo";
    static constexpr const char* SpeedBingoText = "Play 3x3 with {0} balls ";

    using Template = Engine::AssetReference<Engine::SceneTemplate>;
    // Each reference starts at its address from BingoPopUpTemplates. The names have to match the
    // addresses registered in the asset catalogue, or there is no template to load.
    Template _winnerPopUpView{BingoPopUpTemplates::WinnerPopUp};
    Template _waitForNextRoundPopUp{BingoPopUpTemplates::WaitForNextRoundPopUp};
    Template _lateRoundJoinConfirmationPopUp{BingoPopUpTemplates::LateRoundJoinConfirmationPopUp};
    Template _notEnoughBoostersPopUp{BingoPopUpTemplates::NotEnoughBoostersPopUp};
    Template _logInPromptPopUpView{BingoPopUpTemplates::LogInPromptPopUp};
    Template _bingoShapePopUpView{BingoPopUpTemplates::BingoShapePopUp};
    Template _speedBingoPopUpView{BingoPopUpTemplates::SpeedBingoPopUp};
    Template _notEnoughLuckyCoinsPopUp{BingoPopUpTemplates::NotEnoughLuckyCoinsPopUp};
    Template _rateUsPopupView{BingoPopUpTemplates::RateUsPopUp};
    Template _playSlotsPopupView{BingoPopUpTemplates::PlaySlotsPopUp};
    Template _chatPopupView{BingoPopUpTemplates::ChatPopUp};
    Template _changeNamePopup{BingoPopUpTemplates::ChangeNamePopUp};
    Template _bingoBuddyInfoPopup{BingoPopUpTemplates::BingoBuddyInfoPopUp};
    // How many times per install the not-enough-boosters pop-up shows (the client settings' inventory
    // value).
    int _notEnoughBoostersLimit = 7;

    using Interfaces = Di::Interfaces<IBingoPopUpViewModel>;
    // Named in Injection below, so the container resolves these three parameters by type; changing
    // the signature changes what has to be registered.
    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventory,
              std::shared_ptr<Framework::IKeyValueStorage> preferences,
              std::shared_ptr<IPowerUpsStore> store);
    using Level = Di::Level<BingoPopUpService, APopUpService>;
    using Injection = Di::Method<&BingoPopUpService::Init>;

    // These three forward to the base service, whose methods have the same names as the
    // interface's. The qualified call is needed: an unqualified one would call the override itself
    // without end.
    bool IsAnyPopupOpened() const override { return APopUpService::IsAnyPopupOpened(); }
    void SetPopUpsLocked(bool isLocked) override { APopUpService::SetPopUpsLocked(isLocked); }
    Rx::Observable<Rx::Unit> WaitForAllPopUps() override { return APopUpService::WaitForAllPopUps(); }
    // confirmAction receives first whether the player chose to wait for the next round, then
    // whether a choice was made at all.
    Rx::Observable<Rx::Unit> ShowLateRoundJoinConfirmationPopUp(
        std::function<void(bool, bool)> confirmAction) override;
    Rx::Observable<Rx::Unit> ShowWinnerPopUp(const std::vector<Api::RewardWinner>& winners,
                                             bool manualMode) override;
    Rx::Observable<Rx::Unit> ShowWaitForNextRoundPopUp() override;
    // Yields without showing anything when boosters are left or the limit is reached.
    Rx::Observable<Rx::Unit> ShowNotEnoughBoostersPopUp() override;
    Rx::Observable<Rx::Unit> ShowNotEnoughLuckyCoinsPopUp() override;
    Rx::Observable<Rx::Unit> ShowLogInPromptPopUp(Action closeAction) override;
    // An empty shape stands for the standard patterns.
    Rx::Observable<Rx::Unit> ShowCustomShapePopup(const Api::BitArray& shape,
                                                  const std::string& description) override;
    Rx::Observable<Rx::Unit> ShowRateUsPopup(Action closedAction) override;
    Rx::Observable<Rx::Unit> ShowPlaySlotsPopup(Action closedAction) override;
    Rx::Observable<Rx::Unit> ShowChatPopup(Action closedAction) override;
    // closedAction may be empty.
    Rx::Observable<Rx::Unit> ShowChangeNamePopUp(Action closedAction) override;
    Rx::Observable<Rx::Unit> ShowSpeedBingoPopUp(int ballCount, bool blackoutMode) override;
    // Does nothing for a kind that is not open, so it can be called at any time after
    // construction.
    void ForceCloseWaitingFlowPopUps() override;
    Rx::Observable<Rx::Unit> ShowBingoBuddyInfoPopup(Action closeAction) override;

    // The open waiting-flow pop-ups; null when none.
    Framework::APopUpView* ActiveRateUsPopUp() const { return _activeRateUsPopUp.Get(); }
    // The pointer is borrowed and turns null once the pop-up's stream has yielded, so ask again
    // rather than keep it.
    Framework::APopUpView* ActivePlaySlotsPopUp() const { return _activePlaySlotsPopupView.Get(); }
    Framework::APopUpView* ActiveChangeNamePopUp() const { return _activeChangeNamePopup.Get(); }

private:
    using Generic = Framework::GenericPopUpView;
    using Active = Engine::Ref<Framework::APopUpView>;

    // A default, empty prepare function leaves the view as its template made it.
    Rx::Observable<Rx::Unit> ShowGeneric(const Template& popUp, DoBeforeOpen<Generic> prepare = {});
    // Shows the pop-up as the active one of its kind until its stream yields.
    template <class View>
    Rx::Observable<Rx::Unit> ShowTracked(const Template& popUp, Active BingoPopUpService::*active,
                                         DoBeforeOpen<View> prepare);

    // Set by Init and null until then.
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IKeyValueStorage> preferences_;
    std::shared_ptr<IPowerUpsStore> _storeViewModel;
    // One slot per tracked kind, filled by ShowTracked right before opening and cleared when its
    // stream yields.
    Active _activeRateUsPopUp;
    Active _activePlaySlotsPopupView;
    Active _activeChangeNamePopup;
};

}  // namespace Tovak::BingoClient
