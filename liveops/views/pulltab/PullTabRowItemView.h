#pragma once

#include <memory>
#include <string>

#include "liveops/views/pulltab/PullTabDragHandler.h"
#include "liveops/views/pulltab/PullTabRowCompleteVfx.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "protocol/common/PullTabRow.pb.h"

namespace Tovak::Api {
class PullTabRowRevealResponse;
}  // namespace Tovak::Api

namespace Tovak::Application {
class DynamicRewardItemView;
class IPullTabPartyViewModel;
class RewardView;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class AudioClip;
class AudioSource;
class Resources;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IAudioService;
class IHapticService;
}  // namespace Tovak::Framework

namespace Tovak::Views {

class PullTabBoneController;
class PullTabPartyPopupView;

// One row of a pull-tab card: three symbols under a paper strip torn by a leftward drag. The strip bends
// with the drag; letting go at half the strip or more tears it and asks the service to reveal the row (the
// practice card's locally), letting go earlier lets it fall back. Only one row in the application is dragged
// at a time, and a drag idle for 3 s is cancelled. A reveal that ends without an answer bends the strip back
// to be torn again. A won reveal plays the completion (PlaysCompleteAnimation) and, when a symbol is the
// jackpot, the pop-up's big reward pop-up, else the collect of the row's reward; the reveal that opens the
// card's last row publishes CardCompletedWithWin. While dragged the device vibrates with a strength that
// follows the drag's speed and the tearing clip follows the drag, faster drags higher. Main thread only.
class PullTabRowItemView {
public:
    static constexpr Core::TimeSpan DragTimeoutDuration = Core::TimeSpan(30'000'000);
    // The completion effect's length with its defaults: the fill's 0.6 s, then the check mark's 0.78 s.
    static constexpr double CompleteAnimationSeconds = 1.38;
    // Where the tearing clip is loaded from when none is set.
    static constexpr const char* TearAudioClipPath = "Audio/Sounds/PullTabTearing";

    PullTabRowItemView(std::shared_ptr<Application::IPullTabPartyViewModel> viewModel,
                       std::unique_ptr<PullTabDragHandler> dragHandler, PullTabBoneController& rotator);
    ~PullTabRowItemView();
    PullTabRowItemView(const PullTabRowItemView&) = delete;
    PullTabRowItemView& operator=(const PullTabRowItemView&) = delete;

    // The device's vibrations, the sounds and the resources the tearing clip is loaded from; each may be
    // none, and then the row tears without it.
    void Init(std::shared_ptr<Framework::IHapticService> hapticService,
              std::shared_ptr<Framework::IAudioService> audioService,
              std::shared_ptr<Engine::Resources> resources = nullptr);
    // The source the tearing clip plays on, and the clip (none: loaded at the drag's start).
    void SetTearAudio(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip = nullptr);
    // Shows the row's symbols on a win's collect; none: a win collects nothing.
    void SetRewardView(Application::RewardView* rewardView) { rewardView_ = rewardView; }
    // Shows the row of the card; a reveal in flight for the row shown before is no longer heard.
    void Bind(const std::string& cardId, const Api::PullTabRow& row);
    // One value after the reveal that opens the card's last row: true when it won.
    Rx::Observable<bool> CardCompletedWithWin() const { return cardCompletedWithWin_; }
    // The row as the reveal's answer leaves it (open, with the server's symbols).
    Rx::Observable<Api::PullTabRow> Revealed() const { return revealed_; }
    void SetRotatorProgress(float progress);
    // The owning pop-up, which shows a won jackpot's big reward pop-up; none: no pop-up.
    void SetPopupReference(PullTabPartyPopupView* popup) { popup_ = popup; }
    // Gives back the active drag and cancels the gesture, as when the view is disabled.
    void OnDisabled();

    PullTabDragHandler& DragHandler() { return *dragHandler_; }
    float Progress() const;
    bool CanReveal() const { return canReveal_; }
    bool IsActiveDraggingRow() const { return activeDraggingRow_ == this; }
    bool ShowsCompletedWin() const { return showsCompletedWin_; }
    int CompleteAnimationsPlayed() const { return completeAnimationsPlayed_; }
    int RewardsCollected() const { return rewardsCollected_; }
    const PullTabRowCompleteVfx& CompleteVfx() const { return completeVfx_; }
    // The completion effect back to its start, as the card does once a card's end has shown.
    void ResetCompleteVfx() { completeVfx_.ResetState(); }
    const Api::PullTabRow& Row() const { return currentRow_; }
    static bool AnyRowDragged() { return activeDraggingRow_ != nullptr; }

private:
    void OnDragBegan(const DragBeginData& data);
    void OnDragProgressed(const DragProgressData& data);
    void OnDragEnded(const DragEndData& data);
    void OnRowRevealComplete(const Api::PullTabRowRevealResponse& response);
    // The reveal ended without an answer: the strip back to be torn again.
    void OnRevealUnanswered();
    void UpdateState();
    void RestartTimeout();
    void ReleaseActiveDrag();
    void CheckCardCompleted(bool won);
    // The won row's reward flies from the row: the collect of the reward view's first dynamic item.
    void CollectReward();
    void PrepareTearAudio();
    void UpdateHaptics(float progress, bool forward, float delta);
    void UpdateTearSound(bool forward, float delta);
    void StopContinuousHaptic();
    // The clip's pitch back to 1 and the clip stopped.
    void StopTearAudio();
    // Drag speed 0..5 as 0..1.
    float SpeedShare() const;

    static PullTabRowItemView* activeDraggingRow_;

    std::shared_ptr<Application::IPullTabPartyViewModel> viewModel_;
    std::unique_ptr<PullTabDragHandler> dragHandler_;
    PullTabBoneController& rotator_;
    PullTabPartyPopupView* popup_ = nullptr;
    Application::RewardView* rewardView_ = nullptr;
    Engine::Ref<Engine::AudioSource> tearAudioSource_;
    std::shared_ptr<Engine::AudioClip> tearAudioClip_;
    std::shared_ptr<Framework::IHapticService> hapticService_;
    std::shared_ptr<Framework::IAudioService> audioService_;
    std::shared_ptr<Engine::Resources> resources_;
    bool hasTriggeredHaptic_ = false;
    bool isContinuousHapticActive_ = false;
    float lastHapticProgress_ = 0;
    double lastDragTime_ = 0;
    float currentDragSpeed_ = 0;
    double lastHapticUpdateTime_ = 0;
    double tearAudioClipLength_ = 0;
    bool tearAudioPaused_ = false;
    int rewardsCollected_ = 0;
    Rx::Disposable collect_;
    bool canReveal_ = true;
    Api::PullTabRow currentRow_;
    std::string cardId_;
    bool showsCompletedWin_ = false;
    PullTabRowCompleteVfx completeVfx_;
    int completeAnimationsPlayed_ = 0;
    Rx::Subject<bool> cardCompletedWithWin_;
    Rx::Subject<Api::PullTabRow> revealed_;
    Rx::Disposable dragTimeoutDisposable_;
    Rx::Disposable rowRevealSubscription_;
    Rx::Disposable userRevealSubscription_;
    bool revealRegistered_ = false;
    Core::EventConnection began_;
    Core::EventConnection progressed_;
    Core::EventConnection ended_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Views
