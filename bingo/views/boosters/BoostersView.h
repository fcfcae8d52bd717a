/*
 * Declares the view that ties the booster meter, the token pool and the booster services together.
 * The public fields are filled by whoever builds the scene object, the services come in through
 * Init, and the work begins in OnStart. What belongs to one running view, such as subscriptions
 * and tokens, is wrapped in NotCopied, so a copied object starts without it.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/views/ABingoView.h"
#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "bingo/views/boosters/BoosterMeterView.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The boosters panel under "Screen_Bingo/GRP_Boosters": keeps the meter in step with the round's booster
// state, turns an apply (the meter's button or the guide's PowerUpClicked) into a booster request with
// tokens hovering over the cards, lands a token on every cell the reply marked, and opens the store's
// power-ups tab from the meter's store button.
class BoostersView : public ABingoView {
public:
    // May be empty; the methods that can be reached without a meter test it first. Listed in
    // References below.
    Engine::Ref<BoosterMeterView> _boosterMeter;
    std::shared_ptr<Engine::Sprite> _coinsBoosterSprite;
    std::shared_ptr<Engine::Sprite> _doubleDaubBoosterSprite;
    std::shared_ptr<Engine::Sprite> _instantWinBoosterSprite;
    std::shared_ptr<Engine::Sprite> _singleDaubBoosterSprite;
    std::shared_ptr<Engine::Sprite> _tripleDaubBoosterSprite;
    // The duration given to AnimateProgress when a daub moves the bar.
    float _progressAnimationDuration = 1;
    using Level = Di::Level<BoostersView, ABingoView>;
    using References = Engine::References<&BoostersView::_boosterMeter>;

    BoostersView() = default;
    // Written by hand to leave services and running state behind; it must list each field a copy
    // should keep.
    BoostersView(const BoostersView& other);
    ~BoostersView() override;

    // Only stores the services. It has to run before OnStart, which subscribes to them without a
    // null check.
    void Init(std::shared_ptr<BoosterFlyingTokenView::Pool> boosterFlyingTokenPool,
              std::shared_ptr<Application::IStoreViewModel> storeViewModel,
              std::shared_ptr<IBoostersViewModel> boostersViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<Application::IPostTutorialService> postTutorialService);
    using Injection = Di::Method<&BoostersView::Init>;

    // The tokens out of the pool, in the order taken.
    const std::vector<std::shared_ptr<BoosterFlyingTokenView>>& SpawnedTokens() const {
        return *_spawnedTokens;
    }
    // True from an accepted apply until its reply arrives, not until the tokens have landed.
    bool IsBoosterApplyInProgress() const { return _isBoosterApplyInProgress; }
    std::shared_ptr<Engine::Sprite> GetItemSprite(Api::ItemId item) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateBoosterMeter();
    // With animate false the bar jumps and the ready check runs at once; with true the check
    // follows the animation.
    void UpdateProgress(bool animate);
    // Needs a meter: it uses _boosterMeter unchecked, so callers test it first.
    void UpdateBoosterAvailable();
    void UpdateCooldown();
    bool IsBoosterHidden() const;
    bool IsBoosterReady() const;
    bool IsCoolingDown() const;
    static BoosterMeterViewState GetViewState(BoosterState state);
    bool IsAnyCardPlayable() const;
    bool IsAnyCellAvailable() const;
    void OpenStore();
    void ApplyBooster();
    void DespawnAllTokens();
    void DespawnTokensForCard(int cardIndex);
    void OnApplyBoosterToCards(const IBoostersViewModel::CardEffects* effects);
    std::shared_ptr<BoosterFlyingTokenView> SpawnToken(const ICardViewModel& card, Api::ItemId item);
    // Takes the slot by reference and leaves an empty Disposable in it, so it can be called on an
    // idle slot.
    static void Cancel(Rx::Disposable& running);

    std::shared_ptr<BoosterFlyingTokenView::Pool> _boosterFlyingTokenPool;
    std::shared_ptr<Application::IStoreViewModel> _storeViewModel;
    std::shared_ptr<IBoostersViewModel> _boostersViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Application::IPostTutorialService> _postTutorialService;
    // Tokens currently out of the pool; a token leaves this list before it is handed back.
    Engine::NotCopied<std::vector<std::shared_ptr<BoosterFlyingTokenView>>> _spawnedTokens;
    Engine::NotCopied<Rx::Disposable> _progressUpdateAnimationSubscription;
    Engine::NotCopied<Rx::Disposable> _cooldownUpdateAnimationSubscription;
    // The combined wait for all landings of one reply; its end returns the tokens.
    Engine::NotCopied<Rx::Disposable> _landingAnimation;
    // The handlers hold a plain this, so the list must be cleared before the view goes away.
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    // While this is true, UpdateBoosterMeter returns without touching the meter.
    bool _isBoosterApplyInProgress = false;
    // Kept apart from _isBoosterReady: this one guards the sound, the other the analytics event.
    bool _isBoosterReadySoundPlayed = false;
    bool _isBoosterReady = false;
};

}  // namespace Tovak::BingoClient
