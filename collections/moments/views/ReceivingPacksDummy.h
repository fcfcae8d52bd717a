#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class CardLayoutContainer;
class MomentsCardView;
class MomentsPackRewardPopUpView;

// The pack opening's staging: the pack shows in the wrapper of its best card, opens on a tap or by itself,
// its wrapper takes `PackOpenDuration` to go, then the cards are dealt one by one to their places; a
// confirm sends them away. A tap while the pack opens skips to the dealing, once.
class ReceivingPacksDummy final : public Framework::ADisposableView {
public:
    enum class State { Off = 0, PackVisible = 1, PackOpening = 2, PackOpened = 3, CardsVisible = 4 };
    static constexpr float AutoOpenDelay = 1.5F;
    // The wrapper's opening, from the tap to the first card.
    static constexpr float PackOpenDuration = 0.5F;
    static constexpr int MaxDealtCards = 7;

    bool HasGoldCard = false;
    bool HasAceCard = false;
    int Count = 3;
    float openingInterval = 0.15F;
    float closingInterval = 0.1F;
    Engine::Ref<CardLayoutContainer> CardLayouts;
    Engine::Ref<Engine::Transform> InitialCardContainer;
    Engine::Ref<Engine::SceneObject> WowTitle;
    Engine::Ref<Engine::SceneObject> AmazingTitle;
    Engine::Ref<Engine::SceneObject> Starburst;
    Engine::Ref<Engine::SceneObject> StageUI;
    Engine::Ref<Engine::SceneObject> WrapperBasic;
    Engine::Ref<Engine::SceneObject> WrapperGold;
    Engine::Ref<Engine::SceneObject> WrapperAce;
    using Level = Di::Level<ReceivingPacksDummy, Framework::ADisposableView>;
    using References =
        Engine::References<&ReceivingPacksDummy::CardLayouts, &ReceivingPacksDummy::InitialCardContainer,
                           &ReceivingPacksDummy::WowTitle, &ReceivingPacksDummy::AmazingTitle,
                           &ReceivingPacksDummy::Starburst, &ReceivingPacksDummy::StageUI,
                           &ReceivingPacksDummy::WrapperBasic, &ReceivingPacksDummy::WrapperGold,
                           &ReceivingPacksDummy::WrapperAce>;

    void Init(Di::Optional<Framework::IAudioService> audioService) {
        _audioService = std::move(audioService);
    }
    using Injection = Di::Method<&ReceivingPacksDummy::Init>;

    void SetPopup(MomentsPackRewardPopUpView* popup) { _popup = popup; }
    // The card views, in card order, once all have loaded.
    void SetCardViews(std::vector<MomentsCardView*> cards) { CardViews = std::move(cards); }
    void GoToNextState();
    // The stage's tap.
    void OnButtonPressed();
    void ScheduleAutoOpen();
    void CancelAutoOpen();

    State CurrentState() const { return state; }
    // The wrapper in use; none before the pack shows.
    Engine::SceneObject* Wrapper() const { return wrapper; }
    bool IsAutoOpenScheduled() const { return autoOpenPending; }

protected:
    void OnDestroy() override;

private:
    void ShowPack();
    void OpenPack();
    void PackOpened();
    void DealFrom(std::size_t index);
    void SendAway(std::size_t index);
    void Play(Framework::AudioItem sound);

    State state = State::Off;
    MomentsPackRewardPopUpView* _popup = nullptr;
    std::vector<MomentsCardView*> CardViews;
    Engine::SceneObject* wrapper = nullptr;
    bool _isAnimationSkipped = false;
    bool autoOpenPending = false;
    std::shared_ptr<Framework::IAudioService> _audioService;
    Engine::NotCopied<Rx::SerialDisposable> _autoOpenDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _sequence;
};

}  // namespace Tovak::Application::Views
