/*
 * Exercises four pieces of interface around a round: the slots pop-up, the chat pop-up, the
 * loading notice and the collection tutorial's hints. The pop-ups are opened through their
 * service, found by name after a few frames, driven through their widgets and followed until their
 * answer has arrived once. The loading notice reacts to the round's card list. The tutorial
 * listens to the fake collections service, whose call record shows what the view asked for and
 * when.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/views/RoundLoadingTemplate.h"
#include "bingo/views/RoundLoadingView.h"
#include "bingo/views/popups/ChatPopupView.h"
#include "bingo/views/popups/PlaySlotsPopup.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "bingo/views/tutorial/CollectionTutorialController.h"
#include "bingo/views/tutorial/CollectionTutorialTemplate.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

TEST(PlaySlotsPopup, PlayStartsTheSlotsThroughTheWaitingFlowsAndCloses) {
    Testing::BingoPopUpFixture s;
    Testing::RoundScreenShot shot(s.f);
    Testing::Answers answer;
    answer.Watch(s.service->ShowPlaySlotsPopup({}));
    s.Frames(3);
    auto* popUp = s.Find<PlaySlotsPopup>("PlaySlotsPopUp");
    ASSERT_NE(popUp, nullptr);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.5), 10);
    shot.Shoot("play-slots");
    popUp->_playButton->OnClick().Raise();
    EXPECT_EQ(*s.waitingFlows->calls, (std::vector<std::string>{"PlaySlot"}));
    // Closing has two stages: the pop-up stops counting as open at once, while the answer is
    // checked after the closing has run its course.
    EXPECT_FALSE(s.IsOpen("PlaySlotsPopUp"));
    s.FinishClosing();
    EXPECT_EQ(answer.count, 1);
}

TEST(ChatPopupView, ABlankLineSendsNothingAndAMessageGoesToTheRoomsChatThenCloses) {
    Testing::BingoPopUpFixture s;
    Testing::RoundScreenShot shot(s.f);
    Testing::Answers answer;
    answer.Watch(s.service->ShowChatPopup({}));
    s.Frames(3);
    auto* popUp = s.Find<ChatPopupView>("ChatPopUp");
    ASSERT_NE(popUp, nullptr);
    Engine::InputField& input = *popUp->inputField;
    // Raising the end-edit event by hand stands in for the player leaving the field. Spaces, tabs
    // and line breaks count as blank just like an empty text, and the pop-up stays open.
    for (const char* blank : {"", "   ", "\t\n"}) {
        input.SetTextWithoutNotify(blank);
        input.OnEndEdit().Raise(blank);
    }
    EXPECT_TRUE(s.chat->sent.empty());
    EXPECT_TRUE(s.IsOpen("ChatPopUp"));
    input.SetTextWithoutNotify("Good luck all!");
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.5), 10);
    shot.Shoot("chat");
    // An empty text takes the field's own.
    popUp->SendMessage("");
    EXPECT_EQ(s.chat->sent, (std::vector<std::string>{"Good luck all!"}));
    EXPECT_EQ(input.Text(), "");
    EXPECT_EQ(*s.waitingFlows->calls, (std::vector<std::string>{"ChatInteracted"}));
    EXPECT_FALSE(s.IsOpen("ChatPopUp"));
    s.FinishClosing();
    EXPECT_EQ(answer.count, 1);
}

TEST(RoundLoadingView, ShownFromTheStartUntilTheFirstCardList) {
    Testing::BingoPopUpFixture s;
    Engine::SceneObject& object = s.screen.cards->CreateChild("GRP_RoundLoading");
    RoundLoadingView& view = BuildRoundLoadingView(object);
    // Switched off before the injection, so that the first check below passes only if the view
    // itself turns it on.
    view._loading->SetActive(false);
    s.context->Container().InjectSceneObject(object);
    s.Frames(1);
    EXPECT_TRUE(view._loading->ActiveSelf());
    s.round->cards.Add(std::make_shared<FakeCardViewModel>());
    EXPECT_TRUE(view._loading->ActiveSelf());
    // An added card did not end the loading; clearing the list does, and the card added afterwards
    // does not bring the notice back.
    s.round->cards.Clear();
    EXPECT_FALSE(view._loading->ActiveSelf());
    s.round->cards.Add(std::make_shared<FakeCardViewModel>());
    EXPECT_FALSE(view._loading->ActiveSelf());
}

// The tutorial's hints over the round screen, raised by the fake collections service.
struct TutorialFixture {
    Testing::BingoPopUpFixture s;
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    CollectionTutorialController* view = nullptr;

    TutorialFixture() {
        Engine::RectTransform& rect = Framework::ViewKit::Inset(s.canvas, "GRP_CollectionTutorial", 0);
        view = &BuildCollectionTutorial(rect);
        view->Init(collections, s.round);
        s.Frames(1);
    }
    void AddCards(int own, int buddy) {
        for (int i = 0; i < own + buddy; ++i) {
            auto card = std::make_shared<FakeCardViewModel>();
            // Own cards come first: with one own and two buddy cards, index 0 is own and 1 and 2
            // are buddies.
            card->isBuddy = i >= own;
            s.round->cards.Add(card);
        }
    }
    std::vector<std::string>& Calls() const { return *collections->calls; }
};

struct CollectionTutorialTest : ::testing::Test, TutorialFixture {};

TEST_F(CollectionTutorialTest, StepOneShowsTheOneCardHintOnlyForExactlyOneOwnCard) {
    struct Case {
        int own;
        int buddy;
        bool oneCard;
    };
    for (const Case& c : {Case{1, 2, true}, Case{2, 0, false}, Case{0, 0, false}}) {
        // Each case needs its own screen, because cards and a shown hint would carry over to the
        // next.
        TutorialFixture t;
        t.AddCards(c.own, c.buddy);
        t.collections->tutorialStepTriggered.Raise(1);
        EXPECT_EQ(t.view->_step1OneCard->ActiveSelf(), c.oneCard) << c.own;
        EXPECT_EQ(t.view->_step1->ActiveSelf(), !c.oneCard) << c.own;
    }
}

TEST_F(CollectionTutorialTest, StepOneLocksSwipingForExactlyThreeSeconds) {
    AddCards(2, 0);
    collections->tutorialStepTriggered.Raise(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetSwipeLock(true)"}));
    s.f.driver.Step(TimeSpan::FromSeconds(2.99));
    EXPECT_TRUE(view->_step1->ActiveSelf());
    EXPECT_EQ(Calls().size(), 1u);
    // 2.99 + 0.02 = 3.01 s: the step that passes the three seconds unlocks the swiping and hides
    // the hint together.
    s.f.driver.Step(TimeSpan::FromSeconds(0.02));
    EXPECT_EQ(Calls().back(), "SetSwipeLock(false)");
    EXPECT_FALSE(view->_step1->ActiveSelf());
}

TEST_F(CollectionTutorialTest, StepTwoHidesAfterTwoSecondsAndAsksForStepThreeASecondLater) {
    // Step 7 has no hint here and leaves no call behind; the step 2 raised after it runs as usual.
    collections->tutorialStepTriggered.Raise(7);
    collections->tutorialStepTriggered.Raise(2);
    EXPECT_TRUE(view->_step2->ActiveSelf());
    s.f.driver.Step(TimeSpan::FromSeconds(2.01));
    EXPECT_FALSE(view->_step2->ActiveSelf());
    EXPECT_TRUE(Calls().empty());
    // This brings the clock to 3.01 s. The view just asks the service for step three; the hint
    // itself waits until the service raises that step.
    s.f.driver.Step(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"TryStartTutorial(3)"}));
    collections->tutorialStepTriggered.Raise(3);
    EXPECT_TRUE(view->_step3->ActiveSelf());
    s.f.driver.Step(TimeSpan::FromSeconds(2.99));
    EXPECT_TRUE(view->_step3->ActiveSelf());
    s.f.driver.Step(TimeSpan::FromSeconds(0.02));
    EXPECT_FALSE(view->_step3->ActiveSelf());
}

TEST_F(CollectionTutorialTest, TimersEndWithTheView) {
    collections->tutorialStepTriggered.Raise(2);
    Engine::SceneObject* object = &view->Object();
    object->Destroy();
    // The frame lets the destruction take effect. Four seconds then pass both of step two's
    // delays, and the trigger raised afterwards shows that the view no longer listens.
    s.Frames(1);
    s.f.driver.Step(TimeSpan::FromSeconds(4));
    EXPECT_TRUE(Calls().empty());
    collections->tutorialStepTriggered.Raise(1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CollectionTutorialTest, Screenshot) {
    Testing::RoundScreenShot shot(s.f);
    AddCards(2, 0);
    collections->tutorialStepTriggered.Raise(1);
    s.Frames(2);
    shot.Shoot("collection-tutorial");
}

}  // namespace
}  // namespace Tovak::BingoClient
