#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/InventoryItem.h"
#include "lobby/contracts/views/AHudIconView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application {

class IRewardedVideoService;
class RewardView;

// The HUD's free-credits icon: shown while a rewarded video is available; a tap plays one and the payout
// that comes back plays its collect animation, during which availability changes wait.
class RewardedVideoView : public AHudIconView {
public:
    Engine::Ref<RewardView> _rewardView;
    std::string _placementEventData;

    using Level = Di::Level<RewardedVideoView, AHudIconView>;
    using References = Engine::References<&RewardedVideoView::_rewardView>;

    void Init(std::shared_ptr<IRewardedVideoService> rewardedVideoService);
    using Injection = Di::Method<&RewardedVideoView::Init>;

    RewardView* GetRewardView() const { return _rewardView.Get(); }
    // Called by the store's offer view when it is shown or filled; nothing before IconStart.
    void UpdateState();
    void OnRewardedVideoStarted();
    void OnRewardedVideoRewardReceived(const std::vector<Framework::InventoryItem>& payout);

protected:
    void IconStart() override;
    void OnIconPressed() override;
    void OnDestroy() override;

private:
    bool Available() const;
    void OnRewardAnimationEnded();

    std::shared_ptr<IRewardedVideoService> _rewardedVideoService;
    bool _applyRewardAnimationInProgress = false;
    bool _initialized = false;
    Engine::NotCopied<Rx::SerialDisposable> _displayRewardedVideoDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _rewardAnimation;
    Engine::NotCopied<Core::EventConnection> _startedConnection;
};

}  // namespace Tovak::Application
