#include "apps/vandrel-play/PlayTour.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "app/contracts/ILogInViewModel.h"
#include "apps/vandrel-play/LobbyPlayProbe.h"
#include "apps/vandrel-play/OpenedPages.h"
#include "apps/vandrel-play/OutgoingTexts.h"
#include "apps/vandrel-play/PlayerInput.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "backend/LocalBackend.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/LeagueArea.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "backend/areas/VideoArea.h"
#include "backend/areas/WebShopArea.h"
#include "bingo/BingoService.h"
#include "bingo/contracts/ICardViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/popups/RateUsPopupView.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/store/StoreItemView.h"
#include "economy/contracts/store/StoreView.h"
#include "economy/views/congrats/VirtualCurrencyCongratsPopupView.h"
#include "economy/views/daily/DailyBonusPopupView.h"
#include "economy/views/daily/DailyBonusView.h"
#include "economy/views/daily/LogInBonusPopUpViews.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/store/StorePopupView.h"
#include "economy/views/store/StoreWebLinkBannerView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ShowGameModel.h"
#include "framework/contracts/StoreType.h"
#include "framework/hands/PointingHandView.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "lobby/views/login/LogInView.h"
#include "lobby/views/menu/MenuView.h"
#include "lobby/views/popups/LobbyTokenPopUpView.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "onboarding/views/TutorialSceneView.h"
#include "onboarding/views/guide/PostTutorialSceneView.h"
#include "platform/core/Event.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common.pb.h"
#include "room/contracts/IChatViewModel.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/chat/AChatView.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/ThumbsUpButtonView.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardIconView.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeaderboardRewardPopUpView.h"
#include "room/views/showgames/TriviaAnswerItemView.h"
#include "room/views/showgames/TriviaGameView.h"
#include "room/views/showgames/WedgeViews.h"
#include "room/views/showgames/WheelGameView.h"
#include "room/views/video/VideoBreakSurfaceView.h"

namespace Tovak::Play {

namespace {

using Framework::ApplicationState;

constexpr int BallCount = 12;
constexpr double StepLimitSeconds = 90;
// The coded room's count-down holds the guide's hand, the purchase, the chat and the gifts.
constexpr double RoundCountDownSeconds = 25;
// The round's end holds the winners, the round reward and the show's games in the break after it.
constexpr double BreakSeconds = 120;
constexpr const char* WrongCode = "4321";
constexpr const char* ChatLine = "Good luck, everyone!";
// The coins pack the store stop buys.
constexpr const char* CoinsPack = "com.tovak.coins.2";
// Enough coins for the thumbs-up.
constexpr std::int64_t GiftCoins = 100;
// The trivia answer the player taps: the first, the right one.
constexpr int TriviaAnswer = 0;

namespace Views = Application::Views;

// The open pop-up of type T in the world, if any.
template <class T>
T* OpenPopUp(const Engine::World& world) {
    for (T* popUp : world.FindObjectsOfType<T>(false)) {
        if (!popUp->IsClosed()) {
            return popUp;
        }
    }
    return nullptr;
}

// One step of a stop: the back end's script events sent when it begins, then, each frame until it holds,
// what it waits for (with the taps that reach it); the picture drawn once it holds (none for a step that
// only moves on).
struct TourStep {
    const char* picture = nullptr;
    std::function<void()> script;
    std::function<bool()> reached;
};

struct TourStop {
    const char* name;
    std::vector<TourStep> steps;
};

class PlayTour {
public:
    PlayTour(Apps::AppContext& app, Backend::LocalBackend& backend, Application::ProjectContext& project,
             PlayTourOptions options, std::shared_ptr<PlayTourResult> result)
        : app_(app),
          backend_(backend),
          project_(project),
          options_(std::move(options)),
          result_(std::move(result)),
          hands_(app.world.Input()) {
        std::filesystem::create_directories(options_.folder);
        // The show's games and the leagues keep the program's stepped clock.
        Core::FrameLoop& loop = app.loop;
        backend_.Area<Backend::ShowGameArea>().SetClock([&loop] {
            return static_cast<std::int64_t>(
                (loop.Clock().UtcNow() - Core::DateTime::UnixEpoch()).TotalMilliseconds());
        });
        backend_.Area<Backend::LeagueArea>().SetClock([&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
        // The day's bonus is ready on that clock, as a new player's is.
        backend_.Area<Backend::DailyBonusArea>().SetClock(
            [&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
        backend_.Area<Backend::DailyBonusArea>().SetNextBonusIn(0);
        stops_ = Stops();
        frame_ = app.loop.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Frame(); });
        stepStart_ = Now();
    }

    ~PlayTour() {
        app_.loop.RemovePhaseHandler(Core::FramePhase::LateUpdate, frame_);
        connections_.clear();
        purchases_.Dispose();
        claimed_.reset();
        renderer_.reset();
    }
    PlayTour(const PlayTour&) = delete;
    PlayTour& operator=(const PlayTour&) = delete;

private:
    // Where the coded room's entry is: its card centred, tapped, the code typed, submitted.
    enum class Entry { Centre, Centring, Tap, PopUp, Typing, Typed };

    // The table of the tour: a new player's first start, in order.
    std::vector<TourStop> Stops() {
        return {
            {TourStops[0], TutorialSteps()},    {TourStops[1], LobbySteps()},    {TourStops[2], StoreSteps()},
            {TourStops[3], RoomSteps()},        {TourStops[4], GuidedSteps()},   {TourStops[5], RoundEndSteps()},
            {TourStops[6], ShowGameSteps()},    {TourStops[7], BackSteps()},
        };
    }

    // The log-in screen, NEW PLAYER, the loading and the scripted tutorial round, each control tapped where
    // it is shown.
    std::vector<TourStep> TutorialSteps() {
        using Scene = Views::TutorialSceneView;
        const auto cell = [](int index) {
            return [index](Scene& scene) -> const Engine::Component* {
                BingoClient::ICardCellView* shown = scene._card ? scene._card->CellView(index) : nullptr;
                return shown != nullptr ? shown->DaubButton() : nullptr;
            };
        };
        return {
            {"log-in-screen", nullptr, [this] { return LogInMethodsAsked() && After(0.5); }},
            {"new-player", nullptr, [this] { return TapNewPlayer(); }},
            {"loading", nullptr,
             [this] { return InState(ApplicationState::Loading) || InState(ApplicationState::Tutorial); }},
            {"tutorial-buy", nullptr, [this] { return AtTutorialStep(1); }},
            {"tutorial-patterns", nullptr,
             [this] { return TapTutorial(1, [](Scene& s) { return s._buyCardButton.Get(); }) && AtTutorialStep(2); }},
            {nullptr, nullptr,
             [this] {
                 return TapTutorial(2, [](Scene& s) -> const Engine::Component* {
                            return s._winningPatternPopup ? s._winningPatternPopup->_closeButton.Get() : nullptr;
                        }) &&
                        AtTutorialStep(3);
             }},
            {"tutorial-daub", nullptr,
             [this] { return TapTutorial(3, [](Scene& s) { return s._backgroundButton.Get(); }) && AtTutorialStep(4); }},
            {nullptr, nullptr, [this, cell] { return TapTutorial(4, cell(Scene::Cell50)) && AtTutorialStep(6); }},
            {nullptr, nullptr, [this, cell] { return TapTutorial(6, cell(Scene::Cell1)) && AtTutorialStep(7); }},
            {"tutorial-booster", nullptr,
             [this, cell] { return TapTutorial(7, cell(Scene::Cell21)) && AtTutorialStep(8); }},
            {"tutorial-bingo", nullptr,
             [this] {
                 return TapTutorial(8, [](Scene& s) { return s._boosterButton.Get(); }) && AtTutorialStep(9) &&
                        TutorialScene()->_bingoButton->interactable();
             }},
            {"tutorial-awesome", nullptr,
             [this] { return TapTutorial(9, [](Scene& s) { return s._bingoButton.Get(); }) && AtTutorialStep(10); }},
            {"tutorial-host", nullptr,
             [this] {
                 return TapTutorial(10, [](Scene& s) { return s._bubbleMessageAwesomeButton.Get(); }) &&
                        AtTutorialStep(11);
             }},
            {nullptr, nullptr,
             [this] {
                 return TapTutorial(11, [](Scene& s) { return s._backgroundButton.Get(); }) &&
                        InState(ApplicationState::Lobby);
             }},
        };
    }

    // The lobby after the tutorial, drawn 0.5 s after it allows play (once the carousel has centred its card);
    // then the day's bonus, ready, opened from its button in the lobby's icon column and collected.
    std::vector<TourStep> LobbySteps() {
        return {
            {"lobby", nullptr, [this] { return WatchLobby() && After(0.5); }},
            {"daily-bonus", nullptr,
             [this] {
                 Views::DailyBonusView* button = DailyBonusButton();
                 const bool ready = button != nullptr && button->IsBound() &&
                                    button->CurrentState() == Views::DailyBonusView::Ready;
                 auto* popUp = OpenPopUp<Views::DailyBonusPopupView>(app_.world);
                 return TapOnce(ready ? UiScreenPoint(*button->_collectButton) : std::nullopt) && popUp != nullptr &&
                        popUp->_confirmButton && popUp->_confirmButton->Object().ActiveInHierarchy() && After(1);
             }},
            {"daily-bonus-collected", nullptr,
             [this] {
                 auto* popUp = OpenPopUp<Views::DailyBonusPopupView>(app_.world);
                 Views::DailyBonusView* button = DailyBonusButton();
                 return TapOnce(popUp != nullptr ? UiScreenPoint(*popUp->_confirmButton) : std::nullopt) &&
                        popUp == nullptr && backend_.Area<Backend::DailyBonusArea>().Collections() == 1 &&
                        button != nullptr && button->CurrentState() == Views::DailyBonusView::CountingDown &&
                        WatchLobby() && After(1.5);
             }},
        };
    }

    // The lobby's store button, the store on its offers, the Coins tab, a pack bought through the local
    // purchasing sheet (the back end validates its receipt), the congratulation closed, the store closed.
    std::vector<TourStep> StoreSteps() {
        return {
            {"store", nullptr,
             [this] {
                 Views::LobbyBottomView* bar = app_.world.FindObjectOfType<Views::LobbyBottomView>();
                 auto store = SceneService<Application::IStoreViewModel>("Overlay");
                 const bool priced = store != nullptr && store->GetLocalizedPrice(CoinsPack).has_value();
                 return TapOnce(priced && bar != nullptr && bar->_storeButton ? UiScreenPoint(*bar->_storeButton)
                                                                             : std::nullopt) &&
                        StoreShown() && After(0.5);
             }},
            // The offers' web-shop banner: its OPEN hands the browser the shop's page with the vendor's token.
            {"web-shop", nullptr,
             [this] {
                 Views::StorePopupView* store = StoreShown();
                 auto* offers = store != nullptr ? dynamic_cast<Views::StoreOfferView*>(store->_stores[0].Get()) : nullptr;
                 Views::StoreWebLinkBannerView* banner = offers != nullptr ? offers->_storeWebLinkBanner.Get() : nullptr;
                 return TapOnce(banner != nullptr && banner->_webStoreButton ? UiScreenPoint(*banner->_webStoreButton)
                                                                             : std::nullopt) &&
                        ShopPageOpened() && After(0.5);
             }},
            {"store-coins", nullptr,
             [this] {
                 Views::StorePopupView* store = StoreShown();
                 const auto coins = static_cast<std::size_t>(Framework::StoreType::Coins);
                 return TapOnce(store != nullptr && store->_toggles.size() > coins && store->_toggles[coins]
                                    ? UiScreenPoint(*store->_toggles[coins])
                                    : std::nullopt) &&
                        CoinsPackView() != nullptr && After(0.5);
             }},
            {"store-congratulation", nullptr,
             [this] {
                 Application::StoreItemView* pack = CoinsPackView();
                 return TapOnce(pack != nullptr && pack->_buyButton ? UiScreenPoint(*pack->_buyButton) : std::nullopt) &&
                        OpenPopUp<Views::VirtualCurrencyCongratsPopupView>(app_.world) != nullptr && After(0.8);
             }},
            {nullptr, nullptr,
             [this] {
                 auto* congrats = OpenPopUp<Views::VirtualCurrencyCongratsPopupView>(app_.world);
                 Application::StoreItemView* pack = CoinsPackView();
                 return TapOnce(congrats != nullptr && congrats->_confirmButton
                                    ? UiScreenPoint(*congrats->_confirmButton)
                                    : std::nullopt) &&
                        congrats == nullptr && pack != nullptr && pack->_buyButton->Interactable();
             }},
            {nullptr, nullptr,
             [this] {
                 Views::StorePopupView* store = StoreShown();
                 return TapOnce(store != nullptr && store->_closeButton ? UiScreenPoint(*store->_closeButton)
                                                                         : std::nullopt) &&
                        store == nullptr && WatchLobby() && After(0.5);
             }},
        };
    }

    // The coded room: its code (a wrong one refused, then the right one), the host's loading screen, the
    // room's, the purchase by Play, a chat line sent and echoed, the thumbs-up and others' gifts.
    std::vector<TourStep> RoomSteps() {
        std::vector<TourStep> steps = {
            {"room-code-wrong", nullptr, [this] { return EnterRoomCode(WrongCode); }},
            {"wrong-code", nullptr,
             [this] {
                 submitted_ = submitted_ || SubmitRoomCode();
                 return submitted_ && OpenPopUpTitled("WRONG CODE") != nullptr && After(0.8);
             }},
            {"room-code", nullptr, [this] { return EnterRightCode(); }},
            // The round the room announces: its count-down holds the rest of the room.
            {"host-loading", [this] { backend_.Room().ScheduleRound(InSeconds(RoundCountDownSeconds)); },
             [this] {
                 entered_ = entered_ || SubmitRoomCode();
                 return entered_ && (!InState(ApplicationState::Lobby) || RoomCodePopUp() == nullptr) && After(0.4);
             }},
            {"room-loading", nullptr, [this] { return InState(ApplicationState::Game) && RoomScene() != nullptr; }},
        };
        if (!options_.faults) {
            // The player's first room is guided: its banner and, after the idle seconds, the hand on Play.
            steps.push_back({"guided-hand-on-play", nullptr, [this] {
                                 auto round = Round();
                                 return round != nullptr && round->RoundId() && !HostLoadingShown() && GuideAt(2) &&
                                        GuideShows(&Views::PostTutorialSceneView::_step2Graphics) &&
                                        HandOn("BTN_Play") && After(0.5);
                             }});
        }
        steps.push_back({"chat", nullptr, [this] { return PlayChat(); }});
        steps.push_back({"gifts", nullptr, [this] { return SendGifts(); }});
        steps.push_back({"purchase", nullptr, [this] { return BuyCards(); }});
        return steps;
    }

    // The show's games in the break after the round (the guided round takes none before its start): a trivia
    // question answered by a tap, its result and winners, then the prize wheel stopping on the server's wedge,
    // and its winners.
    std::vector<TourStep> ShowGameSteps() {
        Backend::ShowGameArea& games = backend_.Area<Backend::ShowGameArea>();
        return {
            {"trivia-question",
             [&games] {
                 Backend::ShowGameArea::Trivia trivia;
                 trivia.rule = Api::all_players;
                 trivia.startAnswer = 1;
                 trivia.finish = 12;
                 games.SendTrivia(trivia);
             },
             [this] {
                 auto* trivia = app_.world.FindObjectOfType<Views::TriviaGameView>();
                 return trivia != nullptr && trivia->_answerItemViews.size() > TriviaAnswer &&
                        UiScreenPoint(*trivia->_answerItemViews[TriviaAnswer]->_answerButton) && After(1.5);
             }},
            {"trivia-answered", nullptr,
             [this, &games] {
                 auto* trivia = app_.world.FindObjectOfType<Views::TriviaGameView>();
                 return TapOnce(trivia != nullptr ? UiScreenPoint(*trivia->_answerItemViews[TriviaAnswer]->_answerButton)
                                                  : std::nullopt) &&
                        !games.Answers().empty() && After(0.5);
             }},
            {"trivia-result", [&games] { games.SendTriviaResult(6); },
             [this] {
                 auto* trivia = app_.world.FindObjectOfType<Views::TriviaGameView>();
                 return trivia != nullptr &&
                        trivia->_answerItemViews[TriviaAnswer]->_resultStateText->Object().ActiveSelf() && After(1.5);
             }},
            {"trivia-winners", [&games] { games.SendTriviaWinners(0, 3); },
             [this] {
                 auto* trivia = app_.world.FindObjectOfType<Views::TriviaGameView>();
                 return trivia != nullptr && trivia->_rewardState->ActiveSelf() && trivia->IsShown() && After(1);
             }},
            // The wheel once the trivia's result and winners have gone and their times have passed: the end of
            // an earlier game's result or winners takes down whatever show game is up then.
            {nullptr, nullptr,
             [this] { return app_.world.FindObjectOfType<Views::TriviaGameView>() == nullptr && After(4); }},
            {"wheel-spinning",
             [this, &games] {
                 wheelIndex_ = games.SendWheel(Backend::ShowGameArea::Wheel{});
             },
             [this] { return app_.world.FindObjectOfType<Views::WheelGameView>() != nullptr && After(2.5); }},
            {"wheel-stopped", nullptr,
             [this] {
                 auto* wheel = app_.world.FindObjectOfType<Views::WheelGameView>();
                 const auto index = static_cast<std::size_t>(wheelIndex_);
                 return wheel != nullptr && index < wheel->_wedges.size() &&
                        wheel->_wedges[index]->_animator->GetBool("win") && After(0.5);
             }},
            {"wheel-winners", [&games] { games.SendWheelWinners(0, 6); }, [this] { return After(1.5); }},
            // The player's prize comes as a pending reward, collected from its pop-up.
            {"wheel-reward", nullptr,
             [this] {
                 auto* reward = OpenPopUp<Application::BonusRewardPopUpView>(app_.world);
                 return reward != nullptr && reward->_confirmButton &&
                        UiScreenPoint(*reward->_confirmButton).has_value() && After(1);
             }},
            {nullptr, nullptr,
             [this] {
                 auto* reward = OpenPopUp<Application::BonusRewardPopUpView>(app_.world);
                 return TapOnce(reward != nullptr ? UiScreenPoint(*reward->_confirmButton) : std::nullopt) &&
                        reward == nullptr;
             }},
            {nullptr, nullptr,
             [this] {
                 return app_.world.FindObjectOfType<Views::WheelGameView>() == nullptr &&
                        app_.world.FindObjectOfType<Views::TriviaGameView>() == nullptr;
             }},
        };
    }

    // The guided round: the guide's prompt to daub at the first called number, the balls daubed by taps, its
    // prompt to call bingo, the bingo, the end panel with the place won and its CONTINUE, which unlocks the
    // HUD.
    std::vector<TourStep> GuidedSteps() {
        if (options_.faults) {
            // The faults' tour plays its rooms without the guide.
            return {
                {"daubs", [this] { ChooseBalls(); }, [this] { return PlayBalls(); }},
                {"bingo", nullptr, [this] { return CallBingo(); }},
            };
        }
        return {
            {"guided-daub-prompt", [this] { ChooseBalls(); },
             [this] {
                 if (GuideAt(4) && GuideShows(&Views::PostTutorialSceneView::_step4Graphics)) {
                     return After(0.5);
                 }
                 PlayBalls(false);
                 return false;
             }},
            {"daubs", nullptr, [this] { return PlayBalls(); }},
            {"guided-bingo-prompt", nullptr,
             [this] {
                 return GuideAt(5) && GuideShows(&Views::PostTutorialSceneView::_step5Graphics) &&
                        After(0.5);
             }},
            {"bingo", nullptr, [this] { return CallBingo(); }},
            {"guided-end-panel", nullptr,
             [this] {
                 return GuideAt(6) && GuideShows(&Views::PostTutorialSceneView::_step6Graphics) &&
                        After(1);
             }},
            {nullptr, nullptr,
             [this] {
                 auto guide = Guide();
                 Views::PostTutorialSceneView* overlay = GuideOverlay();
                 return TapOnce(overlay != nullptr && overlay->_completeButton ? UiScreenPoint(*overlay->_completeButton)
                                                                               : std::nullopt) &&
                        guide != nullptr && !guide->IsHudLocked();
             }},
        };
    }

    // The round's end: the winners, the round's reward collected with its league points flying to the league
    // icon. The next round comes after a break that holds the show's games.
    std::vector<TourStep> RoundEndSteps() {
        return {
            {"winners",
             [this] {
                 backend_.Room().FinishRound(
                     {{"Guest 1", 1, 1200}, {"Bob", 2, 600}, {"<color=red>Eve</color>", 3, 300}},
                     InSeconds(BreakSeconds));
             },
             [this] {
                 return BingoClient::RoundScreenComposition::FindOpenPopUp(*RoomScene(), "WinnerPopUp") != nullptr &&
                        claimed_->CardPlace() == 1 && After(0.6);
             }},
            {"round-reward", nullptr,
             [this] {
                 auto* reward = OpenPopUp<Views::RoundRewardPopupView>(app_.world);
                 return reward != nullptr && reward->_confirmButton &&
                        reward->_confirmButton->Object().ActiveInHierarchy() && After(0.5);
             }},
            {"league-points", nullptr,
             [this] {
                 auto* reward = OpenPopUp<Views::RoundRewardPopupView>(app_.world);
                 auto* copy = app_.world.FindObjectOfType<Views::FlyingTokenLeaderboardIconView>(true);
                 return TapOnce(reward != nullptr ? UiScreenPoint(*reward->_confirmButton) : std::nullopt) &&
                        copy != nullptr && copy->Object().ActiveSelf();
             }},
            {nullptr, nullptr, [this] { return OpenPopUp<Views::RoundRewardPopupView>(app_.world) == nullptr; }},
        };
    }

    // A prompt between rounds, the side menu's way back to the lobby, the lobby's pop-ups, then the league
    // icon: the league change's reward, then the league's table.
    std::vector<TourStep> BackSteps() {
        return {
            // Cards bought for the next round in the break: the waiting flow's rating prompt, answered NO.
            {"between-round-prompt", nullptr,
             [this] {
                 auto round = Round();
                 const auto at = round != nullptr && round->Cards().Count() == 0 ? PlayButtonScreenPoint(*RoomScene())
                                                                                 : std::nullopt;
                 return TapOnce(at ? std::optional<Engine::Vector2>(Engine::Vector2{at->x, at->y}) : std::nullopt) &&
                        RatePrompt() != nullptr && After(1);
             }},
            {nullptr, nullptr,
             [this] {
                 auto* prompt = dynamic_cast<BingoClient::RateUsPopupView*>(RatePrompt());
                 return TapOnce(prompt != nullptr && prompt->_noButton ? UiScreenPoint(*prompt->_noButton)
                                                                       : std::nullopt) &&
                        RatePrompt() == nullptr;
             }},
            // A video break until the next round: its clip fetched from the back end and shown over the room.
            {"video-break",
             [this] { backend_.Area<Backend::VideoArea>().StartBreak(InSeconds(BreakSeconds)); },
             [this] {
                 Engine::Scene* room = RoomScene();
                 Views::VideoBreakSurfaceView* clip =
                     room != nullptr ? Views::RoomScreenComposition::FindVideoViews(*room).breakClip : nullptr;
                 return clip != nullptr && clip->_videoSurface && clip->_videoSurface->ActiveSelf() && After(1);
             }},
            {"back-to-lobby", nullptr,
             [this] {
                 auto* hud = app_.world.FindObjectOfType<Views::TopHudView>();
                 return TapOnce(hud != nullptr && hud->_menuButton ? UiScreenPoint(*hud->_menuButton) : std::nullopt) &&
                        BackToLobbyButton() != nullptr && After(0.8);
             }},
            // The lobby's pop-ups of a returning player (its CRM offer, the day's log-in calendar and the gift it
            // reaches, both collected) drawn and closed.
            {"lobby-again", [this] { backend_.Area<Backend::DailyBonusArea>().AddLogInBonusRewards(3, 4); },
             [this] {
                 Engine::Button* back = BackToLobbyButton();
                 if (TapOnce(back != nullptr ? UiScreenPoint(*back) : std::nullopt)) {
                     purchases_.Dispose();
                 }
                 return tapped_ && InState(ApplicationState::Lobby) && !CloseLobbyPopUp() && WatchLobby() &&
                        After(0.5);
             }},
            {"league-reward",
             [this] { backend_.Area<Backend::LeagueArea>().AddLeagueChangeReward(Api::league_silver, 2, 4500); },
             [this] {
                 auto* icon = app_.world.FindObjectOfType<Views::LeaderboardIconView>();
                 return TapOnce(icon != nullptr && icon->_openPopupButton ? UiScreenPoint(*icon->_openPopupButton)
                                                                           : std::nullopt) &&
                        OpenPopUp<Views::LeaderboardRewardPopUpView>(app_.world) != nullptr && After(1);
             }},
            {"league-popup", nullptr,
             [this] {
                 auto* change = OpenPopUp<Views::LeaderboardRewardPopUpView>(app_.world);
                 return TapOnce(change != nullptr && change->_confirmButton ? UiScreenPoint(*change->_confirmButton)
                                                                             : std::nullopt) &&
                        OpenPopUp<Views::LeaderboardPopUpView>(app_.world) != nullptr && After(1);
             }},
            {nullptr, nullptr,
             [this] {
                 auto* league = OpenPopUp<Views::LeaderboardPopUpView>(app_.world);
                 return TapOnce(league != nullptr && league->_closeButton ? UiScreenPoint(*league->_closeButton)
                                                                           : std::nullopt) &&
                        league == nullptr && WatchLobby();
             }},
        };
    }

    Core::DateTime Now() const { return app_.loop.Clock().UtcNow(); }
    std::string InSeconds(double seconds) const {
        return (Now() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    void WaitFor(double seconds) { next_ = Now() + Core::TimeSpan::FromSeconds(seconds); }
    // False the first time, which starts a wait of that long; true at the next call, after it: a picture
    // once what it shows has settled.
    bool After(double seconds) {
        settling_ = !settling_;
        if (settling_) {
            WaitFor(seconds);
        }
        return !settling_;
    }
    // One tap per step, where the view is on the screen: true once it was tapped.
    bool TapOnce(std::optional<Engine::Vector2> point) {
        if (!tapped_ && point) {
            hands_.Tap(*point);
            tapped_ = true;
        }
        return tapped_;
    }

    std::shared_ptr<Framework::IApplicationService> Navigator() const {
        Di::Context* context = project_.Context();
        return context != nullptr ? context->Container().TryResolve<Framework::IApplicationService>()
                                  : nullptr;
    }
    bool InState(ApplicationState state) const {
        auto navigator = Navigator();
        return navigator != nullptr && navigator->State() == state;
    }
    std::shared_ptr<BingoClient::BingoService> Round() const {
        Di::Context* room = RoomContextOf(project_);
        return room != nullptr ? room->Container().TryResolve<BingoClient::BingoService>() : nullptr;
    }
    Engine::Scene* RoomScene() const { return project_.Scenes().GetSceneByName("Game"); }
    template <class T>
    std::shared_ptr<T> SceneService(const char* scene) const {
        Di::Context* context = SceneContextOf(project_, scene);
        return context != nullptr ? context->Container().TryResolve<T>() : nullptr;
    }
    bool WatchLobby() const { return InState(ApplicationState::Lobby) && LobbyAllowsPlay(project_); }

    // --- The guide of the first round

    std::shared_ptr<Application::IPostTutorialService> Guide() const {
        return SceneService<Application::IPostTutorialService>("Overlay");
    }
    bool GuideAt(int step) const {
        auto guide = Guide();
        return guide != nullptr && guide->IsActiveNow() && guide->CurrentStep() >= step;
    }
    Views::PostTutorialSceneView* GuideOverlay() const {
        Engine::Scene* scene = RoomScene();
        Engine::SceneObject* canvas = scene != nullptr ? scene->FindRoot("Canvas_PostTutorial") : nullptr;
        return canvas != nullptr ? canvas->GetComponent<Views::PostTutorialSceneView>() : nullptr;
    }
    // The guide's overlay shows that step's graphics.
    bool GuideShows(Engine::Ref<Engine::SceneObject> Views::PostTutorialSceneView::*graphics) const {
        Views::PostTutorialSceneView* overlay = GuideOverlay();
        return overlay != nullptr && (overlay->*graphics) && (overlay->*graphics)->ActiveInHierarchy();
    }
    // A hint hand points at an object of that name.
    bool HandOn(const std::string& name) const {
        for (const Framework::PointingHandView* hand : app_.world.FindObjectsOfType<Framework::PointingHandView>()) {
            if (hand->Target() != nullptr && hand->Target()->Object().Name() == name &&
                hand->Object().ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    // Each frame waits for the loopback I/O it started, so that the stepped clock does not run past the
    // replies.
    void SettleIo() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Core::IoActivity::InFlight() > backend_.OpenSockets() + backend_.HeldRequests() &&
               app_.loop.Queue().Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
            app_.loop.Queue().WaitForPost(std::chrono::milliseconds(100));
        }
    }

    void Frame() {
        SettleIo();
        if (hands_.ApplyNext()) {
            return;
        }
        if (stop_ >= stops_.size()) {
            app_.loop.Quit();
            return;
        }
        const TourStop& stop = stops_[stop_];
        if (Now() - stepStart_ > Core::TimeSpan::FromSeconds(StepLimitSeconds)) {
            Fail(stop.name, "not reached (step " + std::to_string(step_ + 1) + ")");
            return;
        }
        if (Now() < next_) {
            return;
        }
        const TourStep& step = stop.steps[step_];
        if (!begun_) {
            begun_ = true;
            if (step.script) {
                step.script();
                return;
            }
        }
        if (!step.reached()) {
            return;
        }
        if (step.picture != nullptr) {
            WritePicture(step.picture);
        }
        begun_ = false;
        settling_ = false;
        tapped_ = false;
        stepStart_ = Now();
        if (++step_ < stop.steps.size()) {
            return;
        }
        Apps::TellUser("Reached the stop " + std::string(stop.name) + "\n");
        step_ = 0;
        if (++stop_ == stops_.size()) {
            Finish();
        }
    }

    // The end: nothing unknown asked of the back end, and no secret handed out of the process.
    void Finish() {
        const std::vector<std::string> unknown = backend_.UnknownRequests();
        for (const std::string& request : unknown) {
            Apps::TellUser("The back end does not know the request " + request + "\n");
        }
        std::vector<std::string> secrets = backend_.LogIn().DeviceSecrets();
        secrets.push_back(backend_.SessionToken());
        secrets.push_back("token=");
        secrets.push_back("game_id=");
        const std::vector<std::string> leaked =
            options_.outgoing != nullptr ? TextsHoldingSecrets(options_.outgoing->Texts(), secrets)
                                         : std::vector<std::string>{};
        for (const std::string& text : leaked) {
            Apps::TellUser("A secret left the game: " + text + "\n");
        }
        if (!unknown.empty() || !leaked.empty()) {
            Fail(TourStops[std::size(TourStops) - 1], unknown.empty() ? "a secret left the game" : "the back end was asked what it does not know");
            return;
        }
        result_->finished = true;
        Apps::TellUser("The tour reached every stop\n");
        app_.loop.Quit();
    }

    void Fail(const std::string& stop, const std::string& why) {
        result_->stoppedAt = stop;
        Apps::TellUser("The tour stopped at " + stop + ": " + why + "\n");
        WritePicture(stop + "-not-reached");
        stop_ = stops_.size();
        app_.loop.Quit();
    }

    // Draws the frame into the folder as NAME.png and tells the user.
    void WritePicture(const std::string& name) {
        if (!target_) {
            target_ = Engine::HeadlessTarget::Create(1080, 1920);
            renderer_ = std::make_unique<Engine::SceneRenderer>(app_.world, *target_, false);
        }
        renderer_->DrawFrame();
        const std::filesystem::path file = options_.folder / (name + ".png");
        if (Engine::Screenshot::Write(*target_, file)) {
            Apps::TellUser("Picture " + name + ": wrote " + file.string() + "\n");
        } else {
            Apps::TellUser("Picture " + name + ": it could not be written\n");
        }
    }

    // --- The log-in and the tutorial

    // The log-in service has asked the screen for its methods.
    bool LogInMethodsAsked() {
        if (logIn_ == nullptr) {
            logIn_ = SceneService<Application::ILogInViewModel>("LogIn");
            if (logIn_ != nullptr) {
                connections_.push_back(logIn_->SelectLogInMethod().Connect([this] { methods_ = true; }));
            }
        }
        return methods_;
    }

    // A tap on the log-in screen's NEW PLAYER; its view model when the scene has no screen.
    bool TapNewPlayer() {
        Engine::Button* newPlayer = nullptr;
        if (Engine::Scene* scene = app_.world.FindScene("LogIn")) {
            for (Engine::SceneObject* root : scene->Roots()) {
                if (auto* view = root->GetComponentInChildren<Views::LogInView>(true)) {
                    newPlayer = view->_newPlayerButton.Get();
                }
            }
        }
        if (newPlayer == nullptr || !TapOnce(UiScreenPoint(*newPlayer))) {
            logIn_->LogInAsGuest("");
        }
        connections_.clear();
        logIn_.reset();
        return true;
    }

    Views::TutorialSceneView* TutorialScene() const {
        Engine::Scene* scene = project_.Scenes().GetSceneByName("Tutorial");
        return scene != nullptr ? Views::FindTutorialSceneView(*scene) : nullptr;
    }
    // The tutorial shows the step, settled.
    bool AtTutorialStep(int step) {
        Views::TutorialSceneView* scene = TutorialScene();
        return scene != nullptr && scene->CurrentStep() == step && After(0.6);
    }
    // A tap on the step's control where it is on the screen (a UI control through its canvas, a sprite
    // through the main camera); true once it was tapped.
    bool TapTutorial(int step, const std::function<const Engine::Component*(Views::TutorialSceneView&)>& control) {
        Views::TutorialSceneView* scene = TutorialScene();
        const Engine::Component* target =
            scene != nullptr && scene->CurrentStep() == step ? control(*scene) : nullptr;
        if (target == nullptr || tapped_) {
            return tapped_;
        }
        std::optional<Engine::Vector2> point = UiScreenPoint(*target);
        if (!point && target->Object().ActiveInHierarchy()) {
            if (const Engine::Camera* camera = Engine::Camera::Main(app_.world)) {
                const Engine::Vector3 at = camera->WorldToScreenPoint(target->Object().Transform().Position());
                point = Engine::Vector2{at.x, at.y};
            }
        }
        return TapOnce(point);
    }

    // --- The store

    Views::StorePopupView* StoreShown() const {
        auto* store = OpenPopUp<Views::StorePopupView>(app_.world);
        auto* offers = store != nullptr && !store->_stores.empty()
                           ? dynamic_cast<Views::StoreOfferView*>(store->_stores[0].Get())
                           : nullptr;
        return offers != nullptr && offers->IsInitialized() ? store : nullptr;
    }
    // The browser was handed the web shop's page on the back end's site, with the token its token service
    // gave last.
    bool ShopPageOpened() const {
        if (options_.pages == nullptr) {
            return true;
        }
        const std::vector<std::string> tokens = backend_.Area<Backend::WebShopArea>().Tokens();
        const std::vector<std::string>& pages = options_.pages->Pages();
        return !tokens.empty() && !pages.empty() &&
               pages.back().rfind(backend_.Environment().WebShopSiteUri, 0) == 0 &&
               pages.back().find("token=" + tokens.back()) != std::string::npos;
    }
    // The coins pack's item on the store's Coins tab, while it shows.
    Application::StoreItemView* CoinsPackView() const {
        Views::StorePopupView* store = StoreShown();
        const auto coins = static_cast<std::size_t>(Framework::StoreType::Coins);
        if (store == nullptr || store->_stores.size() <= coins || !store->_stores[coins]) {
            return nullptr;
        }
        for (const auto& item : store->_stores[coins]->_items) {
            if (item && item->Id() == CoinsPack && item->Object().ActiveInHierarchy()) {
                return item.Get();
            }
        }
        return nullptr;
    }

    // --- The coded room

    // The coded room's card in the lobby's carousel nearest the screen's centre (the carousel shows some
    // rooms twice).
    Views::ShowRoomView* CodedRoomCard() const {
        Engine::Scene* lobby = project_.Scenes().GetSceneByName("Lobby");
        Views::LobbyRoomPicker* picker = lobby != nullptr ? Views::LobbyScreen::FindRoomPicker(*lobby) : nullptr;
        if (picker == nullptr) {
            return nullptr;
        }
        Views::ShowRoomView* nearest = nullptr;
        float distance = 0;
        for (Views::ShowRoomView* card : picker->Cards()) {
            const auto at = card->RoomId() == backend_.CodedGameId() ? UiScreenPoint(*card) : std::nullopt;
            if (at && (nearest == nullptr || std::abs(at->x - 540.0f) < distance)) {
                nearest = card;
                distance = std::abs(at->x - 540.0f);
            }
        }
        return nearest;
    }

    // The room-code pop-up while it is open.
    Views::LobbyTokenPopUpView* RoomCodePopUp() const { return OpenPopUp<Views::LobbyTokenPopUpView>(app_.world); }

    // The open generic pop-up titled so.
    Framework::GenericPopUpView* OpenPopUpTitled(const std::string& title) const {
        for (auto* popUp : app_.world.FindObjectsOfType<Framework::GenericPopUpView>()) {
            Framework::PopUpTextView* text = popUp->Text.Get();
            if (!popUp->IsClosed() && text != nullptr && text->_titleText && text->_titleText->Text() == title) {
                return popUp;
            }
        }
        return nullptr;
    }

    // As a player enters the coded room: swipes its card to the centre, taps it, taps the pop-up's field
    // and types the code. True once the code is in the field.
    bool EnterRoomCode(const std::string& code) {
        switch (entry_) {
            case Entry::Centre:
                if (Views::ShowRoomView* card = CodedRoomCard()) {
                    if (card->IsSelected()) {
                        entry_ = Entry::Tap;
                    } else if (const auto at = UiScreenPoint(*card)) {
                        // A swipe across the carousel, as far as the card is from the centre, from a point on
                        // the screen.
                        const float from = std::min(at->x, 1000.0f);
                        hands_.Swipe({from, at->y}, {from - (at->x - 540.0f), at->y}, 8);
                        entry_ = Entry::Centring;
                        WaitFor(1.5);
                    }
                }
                break;
            case Entry::Centring:
                entry_ = Entry::Centre;
                break;
            case Entry::Tap:
                if (Views::ShowRoomView* card = CodedRoomCard(); card != nullptr && card->_button) {
                    if (const auto at = UiScreenPoint(*card->_button)) {
                        hands_.Tap(*at);
                        entry_ = Entry::PopUp;
                    }
                }
                break;
            case Entry::PopUp:
                if (Views::LobbyTokenPopUpView* popUp = RoomCodePopUp(); popUp != nullptr && popUp->_inputCode) {
                    if (const auto at = UiScreenPoint(*popUp->_inputCode)) {
                        hands_.Tap(*at);
                        hands_.Type(code);
                        entry_ = Entry::Typing;
                    }
                }
                break;
            case Entry::Typing:
                if (Views::LobbyTokenPopUpView* popUp = RoomCodePopUp();
                    popUp != nullptr && popUp->_inputCode && popUp->_inputCode->Text() == code) {
                    entry_ = Entry::Typed;
                    WaitFor(0.3);
                }
                break;
            case Entry::Typed:
                return true;
        }
        return false;
    }

    // Taps the open room-code pop-up's submit button.
    bool SubmitRoomCode() {
        Views::LobbyTokenPopUpView* popUp = RoomCodePopUp();
        if (popUp == nullptr || !popUp->_submitButton) {
            return false;
        }
        if (const auto at = UiScreenPoint(*popUp->_submitButton)) {
            hands_.Tap(*at);
            entry_ = Entry::Centre;
            return true;
        }
        return false;
    }

    // The refusal closed by its button, then the right code in the field.
    bool EnterRightCode() {
        if (Framework::GenericPopUpView* refusal = OpenPopUpTitled("WRONG CODE")) {
            for (Engine::Button* button : {refusal->_confirmButton.Get(), refusal->_closeButton.Get()}) {
                if (button != nullptr) {
                    if (const auto at = UiScreenPoint(*button)) {
                        hands_.Tap(*at);
                        WaitFor(0.5);
                        break;
                    }
                }
            }
            return false;
        }
        return (entry_ != Entry::Centre || WatchLobby()) && EnterRoomCode(backend_.CodedRoomCode());
    }

    // --- The room

    // The host loading screen still covers the room.
    bool HostLoadingShown() const {
        for (auto* view : app_.world.FindObjectsOfType<Views::HostLoadingScreenView>(false)) {
            if (view->_loadingScreen && view->_loadingScreen->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    // Every card the server was paid for is shown.
    bool EveryCardShown() const {
        auto round = Round();
        return round != nullptr && round->Cards().Count() == 2 * backend_.Room().PurchasesPaid();
    }

    // Once the room has loaded (its loading screen gone), Play is tapped as a player does: it buys the
    // package on offer, and a purchase that failed brings the panel back for another tap. The guided room's
    // cards are bought as its round starts: a purchase then moves the guide on to the round, as one early in
    // the count-down does not (below).
    bool BuyCards() {
        auto round = Round();
        if (!round || !round->RoundId() || HostLoadingShown() || (!options_.faults && Now() < round->RoundStartTime())) {
            return false;
        }
        if (round->Cards().Count() > 0 && EveryCardShown()) {
            return After(1);
        }
        if (const auto at = PlayButtonScreenPoint(*RoomScene())) {
            hands_.Tap({at->x, at->y});
            WaitFor(1);
        }
        return false;
    }

    // A line typed into the room's chat and sent with the return key; reached once the room echoes it.
    bool PlayChat() {
        auto* panel = app_.world.FindObjectOfType<Views::ChatView>();
        if (panel == nullptr || !panel->_messageText) {
            return false;
        }
        if (!tapped_) {
            // Once the room's loading screen has gone from over the chat.
            if (!HostLoadingShown() && TapOnce(UiScreenPoint(*panel->_messageText))) {
                hands_.Type(ChatLine);
                hands_.PressKey(Engine::Key::Return);
            }
            return false;
        }
        auto chat = SceneService<Application::IChatViewModel>("Game");
        return chat != nullptr && chat->ChatMessages().Count() > 0 &&
               chat->ChatMessages().Items().back()->message() == ChatLine && After(0.5);
    }

    // The player's thumbs-up by a tap on its button: it plays from the room's push and the coins drop by its
    // price; then others' gifts, which play in turn.
    bool SendGifts() {
        Di::Context* room = RoomContextOf(project_);
        auto inventory = room != nullptr ? room->Container().TryResolve<Framework::IInventoryViewModel>() : nullptr;
        auto* thumbs = app_.world.FindObjectOfType<Views::ThumbsUpButtonView>();
        if (inventory == nullptr || thumbs == nullptr || !thumbs->_sendGiftButton) {
            return false;
        }
        if (coinsBefore_ < 0) {
            // Coins for the gift when the store stop bought none.
            if (inventory->Coins().Value() < GiftCoins) {
                backend_.Area<Backend::GiftArea>().GiveCoins(GiftCoins);
                purchases_.Add(inventory->UpdateInventory(false).Subscribe());
                WaitFor(1);
            }
            coinsBefore_ = inventory->Coins().Value();
            return false;
        }
        if (!tapped_) {
            TapOnce(UiScreenPoint(*thumbs->_sendGiftButton));
        } else if (!othersSent_ && inventory->Coins().Value() < coinsBefore_ &&
                   app_.world.FindObjectOfType<Views::GiftAnimationView>() != nullptr) {
            backend_.Area<Backend::GiftArea>().SendOthersGifts();
            othersSent_ = true;
            WaitFor(4);
        } else if (othersSent_) {
            return true;
        }
        return false;
    }

    // --- The round

    // The balls: the first card's top row among others, so that a bingo is there to be called.
    void ChooseBalls() {
        const Api::Card first = backend_.Room().Cards().at(0);
        for (int cell = 0; cell < 5; ++cell) {
            balls_.push_back(first.cells(cell));
        }
        for (int number = 7; static_cast<int>(balls_.size()) < BallCount; number += 5) {
            if (std::find(balls_.begin(), balls_.end(), number) == balls_.end()) {
                balls_.push_back(number);
            }
        }
        std::rotate(balls_.begin(), balls_.begin() + 5, balls_.begin() + 8);
    }

    // A ball a second once the round has started, each daubed by a tap on the first card where it is (or
    // left undaubed, for the guide's prompt); reached after the last one.
    bool PlayBalls(bool daub = true) {
        auto round = Round();
        if (Now() < round->RoundStartTime() || called_ > static_cast<int>(round->BallCalls().Count())) {
            return false;  // the count-down, or the last ball on its way
        }
        // Every ball called since the last daubs, where it is on the first card.
        for (; daub && daubed_ < called_; ++daubed_) {
            const int ball = balls_[static_cast<std::size_t>(daubed_)];
            const auto& cells = round->Cards()[0]->Cells();
            if (const auto cell = std::find(cells.begin(), cells.end(), ball); cell != cells.end()) {
                if (const auto at = CellScreenPoint(*RoomScene(), 0, static_cast<int>(cell - cells.begin()))) {
                    hands_.Tap({at->x, at->y});
                }
            }
        }
        if (called_ == BallCount) {
            return After(1);
        }
        backend_.Room().CallBall(balls_[static_cast<std::size_t>(called_++)]);
        // Left undaubed, a called number brings the guide's prompt after 1.3 s.
        WaitFor(daub ? 1 : 2);
        return false;
    }

    // The server counted the player's bingo (its reply may still be on its way).
    bool PlayerBingoCounted() const {
        const std::vector<Backend::RoundBingo> bingos = backend_.Room().RoundBingos();
        return std::any_of(bingos.begin(), bingos.end(), [](const Backend::RoundBingo& one) { return one.player; });
    }

    // The bingo tapped once every card paid for is shown; reached once the claim's place shows (with the
    // back end's faults, once the server counted it), then others' bingos.
    bool CallBingo() {
        if (!tapped_) {
            if (EveryCardShown()) {
                claimed_ = Round()->Cards()[0];
                const auto at = BingoButtonScreenPoint(*RoomScene(), 0);
                if (TapOnce(at ? std::optional<Engine::Vector2>(Engine::Vector2{at->x, at->y}) : std::nullopt)) {
                    WaitFor(1);
                }
            }
            return false;
        }
        if (!othersCalled_ && (claimed_->CardPlace() > 0 || (options_.faults && PlayerBingoCounted()))) {
            backend_.Room().CallOthersBingo("Bob");
            backend_.Room().CallOthersBingo("<color=red>Eve</color>");
            othersCalled_ = true;
        }
        return othersCalled_ && After(1);
    }

    // --- The way back

    // A pop-up open over the lobby: drawn once it has settled (lobby-popup-1, -2...), then closed by its
    // close button (or its confirm when it has none). True while one is open.
    bool CloseLobbyPopUp() {
        Framework::APopUpView* popUp = OpenPopUp<Framework::APopUpView>(app_.world);
        if (popUp == nullptr) {
            return false;
        }
        if (popUp != lobbyPopUp_) {
            lobbyPopUp_ = popUp;
            lobbyPopUpShot_ = false;
            WaitFor(1);
            return true;
        }
        if (!lobbyPopUpShot_) {
            // The log-in calendar and its gift are collected by their confirm.
            const bool calendar = dynamic_cast<Views::LogInBonusPopUpView*>(popUp) != nullptr;
            const bool gift = dynamic_cast<Views::LogInBonusRewardPopUpView*>(popUp) != nullptr;
            WritePicture(calendar ? std::string("login-calendar")
                         : gift   ? std::string("login-calendar-gift")
                                  : "lobby-popup-" + std::to_string(++lobbyPopUps_));
            lobbyPopUpShot_ = true;
            Engine::Button* const first = calendar || gift ? popUp->_confirmButton.Get() : popUp->_closeButton.Get();
            Engine::Button* const second = calendar || gift ? popUp->_closeButton.Get() : popUp->_confirmButton.Get();
            for (Engine::Button* button : {first, second}) {
                if (const auto at = button != nullptr ? UiScreenPoint(*button) : std::nullopt) {
                    hands_.Tap(*at);
                    WaitFor(1);
                    break;
                }
            }
        }
        return true;
    }

    // The rating prompt of the waiting flows, while it is open over the room.
    Framework::APopUpView* RatePrompt() const {
        Engine::Scene* room = RoomScene();
        return room != nullptr ? BingoClient::RoundScreenComposition::FindOpenPopUp(*room, "RateUsPopUp") : nullptr;
    }

    // The daily bonus's button in the lobby's icon column, while it shows.
    Views::DailyBonusView* DailyBonusButton() const {
        for (Views::DailyBonusView* view : app_.world.FindObjectsOfType<Views::DailyBonusView>(false)) {
            if (view->_collectButton && UiScreenPoint(*view->_collectButton)) {
                return view;
            }
        }
        return nullptr;
    }

    // The side menu's BACK TO LOBBY while the menu shows it.
    Engine::Button* BackToLobbyButton() const {
        auto* menu = app_.world.FindObjectOfType<Views::MenuView>();
        return menu != nullptr && menu->_backToLobbyButton && UiScreenPoint(*menu->_backToLobbyButton)
                   ? menu->_backToLobbyButton.Get()
                   : nullptr;
    }

    Apps::AppContext& app_;
    Backend::LocalBackend& backend_;
    Application::ProjectContext& project_;
    PlayTourOptions options_;
    std::shared_ptr<PlayTourResult> result_;
    PlayerInput hands_;
    Core::EventHandlerId frame_{};
    std::unique_ptr<Engine::HeadlessTarget> target_;
    std::unique_ptr<Engine::SceneRenderer> renderer_;

    std::vector<TourStop> stops_;
    std::size_t stop_ = 0;
    std::size_t step_ = 0;
    bool begun_ = false;
    bool tapped_ = false;
    bool settling_ = false;
    Core::DateTime stepStart_{};
    Core::DateTime next_{};

    std::shared_ptr<Application::ILogInViewModel> logIn_;
    std::vector<Core::EventConnection> connections_;
    bool methods_ = false;
    Entry entry_ = Entry::Centre;
    bool submitted_ = false;
    bool entered_ = false;
    Rx::CompositeDisposable purchases_;
    std::int64_t coinsBefore_ = -1;
    bool othersSent_ = false;
    int wheelIndex_ = 0;
    Framework::APopUpView* lobbyPopUp_ = nullptr;
    bool lobbyPopUpShot_ = false;
    int lobbyPopUps_ = 0;
    std::vector<int> balls_;
    int called_ = 0;
    int daubed_ = 0;
    bool othersCalled_ = false;
    // The card whose bingo was called: its place shows once the claim's reply or the round's winners give
    // it.
    std::shared_ptr<BingoClient::ICardViewModel> claimed_;
};

}  // namespace

std::shared_ptr<void> StartPlayTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result) {
    return std::make_shared<PlayTour>(app, backend, project, std::move(options), std::move(result));
}

}  // namespace Tovak::Play
