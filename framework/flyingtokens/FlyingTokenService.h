/*
 * Holds the queue of reward volleys and the counters they land on. Init supplies the
 * collaborators, Initialize then measures the depth and creates the signals, and volleys can be
 * sent until Dispose. _volleys and _running keep what is queued or flying, while
 * _volleyInProgress, _sendNextVolley and _speedUp decide when a waiting volley starts.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/AMonoService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerLevelView.h"
#include "framework/flyingtokens/AutoDaubFlyingTokenTargetView.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Subject.h"

namespace Tovak::Framework {

// The overlay's reward volleys: picks the HUD target and the number of tokens of a reward, queues volleys so
// that one plays at a time, credits the item to the inventory when its volley starts and counts the target up
// at each landing, so that it ends exactly the amount higher.
class FlyingTokenService final : public AMonoService, public IFlyingTokenViewModel {
public:
    using Interfaces = Di::Interfaces<IFlyingTokenViewModel, ITutorialFakeCoins>;

    void Init(std::shared_ptr<FlyingTokenVolley::Factory> volleyFactory,
              std::shared_ptr<IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IApplicationService> applicationService,
              std::shared_ptr<ICollectionTopHudView> collectionTopHudView,
              std::shared_ptr<IFlyingTokenLeaderboardIconView> league,
              std::shared_ptr<IPlayerLevelView> levelView);
    using Level = Di::Level<FlyingTokenService>;
    using Injection = Di::Method<&FlyingTokenService::Init>;

    // The HUD targets and the camera that renders the tokens, set by the overlay scene.
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<FlyingTokenTargetView> _xp;
    Engine::Ref<FlyingTokenTargetView> _coins;
    Engine::Ref<FlyingTokenTargetView> _bingoCredits;
    // Used in any application state but Lobby, and also when there is no application service;
    // _diveVodedLobby takes over in the lobby.
    Engine::Ref<FlyingTokenTargetView> _diveVodedRoom;
    Engine::Ref<FlyingTokenTargetView> _luckyCoins;
    Engine::Ref<FlyingTokenTargetView> _boosters;
    // Kept under its own type because the lookup calls UpdateInitialValue on it, which the base
    // reference does not offer.
    Engine::Ref<AutoDaubFlyingTokenTargetView> _autoDaub;
    Engine::Ref<FlyingTokenTargetView> _gift;
    Engine::Ref<FlyingTokenTargetView> _eggsIncubator;
    Engine::Ref<FlyingTokenTargetView> _partnersTokens;
    Engine::Ref<FlyingTokenTargetView> _diveVodedLobby;
    // When this icon or _animalQuestEventIcon is unset, the lookup falls back to the view
    // registered for that item.
    Engine::Ref<FlyingTokenTargetView> _itemCollectionEventIcon;
    Engine::Ref<FlyingTokenTargetView> _animalQuestEventIcon;
    using References = Engine::References<
        &FlyingTokenService::_camera, &FlyingTokenService::_xp, &FlyingTokenService::_coins,
        &FlyingTokenService::_bingoCredits, &FlyingTokenService::_diveVodedRoom,
        &FlyingTokenService::_luckyCoins, &FlyingTokenService::_boosters, &FlyingTokenService::_autoDaub,
        &FlyingTokenService::_gift, &FlyingTokenService::_eggsIncubator, &FlyingTokenService::_partnersTokens,
        &FlyingTokenService::_diveVodedLobby, &FlyingTokenService::_itemCollectionEventIcon,
        &FlyingTokenService::_animalQuestEventIcon>;

    void Initialize() override;
    void Dispose() override;

    void SetStartValues() override;
    // A tokenAmount of 0 or less lets the service choose the count, and nextVolleyDelay is in
    // seconds. The volley is queued by the call itself, whether or not the returned observable is
    // subscribed to.
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId itemId, Engine::Vector2 fromScreenPoint,
                                                 int amount, int tokenAmount, float tokenFlightDuration,
                                                 float tokenSpawnDelay, float nextVolleyDelay,
                                                 float explosionRange, float explosionDuration) override;
    void SendCollectionItemToken(const std::string& collectionItemId, Api::CollectionItemRarity rarity,
                                 Engine::Vector2 screenPoint, Engine::Vector2 size) override;
    // Affects the volleys present at the call. Later ones keep their own timings and queue as
    // usual.
    void SpeedUp(float duration) override;
    void RetainCoins() override;
    void ReleaseCoins() override;
    void GrantCoins(int amount) override;
    void SetAnimationTarget(Api::ItemId item, Engine::SceneObject& target) override;

    static Api::ItemId CombineItemByType(Api::ItemId item);
    static int CalculateTokenAmount(Api::ItemId item, int amount);

    // Turns false once the delay after the last launch is over, so tokens may still be flying.
    bool VolleyInProgress() const { return _volleyInProgress; }
    // Includes volleys that still wait for their turn.
    std::size_t VolleyCount() const { return _volleys.size(); }
    // The volleys' subscriptions still running.
    std::size_t RunningSubscriptionCount() const { return _running.size(); }

private:
    FlyingTokenTargetView* GetAnimationTarget(Api::ItemId item);
    void UpdateBalance(Api::ItemId item, int amount);
    Rx::Observable<Rx::Unit> WaitForVolleyInProgress();
    Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPoint) const;
    void RemoveVolley(const std::shared_ptr<FlyingTokenVolley>& volley);
    // The volleys' subscriptions are kept while they run and leave once they end, so that a finished
    // volley leaves nothing behind; what still runs is disposed with the service.
    void KeepWhileRunning(const Rx::Observable<Rx::Unit>& stream);

    std::shared_ptr<FlyingTokenVolley::Factory> _volleyFactory;
    std::shared_ptr<IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<IApplicationService> _applicationService;
    std::shared_ptr<ICollectionTopHudView> _collectionTopHudView;
    std::shared_ptr<IFlyingTokenLeaderboardIconView> _league;
    std::shared_ptr<IPlayerLevelView> _levelView;
    // At most one view per item, filled by SetAnimationTarget.
    std::map<Api::ItemId, Engine::Ref<FlyingTokenTargetView>> _flyingTokenTargetViews;
    // Measured once in Initialize, so it does not follow later moves of this object or the camera.
    // It is 0 without a camera.
    float _zOffset = 0;
    // In the order of sending. A volley enters before its turn and leaves when it finishes or is
    // cancelled.
    std::vector<std::shared_ptr<FlyingTokenVolley>> _volleys;
    // Set when a volley takes its turn and cleared just before _sendNextVolley fires.
    bool _volleyInProgress = false;
    Rx::Subject<Rx::Unit> _sendNextVolley;
    // Not remembered: only volleys waiting at the moment it fires are released.
    Rx::Subject<Rx::Unit> _speedUp;
    // Keyed by id so that a stream can remove its own entry when it ends. One volley adds up to
    // three entries.
    std::map<std::uint64_t, Rx::Disposable> _running;
    // Only ever counts up, so a late Finally cannot erase the entry of another stream.
    std::uint64_t _lastRunningId = 0;
};

}  // namespace Tovak::Framework
