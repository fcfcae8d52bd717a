#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/views/TutorialRound.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/IAnimationEventReceiver.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class Animator;
class Button;
class Label;
class RectTransform;
class SceneObject;
class SortingGroup;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IInventoryViewModel;
class IPlayerService;
class ITutorialFakeCoins;
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::Api {
class Card;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {
class IBingoPopUpViewModel;
}  // namespace Tovak::BingoClient

namespace Tovak::Application {
class HostIconView;
class IHostViewModel;
class IPlayerViewModel;
class IPostTutorialService;
class IShowViewModel;
class ITopHudViewModel;
class ITutorialSceneService;
class ITutorialViewModel;
class IWaitingFlowsService;
class WinningPatternsPopupView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The tutorial round's script: thirteen steps on one fixed card, each setting the speech bubble's text and
// place, a voice line, which controls respond and what is drawn in front, and sending its funnel event. The
// scene's animator follows the step ("state") and calls back with the late voice cue (steps 9 and 10) and
// once a state has ended (after step 13). The end finishes the tutorial and leaves the scene.
class TutorialSceneView : public Framework::ADisposableView, public Engine::IAnimationEventReceiver {
public:
    static constexpr int LastStep = 13;
    // The animation events' function names.
    static constexpr const char* LateSoundEvent = "OnLateSound";
    static constexpr const char* StateFinishedEvent = "OnAnimatorStateFinished";
    // The card's cells of the script: 50, 1 and 21, and the one the power-up lands on (67).
    static constexpr int Cell50 = 13;
    static constexpr int Cell1 = 10;
    static constexpr int Cell21 = 11;
    static constexpr int PowerUpCell = 14;

    Engine::Ref<Engine::Animator> _sceneAnimator;
    Engine::Ref<Framework::SpriteRendererButton> _buyCardButton;
    Engine::Ref<Engine::Button> _bubbleMessageOkButton;
    Engine::Ref<Engine::Button> _bubbleMessageAwesomeButton;
    Engine::Ref<Engine::Button> _backgroundButton;
    Engine::Ref<WinningPatternsPopupView> _winningPatternPopup;
    Engine::Ref<BingoClient::ITutorialCardView> _card;
    Engine::Ref<BingoClient::ITutorialBallStrip> _ballPlacer;
    Engine::Ref<Engine::Label> _bubbleText;
    Engine::Ref<Engine::RectTransform> _bubbleRect;
    Engine::Ref<BingoClient::IBoosterMeterView> _boosterMeterView;
    Engine::Ref<BingoClient::ICardCellView> _cell50Button;
    Engine::Ref<BingoClient::ICardCellView> _cell1Button;
    Engine::Ref<BingoClient::ICardCellView> _cell21Button;
    Engine::Ref<Framework::SpriteRendererButton> _bingoButton;
    Engine::Ref<Framework::SpriteRendererButton> _boosterButton;
    Engine::Ref<BingoClient::ICardPackageView> _cardPackageView;
    Engine::Ref<Engine::Label> _placeholderText;
    Engine::Ref<BingoClient::IBingoCallsLeftView> _bingoCallsLeftView;
    std::shared_ptr<Engine::Sprite> _singleDaubIcon;
    Engine::Ref<BingoClient::IBoosterFlyingTokenView> _flyingBooster;
    Engine::Ref<HostIconView> _hostIconView;
    Engine::Ref<HostIconView> _loadingScreenPlaceholder;
    Engine::Ref<Engine::SceneObject> _grpMessage;
    Engine::Ref<Engine::Label> _hostIsLiveText;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _joingGameButton;
    Engine::Ref<Engine::SceneObject> _rootObject;
    Engine::Ref<Engine::SortingGroup> _ballsGroup;
    Engine::Ref<Engine::SortingGroup> _playerCardGroup;
    Engine::Ref<Engine::SortingGroup> _newBallGroup;
    Engine::Ref<Engine::SortingGroup> _bingoCallsLeftGroup;
    using Level = Di::Level<TutorialSceneView, Framework::ADisposableView>;
    using References = Engine::References<
        &TutorialSceneView::_sceneAnimator, &TutorialSceneView::_buyCardButton,
        &TutorialSceneView::_bubbleMessageOkButton, &TutorialSceneView::_bubbleMessageAwesomeButton,
        &TutorialSceneView::_backgroundButton, &TutorialSceneView::_winningPatternPopup,
        &TutorialSceneView::_card, &TutorialSceneView::_ballPlacer, &TutorialSceneView::_bubbleText,
        &TutorialSceneView::_bubbleRect, &TutorialSceneView::_boosterMeterView,
        &TutorialSceneView::_cell50Button, &TutorialSceneView::_cell1Button,
        &TutorialSceneView::_cell21Button, &TutorialSceneView::_bingoButton,
        &TutorialSceneView::_boosterButton, &TutorialSceneView::_cardPackageView,
        &TutorialSceneView::_placeholderText, &TutorialSceneView::_bingoCallsLeftView,
        &TutorialSceneView::_flyingBooster, &TutorialSceneView::_hostIconView,
        &TutorialSceneView::_loadingScreenPlaceholder, &TutorialSceneView::_grpMessage,
        &TutorialSceneView::_hostIsLiveText, &TutorialSceneView::_continueButton,
        &TutorialSceneView::_joingGameButton, &TutorialSceneView::_rootObject,
        &TutorialSceneView::_ballsGroup, &TutorialSceneView::_playerCardGroup,
        &TutorialSceneView::_newBallGroup, &TutorialSceneView::_bingoCallsLeftGroup>;

    struct Collaborators {
        std::shared_ptr<ITutorialSceneService> sceneService;
        std::shared_ptr<ITutorialViewModel> tutorial;
        std::shared_ptr<IPostTutorialService> postTutorial;
        std::shared_ptr<IWaitingFlowsService> waitingFlows;
        std::shared_ptr<IShowViewModel> shows;
        std::shared_ptr<Framework::ITutorialFakeCoins> fakeCoins;
        std::shared_ptr<IEconomyPopUps> economyPopUps;
        std::shared_ptr<ITopHudViewModel> topHud;
        std::shared_ptr<Framework::IInventoryViewModel> inventory;
        std::shared_ptr<Framework::IPlayerService> playerService;
        std::shared_ptr<IPlayerViewModel> player;
        // The scene's own pop-ups, which the between-round prompts open the name prompt through.
        std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps;
    };
    void Init(std::shared_ptr<ITutorialSceneService> sceneService,
              std::shared_ptr<ITutorialViewModel> tutorial,
              std::shared_ptr<IPostTutorialService> postTutorial,
              std::shared_ptr<IWaitingFlowsService> waitingFlows, std::shared_ptr<IShowViewModel> shows,
              std::shared_ptr<Framework::ITutorialFakeCoins> fakeCoins,
              std::shared_ptr<IEconomyPopUps> economyPopUps, std::shared_ptr<ITopHudViewModel> topHud,
              std::shared_ptr<Framework::IInventoryViewModel> inventory,
              std::shared_ptr<Framework::IPlayerService> playerService,
              std::shared_ptr<IPlayerViewModel> player,
              std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps);
    using Injection = Di::Method<&TutorialSceneView::Init>;

    int CurrentStep() const { return _currentStep; }
    void SetStep(int step);
    void IncrementStep();
    // Throws std::out_of_range naming "step" outside 1 to 13; the voice table also for 11.
    static std::string GetBubbleText(int step, const std::string& hostName);
    void PlaySound(int step);
    static void ResizeBubble(float width, float height, Engine::RectTransform& rect);
    void OnLateSound(int step);
    void OnAnimatorStateFinished(int state);
    void FinishTutorial();
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

    // The script's card, which the card's model shares.
    const std::shared_ptr<Api::Card>& Card() const { return *_tutorialCard; }

protected:
    void OnStart() override;

private:
    void WireControls();
    void DoStepWork(int step);
    void Bubble(float width, float height, float x, float y);
    void MeetTheLiveHost();
    void ShowHost(const std::shared_ptr<IHostViewModel>& host);
    // The name prompt; the continuation runs when the player closes it.
    void ShowNamePrompt(std::function<void()> closed);
    void RestoreAfterNamePrompt();
    void FinishTutorialNameChange();
    // The funnel asks for the welcome bonus in the tutorial, with a reward to show.
    bool WelcomeBonusDue() const;
    // When due: half a second, the overlay's welcome-bonus pop-up, half a second, then `next`; else `next`
    // at once.
    void WelcomeBonusThen(std::function<void()> next);
    void SendInitialBalanceAnalytics();
    void StartPowerUpLanding();
    // The first room's live host, when there is one and it is known.
    std::shared_ptr<IHostViewModel> FirstRoomHost() const;
    std::string HostName() const;
    void Later(double seconds, std::function<void()> action);

    Collaborators _c;
    int _currentStep = 1;
    bool _finished = false;
    std::string _bubbleTextBeforePrompt;
    Engine::NotCopied<std::vector<std::function<void()>>> _onLateSound;
    Engine::NotCopied<std::vector<std::function<void()>>> _onAnimationEnd;
    Engine::NotCopied<std::shared_ptr<Api::Card>> _tutorialCard;
};

}  // namespace Tovak::Application::Views
