#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/contracts/ICardsView.h"
#include "bingo/views/ABingoView.h"
#include "bingo/views/boosters/BoosterTutorialSlideView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The one-time lesson on a ready booster: half a second after the booster is ready, dims the screen (the
// overlay's "state" 2, 1 while it leaves) and shows the booster's slide; while the slide is up, the cells
// the booster marks are drawn above the dimming, and a second after the slide is done they go back.
class BoosterTutorialView : public ABingoView {
public:
    static constexpr const char* StateParameterName = "state";
    static constexpr int OverlayShown = 2;
    static constexpr int OverlayLeaving = 1;
    static constexpr float ShowDelay = 0.5f;
    static constexpr float ResetOrderDelay = 1;

    Engine::Ref<Engine::Animator> _backgroundOverlay;
    std::vector<Engine::Ref<BoosterTutorialSlideView>> _boosterTutorialSlides;
    using Level = Di::Level<BoosterTutorialView, ABingoView>;
    using References = Engine::References<&BoosterTutorialView::_backgroundOverlay,
                                          &BoosterTutorialView::_boosterTutorialSlides>;

    BoosterTutorialView() = default;
    BoosterTutorialView(const BoosterTutorialView& other);
    ~BoosterTutorialView() override;

    void Init(std::shared_ptr<IBoostersViewModel> boostersViewModel,
              std::shared_ptr<Application::IPostTutorialService> postTutorialService,
              std::shared_ptr<ICardsView> cardsView);
    using Injection = Di::Method<&BoosterTutorialView::Init>;

    BoosterTutorialSlideView* CurrentSlide() const { return _currentTutorialSlide.Get(); }
    bool IsLessonRunning() const { return !_currentTutorialDisposable->IsEmpty(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnNextBoosterUpdated();
    void Check();
    void OnApplyBoosterToCards(const IBoostersViewModel::CardEffects* effects);
    void OnRoundFinished();
    void SetOverlayState(int state);
    void ResetOwnCardsOrder();
    void EndLesson();

    std::shared_ptr<IBoostersViewModel> _boostersViewModel;
    std::shared_ptr<Application::IPostTutorialService> _postTutorialService;
    std::shared_ptr<ICardsView> _cardsView;
    Engine::Ref<BoosterTutorialSlideView> _currentTutorialSlide;
    Engine::NotCopied<Rx::Disposable> _currentTutorialDisposable;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    int _stateParameterNameHash = -1;
};

}  // namespace Tovak::BingoClient
