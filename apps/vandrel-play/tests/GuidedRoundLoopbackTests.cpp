// The guided first round on the local back end: a new player's first room is guided step by step, its HUD
// locked until the end panel closes, the hands point at what to do, and a later round shows one prompt; the
// e-mail prompt's requests reach the back end and leave the address and the code out of the log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/LocalBackend.h"
#include "backend/areas/CrmArea.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "bingo/views/RoundScreenComposition.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/hands/PointingHandView.h"
#include "framework/popups/GenericPopUpView.h"
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/views/guide/PostTutorialSceneView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tasks/Task.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/WaitingFlows.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Application::IPostTutorialService;
using Application::Views::PostTutorialSceneView;
using Framework::ApplicationState;

constexpr int HintSeconds = 3;

class GuidedRoundLoopbackTest : public ::testing::Test {
protected:
    GuidedRoundLoopbackTest() {
        // A level-1 player whose tutorial is over: the lobby starts the guided round.
        backend.State().player.SetLevel(1);
        Backend::OnboardingArea& onboarding = backend.Area<Backend::OnboardingArea>();
        Backend::OnboardingArea::HintSettings hints;
        hints.keepHighlightingNumbers = true;
        hints.keepHighlightingTwoCards = true;
        hints.highlightContinueForRounds = 3;
        hints.highlightAnimationTriggerAfterSeconds = HintSeconds;
        // A new player's called numbers are highlighted for free, so the round offers them to the hands.
        hints.freeDaubHintTillLevel = 2;
        onboarding.SetHintSettings(hints);
        Api::WaitingFlows flows;
        Api::WaitingFlowConfig& rate = *flows.mutable_rate_app_flow();
        rate.set_enabled(true);
        rate.set_after_card_purchase(true);
        rate.set_rounds_after_start(1);
        onboarding.SetWaitingFlows(flows);
    }
    ~GuidedRoundLoopbackTest() override {
        purchases.Dispose();
        EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
    }

    template <class T>
    std::shared_ptr<T> Session() {
        Di::Context* overlay = Play::SceneContextOf(*client.app.project, "Overlay");
        return overlay != nullptr ? overlay->Container().TryResolve<T>() : nullptr;
    }
    std::shared_ptr<IPostTutorialService> Guide() { return Session<IPostTutorialService>(); }
    PostTutorialSceneView* Overlay() {
        Engine::Scene* scene = client.RoomScene();
        Engine::SceneObject* canvas = scene != nullptr ? scene->FindRoot("Canvas_PostTutorial") : nullptr;
        return canvas != nullptr ? canvas->GetComponent<PostTutorialSceneView>() : nullptr;
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& graphics) {
        return graphics && graphics->ActiveInHierarchy();
    }
    // The objects the shown hint hands point at.
    static std::vector<const Engine::SceneObject*> HandTargets() {
        std::vector<const Engine::SceneObject*> targets;
        for (const Framework::PointingHandView* hand : Engine::World::Current()->FindObjectsOfType<Framework::PointingHandView>()) {
            if (hand->Target() != nullptr) {
                targets.push_back(&hand->Target()->Object());
            }
        }
        return targets;
    }
    // The path of the one shown hand's target under the round screen's card group, or what else it is.
    static std::string HandTarget() {
        const std::vector<const Engine::SceneObject*> targets = HandTargets();
        if (targets.size() != 1) {
            return std::to_string(targets.size()) + " hands";
        }
        std::string path = targets[0]->Name();
        for (const Engine::SceneObject* parent = targets[0]->Parent(); parent != nullptr && parent->Name() != "GRP_Cards";
             parent = parent->Parent()) {
            path = parent->Name() + "/" + path;
        }
        return path;
    }
    std::string Tail() const { return Testing::RoundLoopbackClient::Tail(log); }
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    void Buy() {
        const int before = client.Round()->Cards().Count();
        purchases.Add(client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {}));
        ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() > before; })) << Tail();
    }
    void Ball(int number) {
        const int before = client.Round()->BallCalls().Count();
        backend.Room().CallBall(number);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > before; })) << Tail();
    }

    Rx::CompositeDisposable purchases;
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

TEST_F(GuidedRoundLoopbackTest, TheFirstRoundIsGuidedWithTheHudLockedUntilTheEndPanelClosesAndTheNextShowsAPrompt) {
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby) && Guide() && Guide()->IsActiveNow(); }))
        << Tail();
    EXPECT_FALSE(Guide()->IsHudLocked());

    backend.Room().ScheduleRound(InSeconds(40));
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId() && Overlay(); }))
        << Tail();
    // The room's loading screen goes with the purchase panel offered: step 2, its banner a second later.
    ASSERT_TRUE(client.RunUntil([&] { return Guide()->CurrentStep() >= 2; })) << Tail();
    EXPECT_TRUE(Guide()->IsHudLocked());
    client.RunFor(Core::TimeSpan::FromSeconds(1.2));
    EXPECT_TRUE(Shown(Overlay()->_step2Graphics));
    // Before the first bingo the hand points at the buy button only.
    client.RunFor(Core::TimeSpan::FromSeconds(HintSeconds + 1));
    EXPECT_THAT(HandTarget(), ::testing::EndsWith("/BTN_Play"));
    client.Shoot("guided_step2", "onboarding");
    Buy();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(HandTargets().size(), 0u);

    // The mini game forced on while the player waits.
    EXPECT_TRUE(Guide()->TrySetStep(3));
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(Shown(Overlay()->_step3Graphics));
    client.Shoot("guided_step3", "onboarding");
    client.RunFor(Core::TimeSpan::FromSeconds(5));
    EXPECT_FALSE(Shown(Overlay()->_step3Graphics));

    // The round's start moves the guide to step 4; its first ball comes at once (a round left without balls
    // for 19 s is joined again).
    ASSERT_TRUE(client.RunUntil([&] { return Guide()->CurrentStep() >= 4; }, 3000)) << Tail();
    const Api::Card first = backend.Room().Cards()[0];
    const std::vector<int> topRow(first.cells().begin(), first.cells().begin() + 5);
    Ball(topRow[0]);
    // Left undaubed for the hint's seconds, the called number gets a hand; the daub takes it away.
    client.RunFor(Core::TimeSpan::FromSeconds(HintSeconds + 1));
    EXPECT_EQ(HandTarget(), "GRP_Card_1/GRP_CardCells/Cell_00");
    client.Shoot("guided_hand_on_cell", "onboarding");
    ASSERT_TRUE(client.TapCell(0, 0));
    client.RunFor(Core::TimeSpan::FromSeconds(0.1));
    EXPECT_EQ(HandTargets().size(), 0u);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    for (std::size_t ball = 1; ball < topRow.size(); ++ball) {
        Ball(topRow[ball]);
        client.RunFor(Core::TimeSpan::FromSeconds(1));
        ASSERT_TRUE(client.TapCell(0, static_cast<int>(ball)));
        client.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    // The first card can call bingo: step 5, its banner 2 s later.
    ASSERT_TRUE(client.RunUntil([&] { return Guide()->CurrentStep() >= 5; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(2.5));
    EXPECT_TRUE(Shown(Overlay()->_step5Graphics));
    client.Shoot("guided_step5", "onboarding");

    // Another player called first: the end panel tells the player's place, 2nd.
    backend.Room().CallOthersBingo("Bob");
    ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BingoCalls().Count() > 0; })) << Tail();
    ASSERT_TRUE(client.TapBingoButton(0));
    ASSERT_TRUE(client.RunUntil([&] { return Guide()->CurrentStep() >= 6; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(Shown(Overlay()->_step6Graphics));
    EXPECT_EQ(Overlay()->_endText->Text(), "Well done! You are 2nd. Keep daubing numbers on the second card!");
    EXPECT_TRUE(Guide()->IsHudLocked());
    client.Shoot("guided_end_panel", "onboarding");
    Overlay()->_completeButton->Press();
    EXPECT_FALSE(Guide()->IsHudLocked());
    EXPECT_EQ(Guide()->CurrentStep(), 7);

    // The next round ends the guide; a purchase well before its start shows one prompt.
    backend.Room().FinishRound({{"Bob", 1, 1200}}, InSeconds(60));
    ASSERT_TRUE(client.RunUntil([&] { return !Guide()->IsActiveNow(); }, 3000)) << Tail();
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 0; }, 3000)) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(8));
    Buy();
    ASSERT_TRUE(client.RunUntil([&] {
        return BingoClient::RoundScreenComposition::FindOpenPopUp(*client.RoomScene(), "RateUsPopUp") != nullptr;
    })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("prompt_rate_app", "onboarding");
}

TEST_F(GuidedRoundLoopbackTest, TheEmailIsVerifiedByTheCannedCodeOnlyAndNeitherReachesTheLog) {
    backend.Area<Backend::OnboardingArea>().SetEmailVerificationEnabled(true);
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    auto email = Session<Application::IEmailCollectionViewModel>();
    ASSERT_NE(email, nullptr);
    ASSERT_TRUE(email->EmailCollectionActive());
    int shared = 0;
    auto connection = email->EmailShared().Connect([&shared] { ++shared; });
    const std::string address = "ann.player@example.com";

    Tasks::Task<> asked = email->ShareEmail(address);
    ASSERT_TRUE(client.RunUntil([&] { return asked.IsCompleted(); })) << Tail();
    EXPECT_TRUE(asked.IsCompletedSuccessfully());
    Tasks::Task<> wrong = email->SendConfirmationCode(address, 13579);
    ASSERT_TRUE(client.RunUntil([&] { return wrong.IsCompleted(); })) << Tail();
    EXPECT_TRUE(wrong.IsFaulted());
    EXPECT_EQ(shared, 0);
    EXPECT_TRUE(email->EmailCollectionActive());

    const std::size_t rewardFetches = backend.RequestsTo("/rewards/").size();
    Tasks::Task<> right = email->SendConfirmationCode(address, Backend::OnboardingArea::VerificationCode);
    ASSERT_TRUE(client.RunUntil([&] { return right.IsCompleted() && backend.RequestsTo("/rewards/").size() > rewardFetches; }))
        << Tail();
    EXPECT_TRUE(right.IsCompletedSuccessfully());
    EXPECT_EQ(shared, 1);
    EXPECT_FALSE(email->EmailCollectionActive());
    EXPECT_EQ(backend.Area<Backend::OnboardingArea>().OnboardingRequests(),
              (std::vector<std::string>{"email requested", "email refused", "email verified"}));

    for (const std::string& text : client.OutgoingTexts(log)) {
        EXPECT_EQ(text.find(address), std::string::npos) << text;
        EXPECT_EQ(text.find("13579"), std::string::npos) << text;
        EXPECT_EQ(text.find(std::to_string(Backend::OnboardingArea::VerificationCode)), std::string::npos) << text;
    }
}

// The show's rating (RATE THE SHOW, the back end's "crm-rate-show", opened here through the pop-ups' service,
// as no round of this fixture has a live host to rate) over the guided round while the guide's hand points
// at Play: the hand waits under the pop-up, none shows over it, and it comes back once the pop-up is closed.
TEST_F(GuidedRoundLoopbackTest, TheGuidesHandWaitsUnderTheShowsRating) {
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby) && Guide() && Guide()->IsActiveNow(); }))
        << Tail();
    backend.Room().ScheduleRound(InSeconds(40));
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] { return Guide()->CurrentStep() >= 2; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(HintSeconds + 2.2));
    ASSERT_THAT(HandTarget(), ::testing::EndsWith("/BTN_Play"));
    const auto handsShown = [] {
        int shown = 0;
        for (const Framework::PointingHandView* hand : Engine::World::Current()->FindObjectsOfType<Framework::PointingHandView>()) {
            shown += hand->Object().ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    ASSERT_EQ(handsShown(), 1);

    Api::CRMPopup rating;
    const Api::CRMPopupsResponse crm = backend.Area<Backend::CrmArea>().Data();
    for (const Api::CRMPopup& popup : crm.popups()) {
        if (popup.popup_id() == "crm-rate-show") {
            rating = popup;
        }
    }
    ASSERT_EQ(rating.popup_id(), "crm-rate-show");
    const auto popUps = Session<Application::IEconomyPopUps>();
    ASSERT_NE(popUps, nullptr);
    purchases.Add(popUps->ShowCrmPopUp(rating, [] {}, [] {}, [] {}).Subscribe([](const Rx::Unit&) {}));
    ASSERT_TRUE(client.RunUntil([&] { return !client.OpenPopUps().empty(); })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(HintSeconds + 1));
    EXPECT_EQ(handsShown(), 0) << "the guide's hand over RATE THE SHOW";
    client.Shoot("guided-hand-under-rate-the-show", "onboarding");

    for (Framework::GenericPopUpView* popUp : client.OpenPopUps()) {
        popUp->Close();
    }
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUps().empty(); })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(HintSeconds + 1));
    EXPECT_EQ(handsShown(), 1) << "the hand back on Play once the rating closed";
}

}  // namespace
}  // namespace Tovak::RoundLoopback
