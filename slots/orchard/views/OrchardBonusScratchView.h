#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class SlotRoomBonusRoundCardDetails;
class SlotRoomBonusRoundFriend;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
class AText;
class AudioClip;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class FlyingTokenView;
class IImageViewModel;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class ISlotViewModel;
class OrchardBonusScratchCardView;
class OrchardBonusScratchFriendView;

// The bonus round's card phase: a countdown, the picks left, the score and the friends who joined. Each tap
// on a free cell sends a daub to the server and, once it is recorded, reveals the next of the server's
// multipliers for the player; a friend who daubs at the pick that follows sends a daub of its own and flies
// to a free cell. A daub the server did not record leaves its cell free and its pick unused. At the time-out
// the picks left are revealed on the card without a word to the server. The client draws no prize: the
// card, the picks and the friends are the server's. Main thread only.
class OrchardBonusScratchView final : public Framework::ADisposableView {
public:
    using CardDetails = std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails>;

    // Set in the template.
    Engine::Ref<OrchardBonusScratchCardView> _cardView;
    std::vector<Engine::Ref<OrchardBonusScratchFriendView>> _friendViews;
    Engine::Ref<Engine::AText> _timerText;
    Engine::Ref<Engine::AText> _picksText;
    Engine::Ref<Engine::AText> _scoreText;
    std::shared_ptr<Engine::SceneTemplate> _friendDaubFlyFx;
    float _friendDaubFlyTime = 0.5f;
    std::shared_ptr<Engine::AudioClip> _appearClip;
    std::shared_ptr<Engine::AudioClip> _revealNumberClip;
    std::shared_ptr<Engine::AudioClip> _revealFriendNumberClip;
    std::shared_ptr<Engine::AudioClip> _revealQuestionMarkClip;
    Engine::Ref<Engine::Animator> _animator;

    void InitScratch(std::shared_ptr<ISlotViewModel> slotViewModel,
                     Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Level = Di::Level<OrchardBonusScratchView, Framework::ADisposableView>;
    using Injection = Di::Method<&OrchardBonusScratchView::InitScratch>;
    using References =
        Engine::References<&OrchardBonusScratchView::_cardView, &OrchardBonusScratchView::_friendViews,
                           &OrchardBonusScratchView::_timerText, &OrchardBonusScratchView::_picksText,
                           &OrchardBonusScratchView::_scoreText, &OrchardBonusScratchView::_animator>;

    static constexpr double RevealStepSeconds = 0.05;

    // Raised when the player's own tap used the last pick.
    Core::Event<>& Finished() { return *_finished; }
    // Starts the phase over with the card, `duration` whole seconds before the rewards step.
    void Show(CardDetails card, int duration);
    void Hide();

    // The card shown and the cells daubed on it so far, in daub order (the card's own and this phase's).
    const CardDetails& Card() const { return _cardDetails; }
    const std::vector<int>& DaubedIndexes() const { return _daubedIndexes; }
    int CurrentPlayerIndex() const { return _currentPlayerIndex; }
    bool IsInputAllowed() const { return _isInputAllowed; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int PickCount() const;
    bool IsPickLeft() const { return _currentPlayerIndex < PickCount(); }
    float PlayerNumber(int pick) const;
    void TimerStep();
    void UpdateFriends();
    void UpdateFriendsScore(const std::vector<std::shared_ptr<const Api::SlotRoomBonusRoundFriend>>& friends);
    void UpdatePicksLeft();
    void SetScore(int score);
    void OnCellClick(int cell);
    Tasks::Task<> RunPick(int cell, Tasks::CancellationToken token);
    // Input back, or the time-out's reveal that waited for the pick.
    void EndPick();
    Tasks::Task<> RunFriendsDaubs(Tasks::CancellationToken token);
    // The first shown friend who daubs at the current pick; none when no one does.
    OrchardBonusScratchFriendView* FriendAtCurrentPick() const;
    Tasks::Task<> FlyFriendDaub(OrchardBonusScratchFriendView& friendView, int cell,
                                Tasks::CancellationToken token);
    std::vector<int> FreeCellsShuffled() const;
    void AutoDaub(int cell);
    void RevealRemainingNumbers();
    void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip);
    Framework::FlyingTokenView* TakeFlyFx(Engine::Vector3 at);

    std::shared_ptr<ISlotViewModel> _slotViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    CardDetails _cardDetails;
    std::vector<int> _daubedIndexes;
    int _currentPlayerIndex = 0;
    bool _isInputAllowed = false;
    bool _isPickRunning = false;
    bool _isRevealPending = false;
    int _friendsDaubsCount = 0;
    int _endTime = 0;
    Engine::NotCopied<Rx::SerialDisposable> _timer;
    Engine::NotCopied<Rx::SerialDisposable> _reveal;
    Engine::NotCopied<Rx::SerialDisposable> _showSequence;
    Engine::NotCopied<Tasks::Task<>> _pick;
    Engine::NotCopied<std::deque<Engine::Ref<Framework::FlyingTokenView>>> _friendDaubFlyFxsPool;
    Engine::NotCopied<Core::Event<>> _finished;
};

}  // namespace Tovak::SlotClient
