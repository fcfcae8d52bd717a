/*
 * Keeps what the top bar works with: references to its scene parts, the injected services and the
 * list of parts hidden along with the bar. The References list names the scene fields and
 * Injection names Init, so a field added to the first group belongs in that list too. OnStart ties
 * both sides together once they are filled. The public Update methods can be repeated freely, as
 * they compare with or derive from current values, while the private ones answer events and taps.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/IRewardedVideoService.h"
#include "app/contracts/ITopHudViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/StoreType.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "lobby/contracts/views/PlayerLevelView.h"
#include "lobby/views/hud/BingoCreditsView.h"
#include "lobby/views/hud/CurrencyView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"
#include "social/contracts/views/PlayerProfileView.h"

namespace Tovak::Application::Views {

// The strip across the top of the lobby and the rooms: the balances, the avatar with level and experience,
// and the buttons to the store's tabs, the side menu, the profile and the moments album. It follows the
// application state (lobby, bingo room, slot room, host mode) and the tutorials, and writes nothing but
// requests to open those screens and analytics.
class TopHudView : public Framework::ADisposableView {
public:
    // The counters and buttons may be unset; the code tests them before use, and a missing one
    // simply takes no part.
    Engine::Ref<CurrencyView> _coins;
    // Besides its amount, this counter carries the free credits banner, which
    // UpdateBingoCreditsBanner switches.
    Engine::Ref<BingoCreditsView> _bingoCredits;
    // The slot room's balance: UpdateCurrencyState shows it there and hides it in the other
    // states, host mode aside.
    Engine::Ref<CurrencyView> _diveVoded;
    // Visible while the lucky daub routine runs, in the boosters' stead.
    Engine::Ref<CurrencyView> _luckyCoins;
    // Shows the total from GetBoosterQuantity, not a currency balance.
    Engine::Ref<CurrencyView> _boosters;
    // Its amount is the experience, not the level number. Like the counters it is a token target
    // with a usage count and a Released event.
    Engine::Ref<PlayerLevelView> _playerLevel;
    Engine::Ref<Framework::ProfileAvatarView> _playerAvatar;
    Engine::Ref<Engine::Button> _menuButton;
    // Opens the Coins tab, despite its name; the bingo credits have the button below.
    Engine::Ref<Engine::Button> _creditsButton;
    Engine::Ref<Engine::Button> _bingoCreditsButton;
    // Leads to the Offers tab with the rewarded video offer switched on.
    Engine::Ref<Engine::Button> _bingoCreditsFreeButton;
    Engine::Ref<Engine::Button> _diveVodedButton;
    // Opens the PowerUps tab and belongs with the boosters counter.
    Engine::Ref<Engine::Button> _boostCreditsButton;
    // Opens the Offers tab. It is also made non-interactable while any store request from this bar
    // is pending.
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Button> _playerProfileButton;
    Engine::Ref<Engine::Button> _momentsButton;
    // Follows HasUnseenCards and is independent of whether the moments button itself is shown.
    Engine::Ref<Engine::SceneObject> _momentsNewBadge;
    // A plain scene object: this class shows and hides it but binds no tap to it.
    Engine::Ref<Engine::SceneObject> _collectionsButton;
    Engine::Ref<Engine::SceneObject> _iconsHolder;
    Engine::Ref<Engine::SceneObject> _inboxHud;
    // Shown from the start of the tutorial to its end, and hidden in OnStart.
    Engine::Ref<Engine::Image> _fadePanel;
    // The profile button does nothing while this is unset.
    Engine::Ref<PlayerProfileView> _playerProfileView;
    // The events' icons, loaded by address from the live-ops views.
    Engine::Ref<Engine::SceneObject> _eventIconHolder;
    // The locked animations may be left unset.
    Engine::Ref<Engine::Animation> _postFtueMenuLockedAnimation;
    Engine::Ref<Engine::Animation> _postFtueProfileLockedAnimation;
    Engine::Ref<Engine::Animation> _postFtueStoreLockedAnimation;
    Engine::Ref<Engine::Animation> _postFtueStoreCoinsLockedAnimation;
    Engine::Ref<Engine::Animation> _postFtueStoreBingoLockedAnimation;
    Engine::Ref<Engine::Animation> _postFtueStorePowerUpsLockedAnimation;
    // Parts that OnTopHudSetActive switches directly with its flag. HideRestOfTheBar passes over
    // them, so they never enter _hiddenWithTheBar.
    std::vector<Engine::Ref<Engine::SceneObject>> _objectToHideInHostMode;
    using Level = Di::Level<TopHudView, Framework::ADisposableView>;
    using References = Engine::References<
        &TopHudView::_coins, &TopHudView::_bingoCredits, &TopHudView::_diveVoded, &TopHudView::_luckyCoins,
        &TopHudView::_boosters, &TopHudView::_playerLevel, &TopHudView::_playerAvatar,
        &TopHudView::_menuButton, &TopHudView::_creditsButton, &TopHudView::_bingoCreditsButton,
        &TopHudView::_bingoCreditsFreeButton, &TopHudView::_diveVodedButton, &TopHudView::_boostCreditsButton,
        &TopHudView::_buyButton, &TopHudView::_playerProfileButton, &TopHudView::_momentsButton,
        &TopHudView::_momentsNewBadge, &TopHudView::_collectionsButton, &TopHudView::_iconsHolder,
        &TopHudView::_inboxHud, &TopHudView::_fadePanel, &TopHudView::_playerProfileView,
        &TopHudView::_eventIconHolder, &TopHudView::_postFtueMenuLockedAnimation,
        &TopHudView::_postFtueProfileLockedAnimation, &TopHudView::_postFtueStoreLockedAnimation,
        &TopHudView::_postFtueStoreCoinsLockedAnimation, &TopHudView::_postFtueStoreBingoLockedAnimation,
        &TopHudView::_postFtueStorePowerUpsLockedAnimation, &TopHudView::_objectToHideInHostMode>;

    TopHudView() = default;
    TopHudView(const TopHudView& other) = default;

    // The image view model is received and not used.
    void Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              Di::Optional<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<IStoreViewModel> storeViewModel,
              std::shared_ptr<ITopHudViewModel> topHudViewModel,
              std::shared_ptr<ITutorialViewModel> tutorialViewModel,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<IPostTutorialService> postTutorialService,
              std::shared_ptr<IRewardedVideoService> rewardedVideoService,
              std::shared_ptr<IMomentsViewModel> momentsViewModel,
              std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader,
              std::shared_ptr<BingoClient::ILuckyDaubService> luckyDaubService,
              std::shared_ptr<IEggsViewModel> eggsViewModel);
    using Injection = Di::Method<&TopHudView::Init>;

    // Does nothing but give a locked hint while the post-tutorial phase locks the bar. The flag
    // matters for analytics only when the type has no place of its own, but it is passed on to the
    // store in every case.
    void OpenStore(Framework::StoreType storeType, bool activateRewardedVideoOffer);
    void EnableBuyButton(bool enable);
    // inGame is a necessary condition, not the whole answer: the room type, the player's access
    // and the album decide as well.
    void SetMomentsButtonState(bool inGame);
    // Also refreshes the moments and collections entries, even if the experience is unchanged.
    void UpdateXp(int xp);
    void UpdateInventory();
    // Every counter from the current balances, by the counter rule.
    void UpdateCounters();
    // This and the three below take a new balance, not a difference; a value that arrives during a
    // token flight is dropped and read again later.
    void UpdateCoins(std::int64_t value);
    void UpdateBingoCredits(std::int64_t value);
    void UpdateDiveVoded(std::int64_t value);
    void UpdateLuckyCoins(std::int64_t value);
    // Hides the lucky coins in every state, host mode included, so calling it during a running
    // routine takes them away.
    void UpdateCurrencyState(Framework::ApplicationState state);
    // Takes the state to judge by, which lets a state handler pass the new one along.
    void UpdateBingoCreditsBanner(Framework::ApplicationState state);
    void UpdateLuckyCoinsState(bool inProgress);

protected:
    void OnStart() override;

private:
    // The one place where balances are written to counters, so the rule about flying tokens holds
    // for them all. Accepts a null counter.
    void UpdateCounter(Framework::FlyingTokenTargetView* counter, std::int64_t value);
    void UpdateAvatar();
    void OnApplicationStateChanged(Framework::ApplicationState state);
    // False hides the parts and remembers them; true restores them and applies the state's rules
    // again.
    void OnTopHudSetActive(bool active);
    // The bar's other shown parts (the menu, the counters, the room's buttons) hidden with it, and shown
    // again; true when some were.
    void HideRestOfTheBar();
    // Empties the remembered list as it goes, so the result is true once for each hiding that
    // recorded something.
    bool ShowRestOfTheBar();
    void UpdateCollectionsEntry();
    // The room being played or last played is a slot room.
    bool InSlotRoom() const;
    void OnMenuButton();
    void OnProfileButton();
    // Checked before the store, menu and profile open; the moments button does not ask.
    bool IsLocked() const;
    void PlayTap();
    void BindTaps(const Engine::Ref<Engine::Button>& button, std::function<void()> action);
    // Adds a delay between accepted taps, which BindTaps does not have.
    void BindStoreButton(const Engine::Ref<Engine::Button>& button, Framework::StoreType type,
                         bool activateRewardedVideoOffer);

    // Direct children of the bar that were active when it was hidden. Empty while nothing waits to
    // be restored; the entries are references, tested again before use.
    std::vector<Engine::Ref<Engine::SceneObject>> _hiddenWithTheBar;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<ITopHudViewModel> _topHudViewModel;
    std::shared_ptr<ITutorialViewModel> _tutorialViewModel;
    // Source of the current state and room; the handlers read it afresh when an event does not
    // bring the state along.
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
    std::shared_ptr<IRewardedVideoService> _rewardedVideoService;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
    std::shared_ptr<BingoClient::ILuckyDaubService> _luckyDaubService;
    std::shared_ptr<IEggsViewModel> _eggsViewModel;
};

}  // namespace Tovak::Application::Views
