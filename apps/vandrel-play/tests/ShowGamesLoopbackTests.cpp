// The live show's games in the room over the local back end: the answer, the result and the wheel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/ShowGameProbe.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/ShowGameDriver.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "bingo/BingoService.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/views/congrats/WebStoreCongratsPopupView.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "lobby/views/hud/TopHudView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/RaycastResult.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "protocol/common/enums.pb.h"
#include "room/views/chat/AChatView.h"
#include "room/views/gifts/ThumbsUpButtonView.h"
#include "room/views/showgames/ShowGameService.h"
#include "room/views/showgames/TriviaGameView.h"
#include "room/views/showgames/WedgeViews.h"
#include "room/views/showgames/WheelGameView.h"
#include "room/views/showgames/WheelGameWinnerView.h"
#include "social/views/inbox/InboxHudView.h"
#include "social/views/inbox/InboxTile.h"
#include "social/views/inbox/InboxView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

class ShowGamesLoopbackTest : public ::testing::Test {
protected:
    ShowGamesLoopbackTest() {
        // The back end's clock runs `serverAhead` milliseconds ahead of the client's.
        Games().SetClock([this] { return clientMilliseconds.load() + serverAhead.load(); });
    }
    ~ShowGamesLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    void EnterTheRoom() {
        Sync();
        backend.Room().ScheduleRound(InSeconds(600));
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }))
            << Testing::RoundLoopbackClient::Tail(log);
        client.Navigator()->PlayGame(client.BackendRoom());
        ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }))
            << Testing::RoundLoopbackClient::Tail(log);
        Run(2);
    }
    // From the log-in into the room, a round played and won there, its bingo claimed.
    void WinARound() {
        Sync();
        backend.Room().ScheduleRound(InSeconds(30));
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }))
            << Testing::RoundLoopbackClient::Tail(log);
        ASSERT_NO_FATAL_FAILURE(client.PlayAndWinARound()) << Testing::RoundLoopbackClient::Tail(log);
    }
    // Frames for the span, the back end's clock following the client's.
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            client.Frame();
            Sync();
        }
    }
    // Steps of `step` seconds, each after the loopback I/O it waits on, until `done` or the span has passed.
    bool RunUntil(const std::function<bool()>& done, double seconds, double step) {
        for (int i = 0; i < static_cast<int>(seconds / step) && !done(); ++i) {
            client.PumpUntil([] { return true; });
            Run(step);
        }
        return done();
    }
    void Sync() {
        const Core::TimeSpan since = client.Driver().Clock().UtcNow() - Core::DateTime::UnixEpoch();
        clientMilliseconds = static_cast<std::int64_t>(since.TotalMilliseconds());
    }
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    Backend::ShowGameArea& Games() { return backend.Area<Backend::ShowGameArea>(); }
    template <class T>
    T* Find() {
        return client.app.world.FindObjectOfType<T>();
    }
    // The question on screen with its answers open, after `answerIn` seconds.
    Application::Views::TriviaGameView* Ask(double finish) {
        Backend::ShowGameArea::Trivia trivia;
        trivia.rule = Api::all_players;
        trivia.finish = finish;
        Games().SendTrivia(trivia);
        // The question shows at its start on the client's clock.
        for (int i = 0; i < 100 && Find<Application::Views::TriviaGameView>() == nullptr; ++i) {
            client.PumpUntil([] { return true; });
            Run(0.1);
        }
        Run(0.5);
        return Find<Application::Views::TriviaGameView>();
    }
    void Answer(Application::Views::TriviaGameView& view, int index) {
        view._answerItemViews[static_cast<std::size_t>(index)]->_answerButton->Press();
        ASSERT_TRUE(client.PumpUntil(
            [&] { return !backend.RequestsTo("/live-show-game/trivia-1/question-1").empty(); }));
        Run(0.2);
    }

    // Packages of two cards bought in the room's waiting round, one after the other.
    void BuyPackages(int packages) {
        for (int bought = 1; bought <= packages; ++bought) {
            purchases.Add(
                client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](Rx::Unit) {}));
            ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2 * bought; }))
                << Testing::RoundLoopbackClient::Tail(log);
        }
    }
    // The waiting round starts, calls a ball and ends won by bots, its break a minute long.
    void EndTheRoundLost() {
        Run(31);
        backend.Room().CallBall(75);
        Run(2);
        backend.Room().FinishRound({{"Bob", 1, 600}, {"Rosa", 2, 300}}, InSeconds(60));
    }
    // A show game's view on screen.
    bool GameShown() {
        const auto* trivia = Find<Application::Views::TriviaGameView>();
        const auto* wheel = Find<Application::Views::WheelGameView>();
        return (trivia != nullptr && trivia->IsShown()) || (wheel != nullptr && wheel->IsShown());
    }
    // A pop-up open, or the round's finish sequence running.
    bool RoundEndShown() {
        return client.OpenPopUp<Framework::APopUpView>() != nullptr ||
               client.Round()->IsRoundFinishRoutineInProgress().Value();
    }
    // Steps of 0.1 s until done or the span has passed, each counted in `together` when a show game and the
    // round's end show together.
    bool Watch(double seconds, const std::function<bool()>& done) {
        for (int step = 0; step < static_cast<int>(seconds * 10) && !done(); ++step) {
            client.PumpUntil([] { return true; });
            Run(0.1);
            together += GameShown() && RoundEndShown() ? 1 : 0;
        }
        return done();
    }
    // Closes what the round's end still opens, until its finish sequence is over.
    bool CloseTheRoundsEnd() {
        return Watch(10, [&] {
            if (auto* open = client.OpenPopUp<Framework::APopUpView>()) {
                open->Close();
            }
            return !RoundEndShown();
        });
    }
    // A pop-up of the round's end opens (`opened`) and the player reads it past the time a break's game
    // would come after the round's end: no game starts meanwhile, none shows. Pictured as it stands.
    void ReadTheRoundsEndPopUp(const Backend::ShowGameDriver& show, const std::function<bool()>& opened,
                               const std::string& picture) {
        ASSERT_TRUE(Watch(20, opened)) << Testing::RoundLoopbackClient::Tail(log, 80);
        Watch(10, [] { return false; });
        EXPECT_EQ(show.GamesStarted(), std::vector<std::string>{}) << "no game while " << picture;
        EXPECT_FALSE(GameShown());
        client.Shoot(picture, "room");
    }
    // Once the round's end is closed, the break's question comes answerable, its window nearly whole, and
    // runs to its game's end; no frame of it shares the screen with the round's end. Pictured answerable.
    void TheBreaksQuestionFollows(const Backend::ShowGameDriver& show, const std::string& picture) {
        ASSERT_TRUE(CloseTheRoundsEnd()) << Testing::RoundLoopbackClient::Tail(log, 80);
        ASSERT_TRUE(Watch(15, [&] { return AnswerableQuestion() != nullptr; }))
            << Testing::RoundLoopbackClient::Tail(log, 80);
        EXPECT_EQ(show.GamesStarted(), std::vector<std::string>{"trivia question-1"});
        EXPECT_GE(AnswerableQuestion()->_timerView->Count(), 6) << "the question's window nearly whole";
        client.Shoot(picture, "room");
        // The question's result and its winners, to the game's end.
        Watch(15, [] { return false; });
        EXPECT_EQ(together, 0) << "frames with a show game and a round end's pop-up together";
    }
    // The question on screen with its answers open; null while there is none.
    Application::Views::TriviaGameView* AnswerableQuestion() {
        auto* view = Find<Application::Views::TriviaGameView>();
        return view != nullptr && view->IsShown() && !view->_answerItemViews.empty() &&
                       view->_answerItemViews[0]->Interactable()
                   ? view
                   : nullptr;
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    // The client's clock as the back end's thread reads it.
    std::atomic<std::int64_t> clientMilliseconds{0};
    std::atomic<std::int64_t> serverAhead{0};
    Rx::CompositeDisposable purchases;
    // Steps of `Watch` with a show game and the round's end on screen together.
    int together = 0;
};

TEST_F(ShowGamesLoopbackTest, AnAnswerInTheWindowIsTakenAsSentAndTheResultNamesIt) {
    EnterTheRoom();
    Application::Views::TriviaGameView* view = Ask(10);
    ASSERT_NE(view, nullptr) << Testing::RoundLoopbackClient::Tail(log);
    Answer(*view, 2);
    EXPECT_EQ(Games().Answers(), std::vector<int>{3}) << "the server counts from 1";

    Games().SendTriviaResult(5);
    ASSERT_TRUE(
        client.PumpUntil([&] { return view->_answerItemViews[2]->_resultStateText->Object().ActiveSelf(); }));
    Run(1.5);
    EXPECT_EQ(view->_answerItemViews[2]->_resultStateText->Text(), "INCORRECT ANSWER!");
    EXPECT_EQ(view->_answerItemViews[0]->_resultAmountText->Text(), "48%");
    client.Shoot("show-game-trivia-result", "room");
}

TEST_F(ShowGamesLoopbackTest, ALateAnswerIsRefusedAndCountsAsNone) {
    // The server's clock is 5 s ahead: its 3 s window has closed when the client's opens.
    serverAhead = 5000;
    EnterTheRoom();
    Application::Views::TriviaGameView* view = Ask(3);
    ASSERT_NE(view, nullptr) << Testing::RoundLoopbackClient::Tail(log);
    Answer(*view, 0);
    ASSERT_TRUE(client.PumpUntil([&] { return view->ChosenAnswer() == -1; }))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_TRUE(Games().Answers().empty());
    Games().SendTriviaResult(4);
    ASSERT_TRUE(client.PumpUntil([&] {
        return view->_answerItemViews[0]->CurrentState() ==
               Application::Views::TriviaAnswerItemView::State::Result;
    }));
    EXPECT_FALSE(view->_answerItemViews[0]->_resultStateText->Object().ActiveSelf())
        << "no verdict for a refused answer";
}

TEST_F(ShowGamesLoopbackTest, TheWheelStopsOnTheServersWedgeAndTheWinnersRewardsAreFetchedOnce) {
    EnterTheRoom();
    const std::size_t fetchesBefore = backend.RequestsTo("/rewards/").size();
    Backend::ShowGameArea::Wheel wheel;
    const int index = Games().SendWheel(wheel);
    ASSERT_TRUE(client.PumpUntil([&] { return Find<Application::Views::WheelGameView>() != nullptr; }));
    auto* view = Find<Application::Views::WheelGameView>();
    Run(9.5);
    const float angle = std::fmod(view->_wheelTransform->LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(angle, std::fmod(360.0f - 30.0f * static_cast<float>(index), 360.0f), 0.05f) << index;
    client.Shoot("show-game-wheel-stopped", "room");

    Games().SendWheelWinners(0, 3);
    Run(1.5);
    client.Shoot("show-game-wheel-winners", "room");
    Run(3);
    EXPECT_EQ(backend.RequestsTo("/rewards/").size(), fetchesBefore + 1);
    EXPECT_EQ(Games().WheelRewards().size(), 1U);
    // The prize waits in the inbox: the top bar's inbox, then its message's COLLECT.
    auto* hud = client.app.world.FindObjectOfType<Application::Views::InboxHudView>();
    ASSERT_NE(hud, nullptr);
    hud->_iconButton->OnClick().Raise();
    Application::Views::InboxTile* collect = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        if (const auto* inbox = client.app.world.FindObjectOfType<Application::Views::InboxView>()) {
            for (Application::Views::AInboxTileView* tile : inbox->Tiles()) {
                auto* small = dynamic_cast<Application::Views::InboxTile*>(tile);
                collect = small != nullptr && small->_buttonText->Text() == "COLLECT" ? small : collect;
            }
        }
        return collect != nullptr;
    })) << Testing::RoundLoopbackClient::Tail(log);
    collect->Press();
    // The prize opens the reward pop-up of its own, the payout alone: not the web shop's congratulation,
    // whose package picture repeated the coins.
    Application::BonusRewardPopUpView* prize = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        for (auto* popUp : client.app.world.FindObjectsOfType<Application::BonusRewardPopUpView>(false)) {
            prize = popUp->IsClosed() ? prize : popUp;
        }
        return prize != nullptr;
    })) << Testing::RoundLoopbackClient::Tail(log);
    Run(1);
    EXPECT_EQ(prize->Object().Name(), "DeepLinkRewardPopUp");
    EXPECT_EQ(dynamic_cast<Application::Views::WebStoreCongratsPopupView*>(prize), nullptr);
    client.Shoot("show-game-wheel-prize", "room");
}

// The wheel is drawn over the gift buttons and its backdrop takes the taps over them: a tap on the wheel
// sends no thumbs-up (a paid gift).
TEST_F(ShowGamesLoopbackTest, TheWheelLiesOverTheGiftButtonsAndTakesTheirTaps) {
    EnterTheRoom();
    Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(*client.RoomScene());
    auto* thumbs = Find<Application::Views::ThumbsUpButtonView>();
    ASSERT_TRUE(thumbs != nullptr && thumbs->_sendGiftButton &&
                thumbs->_sendGiftButton->Object().ActiveInHierarchy());
    const auto corners =
        thumbs->_sendGiftButton->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    const Engine::Vector3 middle = camera.WorldToScreenPoint((corners[0] + corners[2]) / 2);
    const auto firstHit = [&]() -> Engine::SceneObject* {
        const std::vector<Engine::RaycastResult> hits =
            Engine::EventSystem::Current()->RaycastAll({middle.x, middle.y});
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    };
    Engine::SceneObject* hit = firstHit();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(thumbs->Object())) << "the thumbs-up takes its taps: " << hit->Name();

    Games().SendWheel(Backend::ShowGameArea::Wheel{});
    ASSERT_TRUE(client.PumpUntil([&] { return Find<Application::Views::WheelGameView>() != nullptr; }));
    Run(1.5);
    auto* wheel = Find<Application::Views::WheelGameView>();
    ASSERT_TRUE(wheel->IsShown());
    hit = firstHit();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(wheel->Object())) << "a tap over the thumbs-up reaches " << hit->Name();
    client.Shoot("show-game-wheel-over-gifts", "room");
    // Once the wheel has gone the round screen takes its taps again.
    Run(12);
    ASSERT_FALSE(wheel->IsVisible());
    hit = firstHit();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(thumbs->Object())) << "after the wheel a tap reaches " << hit->Name();
}

// In the composed room the show games reach the round screen's pop-ups: the question waits for a round
// pop-up left open, and a round pop-up asked for under the question opens once the question has gone.
TEST_F(ShowGamesLoopbackTest, TheQuestionWaitsForAnOpenRoundPopUpAndHoldsANewOneBack) {
    EnterTheRoom();
    const auto popUps = client.RoomService<BingoClient::IBingoPopUpViewModel>();
    ASSERT_NE(dynamic_cast<BingoClient::BingoPopUpService*>(popUps.get()), nullptr);
    int closed = 0;
    Rx::Disposable rules =
        popUps->ShowCustomShapePopup(Api::BitArray(), "Daub the four corners").Subscribe([&closed](Rx::Unit) {
            ++closed;
        });
    Run(1);
    auto* shape = Find<BingoClient::BingoRulesPopUpView>();
    ASSERT_TRUE(shape != nullptr && popUps->IsAnyPopupOpened());

    using Application::Views::TriviaGameView;
    Backend::ShowGameArea::Trivia trivia;
    trivia.rule = Api::all_players;
    trivia.finish = 20;
    Games().SendTrivia(trivia);
    for (int i = 0; i < 30; ++i) {
        client.PumpUntil([] { return true; });
        Run(0.1);
    }
    EXPECT_EQ(Find<TriviaGameView>(), nullptr) << "the question waits for the round's pop-up";
    shape->Close();
    EXPECT_EQ(closed, 1);
    Run(1);
    ASSERT_NE(Find<TriviaGameView>(), nullptr) << Testing::RoundLoopbackClient::Tail(log);

    Rx::Disposable held = popUps->ShowNotEnoughLuckyCoinsPopUp().Subscribe([](Rx::Unit) {});
    Run(2);
    EXPECT_FALSE(popUps->IsAnyPopupOpened()) << "held back under the question";
    Games().SendTriviaResult(2);
    const auto questionUp = [this] {
        auto* view = Find<TriviaGameView>();
        return view != nullptr && !view->Object().IsDestroyed();
    };
    bool openedOverTheQuestion = false;
    for (int i = 0; i < 400 && !popUps->IsAnyPopupOpened(); ++i) {
        client.PumpUntil([] { return true; });
        client.Frame();
        Sync();
        openedOverTheQuestion = openedOverTheQuestion || (popUps->IsAnyPopupOpened() && questionUp());
    }
    EXPECT_TRUE(popUps->IsAnyPopupOpened()) << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_FALSE(openedOverTheQuestion) << "it opens once the question has gone";
    EXPECT_FALSE(questionUp());
    rules.Dispose();
    held.Dispose();
}

// A trivia that starts as a won round ends waits for the round's finish sequence: the round's winners and
// its reward come first, closed as they open, and the question after them, still answerable; never both.
TEST_F(ShowGamesLoopbackTest, ATriviaStartingAsAWonRoundEndsComesAfterTheRoundsPopUpsAndIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(WinARound());
    Sync();
    backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, InSeconds(120));
    Backend::ShowGameArea::Trivia trivia;
    trivia.rule = Api::all_players;
    trivia.startAnswer = 1;
    trivia.finish = 20;
    Games().SendTrivia(trivia);

    using Application::Views::TriviaGameView;
    const auto popUps = client.RoomService<BingoClient::IBingoPopUpViewModel>();
    const auto overlay = client.RoomService<Framework::IOverlayPopUpViewModel>();
    ASSERT_TRUE(popUps != nullptr && overlay != nullptr);
    TriviaGameView* view = nullptr;
    const auto shown = [&] {
        view = Find<TriviaGameView>();
        return view != nullptr && view->IsShown();
    };
    const auto answerable = [&] {
        return shown() && !view->_answerItemViews.empty() && view->_answerItemViews[0]->Interactable();
    };
    int together = 0;
    bool rewardOpened = false;
    for (int i = 0; i < 200 && !answerable(); ++i) {
        client.PumpUntil([] { return true; });
        Run(0.1);
        const bool roundEnd = popUps->IsAnyPopupOpened() || overlay->IsAnyPopupOpened() ||
                              client.Round()->IsRoundFinishRoutineInProgress().Value();
        together += roundEnd && shown() ? 1 : 0;
        rewardOpened =
            rewardOpened || client.OpenPopUp<Application::Views::RoundRewardPopupView>() != nullptr;
        if (auto* open = client.OpenPopUp<Framework::APopUpView>()) {
            open->Close();
        }
    }
    EXPECT_TRUE(rewardOpened) << "the round's reward came first";
    ASSERT_TRUE(answerable()) << "view " << (view != nullptr) << " shown " << (view && view->IsShown())
                              << " round pop-up " << popUps->IsAnyPopupOpened() << " overlay "
                              << overlay->IsAnyPopupOpened() << Testing::RoundLoopbackClient::Tail(log, 80);
    EXPECT_EQ(together, 0) << "frames with the question and the round's end together";
    EXPECT_FALSE(client.Round()->IsRoundFinishRoutineInProgress().Value());
    // The question's appearance played out.
    Run(1);
    EXPECT_EQ(popUps->IsAnyPopupOpened() || overlay->IsAnyPopupOpened(), false);
    client.Shoot("trivia-after-won-round", "room");
    Answer(*view, 0);
    EXPECT_EQ(Games().Answers(), std::vector<int>{1});
}

// The play program's show: after the join a trivia question runs to its winners, then the wheel spins to the
// server's wedge.
TEST_F(ShowGamesLoopbackTest, ThePlayProgramsShowRunsATriviaGameToItsWinnersThenTheWheel) {
    EnterTheRoom();
    Backend::ShowGameDriver show(backend.Room(), Games(), client.Driver().Loop());
    const auto runUntil = [this](const std::function<bool()>& done, double seconds) {
        return RunUntil(done, seconds, 0.1);
    };
    using Application::Views::TriviaGameView;
    using Application::Views::WheelGameView;
    ASSERT_TRUE(runUntil([&] { return Find<TriviaGameView>() != nullptr; }, 15))
        << Testing::RoundLoopbackClient::Tail(log);
    ASSERT_TRUE(runUntil(
        [&] {
            auto* trivia = Find<TriviaGameView>();
            return trivia != nullptr && trivia->_rewardState->ActiveSelf() && trivia->IsShown();
        },
        40));
    ASSERT_TRUE(runUntil([&] { return Find<WheelGameView>() != nullptr; }, 20));
    auto* wheel = Find<WheelGameView>();
    const int index = wheel->SpinIndex();
    ASSERT_TRUE(runUntil(
        [&] { return wheel->_wedges[static_cast<std::size_t>(index)]->_animator->GetBool("win"); }, 15));
    const float angle = std::fmod(wheel->_wheelTransform->LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(angle, std::fmod(360.0f - 30.0f * static_cast<float>(index), 360.0f), 0.05f);
    EXPECT_EQ(show.StepsSent(), 4U) << "the wheel's winners follow";
}

// The tours' probe reads the views the room's show-game service holds: a trivia view of no game's, found
// first in the world, neither passes for a question up nor hides the real question's answers.
TEST_F(ShowGamesLoopbackTest, TheToursProbeReadsTheShowGamesOwnViewsAndNoOtherCopy) {
    EnterTheRoom();
    using Application::Views::ShowGameService;
    using Application::Views::TriviaGameView;
    const std::vector<Engine::Scene*> scenes = client.app.world.Scenes();
    ASSERT_FALSE(scenes.empty());
    auto* service = Find<ShowGameService>();
    ASSERT_NE(service, nullptr);
    Engine::SceneObject& stray = scenes.front()->CreateObject("StrayTrivia");
    TriviaGameView& copy = stray.AddComponent<TriviaGameView>();
    copy.AShowGameView::Init(nullptr, Engine::Shared(service), nullptr, nullptr);
    Run(0.1);
    ASSERT_EQ(Find<TriviaGameView>(), &copy) << "the stray copy comes first in the world";
    const Play::ShowGameProbe probe({client.app.world, *client.app.project});
    EXPECT_FALSE(probe.TriviaUp()) << "no game is on";
    EXPECT_FALSE(probe.TriviaAnswer(0).has_value());

    Backend::ShowGameArea::Trivia trivia;
    trivia.rule = Api::all_players;
    trivia.finish = 10;
    Games().SendTrivia(trivia);
    ASSERT_TRUE(RunUntil([&] { return service->ActiveGameInstance() != nullptr; }, 10, 0.1));
    Run(0.5);
    const auto* own = dynamic_cast<const TriviaGameView*>(service->ActiveGameInstance());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, &copy);
    EXPECT_TRUE(probe.TriviaUp());
    EXPECT_TRUE(probe.TriviaAnswerable(0)) << "the service's question, open to a tap";
    EXPECT_EQ(probe.TriviaAnswer(0), Play::UiScreenPoint(*own->_answerItemViews[0]->_answerButton));
}

// The play program's wheel, in the show's second game: the wedge it stops on, the prize its winners' panel
// lists and the prize the back end keeps for the player are one amount; the question after it is its own.
TEST_F(ShowGamesLoopbackTest, TheWheelsWedgeTheListedPrizeAndThePrizeKeptAreOneAmount) {
    EnterTheRoom();
    Backend::ShowGameDriver show(backend.Room(), Games(), client.Driver().Loop());
    const auto runUntil = [this](const std::function<bool()>& done, double seconds) {
        return RunUntil(done, seconds, 0.1);
    };
    using Application::Views::WheelGameView;
    using Application::Views::WheelGameWinnerView;
    ASSERT_TRUE(runUntil([&] { return Find<WheelGameView>() != nullptr; }, 80))
        << Testing::RoundLoopbackClient::Tail(log);
    auto* wheel = Find<WheelGameView>();
    const auto index = static_cast<std::size_t>(wheel->SpinIndex());
    ASSERT_TRUE(runUntil([&] { return wheel->_wedges[index]->_animator->GetBool("win"); }, 15));
    const std::string wedge = wheel->_wedges[index]->_rewardView->_text->Text();
    WheelGameWinnerView* winners = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            winners = Find<WheelGameWinnerView>();
            return winners != nullptr && winners->IsShown();
        },
        10))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(winners->_rewardView->_text->Text(), wedge);
    client.Shoot("show-game-wheel-winners-prize", "room");
    const Api::RewardsListResponse pending = backend.Area<Backend::RewardArea>().Pending();
    std::vector<std::string> kept;
    for (const Api::BonusReward& reward : pending.bonus_rewards()) {
        if (reward.type() == Api::wheel_game && reward.payout_size() == 1) {
            kept.push_back(
                Application::Views::RewardAmountText(reward.payout(0).item_id(), reward.payout(0).amount()));
        }
    }
    EXPECT_THAT(kept, ::testing::ElementsAre(wedge));
    // The next game is a question of its own: the wheel has gone with its winners and takes none of it.
    ASSERT_TRUE(runUntil([&] { return Find<Application::Views::TriviaGameView>() != nullptr; }, 60))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(Find<WheelGameView>(), nullptr);
}

// The question's winners going at their finish: the chat slides back in and the panel shrinks away together
// (half a second); once both are done the chat stands whole at its place and the panel is gone.
TEST_F(ShowGamesLoopbackTest, AfterTheWinnersHaveGoneTheChatStandsWholeAndTheirPanelIsGone) {
    EnterTheRoom();
    Backend::ShowGameDriver show(backend.Room(), Games(), client.Driver().Loop());
    const auto runUntil = [this](const std::function<bool()>& done, double seconds) {
        return RunUntil(done, seconds, 0.05);
    };
    using Application::Views::TriviaGameView;
    TriviaGameView* trivia = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            trivia = Find<TriviaGameView>();
            return trivia != nullptr && trivia->_rewardState->ActiveSelf() && trivia->IsShown();
        },
        60))
        << Testing::RoundLoopbackClient::Tail(log);
    auto* chat = Find<Application::Views::ChatView>();
    ASSERT_NE(chat, nullptr);
    const Engine::RectTransform& panel = chat->Object().TransformAs<Engine::RectTransform>();
    Run(0.5);
    EXPECT_FLOAT_EQ(panel.Pivot().x, 1) << "out to the left under the winners";
    ASSERT_TRUE(runUntil([&] { return !trivia->IsShown(); }, 30));
    Run(0.3);
    EXPECT_GT(panel.Pivot().x, 0.05f) << "still sliding in";
    client.Shoot("show-game-winners-leaving", "room");
    Run(0.5);
    EXPECT_FLOAT_EQ(panel.Pivot().x, 0);
    EXPECT_EQ(Find<TriviaGameView>(), nullptr);
    client.Shoot("show-game-winners-gone", "room");
}

// The question comes over the top bar's icon column, which stands at the room's right over the question's
// panel: every icon drawn there lies under the question, so a tap on it reaches the question, not the icon.
TEST_F(ShowGamesLoopbackTest, TheQuestionLiesOverTheTopBarsIconColumn) {
    // The golden ball drop's button stands in the column.
    Backend::GoldenBallArea& goldenBall = backend.Area<Backend::GoldenBallArea>();
    goldenBall.SetClock([this] { return client.Driver().Clock().UtcNow().ToUnixTimeSeconds(); });
    goldenBall.StartEvent();
    EnterTheRoom();
    Application::Views::TriviaGameView* view = Ask(10);
    ASSERT_NE(view, nullptr) << Testing::RoundLoopbackClient::Tail(log);
    client.Shoot("show-game-trivia-over-the-icons", "room");
    auto* hud = client.app.world.FindObjectOfType<Application::Views::TopHudView>(false);
    ASSERT_TRUE(hud != nullptr && hud->_iconsHolder);
    int drawn = 0;
    for (Engine::Graphic* graphic : hud->_iconsHolder->GetComponentsInChildren<Engine::Graphic>()) {
        const std::optional<Engine::Vector2> at = Play::UiScreenPoint(*graphic);
        if (!at.has_value() || graphic->DrawnColor().a <= 0) {
            continue;
        }
        ++drawn;
        const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::Current()->RaycastAll(*at);
        ASSERT_FALSE(hits.empty()) << graphic->Object().Name();
        Engine::SceneObject* hit = hits.front().gameObject.Get();
        EXPECT_TRUE(hit->IsChildOf(view->Object()))
            << graphic->Object().Name() << " lies over the question: " << hit->Name();
    }
    EXPECT_GT(drawn, 0) << "the column shows its icons in the room";
}

// The play program's show after a round the player won: the round's reward pop-up opens first, and the
// break's question comes once it is collected, seen whole and answered in its window.
TEST_F(ShowGamesLoopbackTest, AfterAWonRoundTheBreaksQuestionComesOnceTheRewardIsCollected) {
    ASSERT_NO_FATAL_FAILURE(WinARound());
    Backend::ShowGameDriver show(backend.Room(), Games(), client.Driver().Loop(),
                                 &backend.Area<Backend::RewardArea>());
    Run(1);
    // A break with room for the game a few seconds after the reward's collection.
    constexpr double breakSeconds = 60;
    backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, InSeconds(breakSeconds));

    using Reward = Application::Views::RoundRewardPopupView;
    using Application::Views::TriviaGameView;
    ASSERT_TRUE(RunUntil([&] { return client.OpenPopUp<Reward>() != nullptr; }, 15, 0.1))
        << Testing::RoundLoopbackClient::Tail(log);
    Reward& reward = *client.OpenPopUp<Reward>();
    ASSERT_TRUE(RunUntil([&] { return reward._confirmButton->Object().ActiveSelf(); }, 10, 0.1));
    // Past the round's end on the screen, the reward still open.
    const Core::DateTime ended =
        Core::DateTime::ParseIso(backend.Room().RoundStartIso()) - Core::TimeSpan::FromSeconds(breakSeconds);
    Run(2);
    ASSERT_GT((client.Driver().Clock().UtcNow() - ended).TotalSeconds(),
              Backend::ShowGameDriver::AfterRoundEnd);
    EXPECT_EQ(show.GamesStarted(), std::vector<std::string>{}) << "no question under the open reward";
    EXPECT_EQ(Find<TriviaGameView>(), nullptr);

    reward._confirmButton->OnClick().Raise();
    TriviaGameView* view = nullptr;
    const auto answerable = [&] {
        view = Find<TriviaGameView>();
        return view != nullptr && view->IsShown() && !view->_answerItemViews.empty() &&
               view->_answerItemViews[0]->Interactable();
    };
    ASSERT_TRUE(RunUntil(answerable, 10, 0.1)) << Testing::RoundLoopbackClient::Tail(log, 80);
    EXPECT_EQ(show.GamesStarted(), std::vector<std::string>{"trivia question-1"});
    EXPECT_GE(view->_timerView->Count(), 6) << "the question's window still nearly whole";
    client.Shoot("trivia-after-round-reward", "room");
    Answer(*view, 0);
    EXPECT_EQ(Games().Answers(), std::vector<int>{1});
}
// A round whose cards completed the staged event's first stage ends with the stage's STAGE COMPLETE! pop-up
// among its own. It, the round's finish sequence and the break's show game never show together: the back end
// holds the game while the stage's reward is to collect and a few seconds after it, the client shows a game
// only once the sequence is over; the question comes answerable, its window nearly whole.
TEST_F(ShowGamesLoopbackTest, TheEventsStagePopUpsAtTheRoundsEndAndTheBreaksShowGameComeInTurn) {
    backend.Area<Backend::EventArea>().UseCannedEvents();
    Sync();
    backend.Room().ScheduleRound(InSeconds(30));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }))
        << Testing::RoundLoopbackClient::Tail(log);
    // The lobby shows the running events' pop-ups first.
    for (int step = 0; step < 100; ++step) {
        Run(0.1);
        if (auto* open = client.OpenPopUp<Framework::APopUpView>()) {
            open->Close();
        }
    }
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }));
    // Two packages: four cards, the stage's three and one more.
    ASSERT_NO_FATAL_FAILURE(BuyPackages(2));
    ASSERT_EQ(backend.Area<Backend::EventArea>().Completed(), std::vector<std::string>{"ev-cards"});
    Backend::ShowGameDriver show(backend.Room(), Games(), client.Driver().Loop(),
                                 &backend.Area<Backend::RewardArea>(), &backend.Area<Backend::EventArea>());
    EndTheRoundLost();

    ASSERT_NO_FATAL_FAILURE(ReadTheRoundsEndPopUp(
        show, [&] { return client.OpenPopUp<Application::EventRewardPopUpView>() != nullptr; },
        "stage-complete-before-the-show-game"));
    Application::EventRewardPopUpView* reward = client.OpenPopUp<Application::EventRewardPopUpView>();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(Watch(5, [&] { return reward->_confirmButton->Object().ActiveSelf(); }));
    reward->_confirmButton->OnClick().Raise();
    TheBreaksQuestionFollows(show, "show-game-after-stage-complete");
}

// A lost round's end asks the player to rate the show, and the player takes a while over it. The rating and
// the break's show game never show together: the back end starts the game a few seconds after the client
// lists the events again (its round end does so after the rating), and the client shows a game only once
// the round's finish sequence is over; the question comes answerable, its window nearly whole.
TEST_F(ShowGamesLoopbackTest, TheRatingAtALostRoundsEndAndTheBreaksShowGameComeInTurn) {
    Sync();
    backend.Room().ScheduleRound(InSeconds(30));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }))
        << Testing::RoundLoopbackClient::Tail(log);
    // The room with its live host, whose show the player is asked to rate.
    Framework::ShowGameModel room = client.BackendRoom();
    auto schedule = std::make_shared<Api::ShowScheduleConfig>();
    schedule->set_live_host_id("h1");
    room.ShowScheduleConfig = schedule;
    client.Navigator()->PlayGame(room);
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }));
    ASSERT_NO_FATAL_FAILURE(BuyPackages(1));
    Backend::ShowGameDriver show(backend.Room(), Games(), client.Driver().Loop(),
                                 &backend.Area<Backend::RewardArea>(), &backend.Area<Backend::EventArea>());
    EndTheRoundLost();

    ASSERT_NO_FATAL_FAILURE(ReadTheRoundsEndPopUp(
        show, [&] { return client.OpenPopUp<Application::CrmRateShowPopUpView>() != nullptr; },
        "rating-before-the-show-game"));
    TheBreaksQuestionFollows(show, "show-game-after-the-rating");
}
}  // namespace
}  // namespace Tovak::RoundLoopback
