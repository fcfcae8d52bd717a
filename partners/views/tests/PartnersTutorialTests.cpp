// The hub's tutorial over its first partnership, and the hint bubble it speaks through.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "partners/views/PartnersKit.h"
#include "partners/views/hub/PartnersTutorialViewController.h"
#include "partners/views/invites/PartnerInvitesPopup.h"
#include "partners/views/invites/PartnershipEntry.h"
#include "partners/views/popups/PartnersBubble.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "partners/views/wheel/IPartnersMiniGame.h"
#include "platform/rx/Subject.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"

namespace Tovak::Application::Views {
namespace {

using namespace Testing;

Core::TimeSpan Seconds(double seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

// A wheel screen as the tutorial sees it: its wheel, track and three buttons, stopped when the test says.
struct FakeMiniGame final : IPartnersMiniGame {
    // Members are initialised in the order declared here, and each child is created from its
    // parent's reference, so `root` must stay ahead of `wheel` and `progress`, and `wheel` ahead
    // of its two buttons.
    Engine::SceneObject& root;
    Engine::SceneObject& wheel;
    Engine::SceneObject& progress;
    Engine::Button& spin;
    Engine::Button& multiplier;
    Engine::Button& close;
    Core::Event<> stopped;

    static Engine::Button& AddButton(Engine::SceneObject& parent, std::string name) {
        return parent.CreateChild<Engine::RectTransform>(std::move(name))
            .Object()
            .AddComponent<Engine::Button>();
    }
    // Spin and multiplier hang under the wheel and move with it when the tutorial lifts it. The
    // close button hangs under the root, so it has to be lifted on its own.
    explicit FakeMiniGame(Engine::SceneObject& canvas)
        : root(canvas.CreateChild<Engine::RectTransform>("FakeWheelScreen").Object()),
          wheel(root.CreateChild<Engine::RectTransform>("Wheel").Object()),
          progress(root.CreateChild<Engine::RectTransform>("Progress").Object()),
          spin(AddButton(wheel, "BTN_Spin")),
          multiplier(AddButton(wheel, "BTN_Bet")),
          close(AddButton(root, "BTN_Close")) {}

    // Ends at once without a result: the tests play the game by raising `stopped` and the buttons'
    // clicks themselves.
    Tasks::Task<std::optional<PartnersGameResult>> PlayGame(int) override { co_return std::nullopt; }
    Core::Event<>& OnWheelStopped() override { return stopped; }
    Engine::Button* SpinButton() override { return &spin; }
    Engine::Button* MultiplierButton() override { return &multiplier; }
    Engine::SceneObject* WheelView() override { return &wheel; }
    Engine::SceneObject* ProgressView() override { return &progress; }
    Engine::Button* CloseButton() override { return &close; }
    Engine::SceneObject& RootObject() override { return root; }
};

// A hub on the tutorial's branch: four empty slots and one invite to accept.
struct TutorialFixture : HubFixture {
    std::shared_ptr<Api::PartnershipInvitesResponse> invites =
        std::make_shared<Api::PartnershipInvitesResponse>();

    // All of this is set before OpenHub is called, because the hub picks its branch while opening.
    TutorialFixture() {
        partners->showTutorial = true;
        for (int position = 0; position < 4; ++position) {
            AddCollab(Event(), position, "", 0, 0, {2500, 5000});
        }
        // One request is enough to give the invites pop-up a first entry, whose accept button the
        // hand points at in step 2.
        Api::BasePlayerInfo& player = *invites->add_partnership_requests();
        player.set_player_id("tutorial-partner");
        player.set_display_name("Kim");
        partners->invitesPage = invites;
        partners->suggestionsPage = std::make_shared<Api::PartnersSuggestionsResponse>();
    }
    Engine::SceneObject& Slot(PartnersScreen& hub) { return hub._hubs[0]->Object(); }
    // Gives an empty string both when the bubble is hidden and when its content is not text, so a
    // match with a hint text also proves that the bubble is showing.
    std::string Hint(const PartnersTutorialViewController& tutorial) {
        auto* text = dynamic_cast<PartnersBubbleTextContent*>(tutorial._hintBubble->_content.Get());
        return text != nullptr && tutorial._hintBubble->IsShown() ? text->_label->Text() : "";
    }
};

// Lifting is a change of parent to the tutorial's own layer, so the parent is all that is
// compared. Where the object stands is checked separately.
bool Lifted(const PartnersTutorialViewController& tutorial, const Engine::SceneObject& object) {
    return object.Parent() == tutorial._parent.Get();
}

// Whether two objects' rects share any of the screen.
bool Overlap(const Engine::SceneObject& a, const Engine::SceneObject& b) {
    // Corners 0 and 2 are the lower left and the upper right. The comparisons are strict, so rects
    // that merely touch do not overlap: x from 0 to 10 is clear of 10 to 20, but not of 9 to 20
    // when the heights cross too.
    const auto one = a.TransformAs<Engine::RectTransform>().WorldCorners();
    const auto two = b.TransformAs<Engine::RectTransform>().WorldCorners();
    return one[0].x < two[2].x && two[0].x < one[2].x && one[0].y < two[2].y && two[0].y < one[2].y;
}

// Each step waits for one event: the invite click leads to 2, the accept to 3, SetMinigame to 4,
// the first stop to 5, the bet change to 6, the second stop to 7, the close to 8, and continue
// ends it. The order of the raises below is therefore part of the test.
TEST(PartnersTutorialTest, TheTutorialWalksItsEightStepsAndEndsWithTheRealEvent) {
    TutorialFixture f;
    PartnersScreen& hub = f.OpenHub();
    PartnersTutorialViewController& tutorial = *hub._tutorialController;
    Engine::SceneObject& slot = f.Slot(hub);
    // Taken from the neighbour, because slot 0 is already lifted by the time the hub has opened
    // and no longer has its own parent.
    Engine::SceneObject* slotParent = hub._hubs[1]->Object().Parent();
    ASSERT_EQ(hub.OpeningBranch(), PartnersScreen::Branch::Tutorial);
    EXPECT_EQ(tutorial.Step(), 1);
    EXPECT_TRUE(Lifted(tutorial, slot));
    EXPECT_FLOAT_EQ(slot.Transform().Position().y, hub._hubs[1]->Object().Transform().Position().y)
        << "lifted where it stood, beside its neighbour";
    EXPECT_TRUE(tutorial._shroud->ActiveSelf());
    EXPECT_EQ(f.Hint(tutorial), tutorial._hintTexts[0]);
    f.Shoot("partners-tutorial-slot");

    // Step 2: the invites pop-up lifted; the hand comes to the first accept button 0.4 s later.
    hub._hubs[0]->_inviteBtn->OnClick().Raise();
    f.driver.StepFrames(3);
    EXPECT_EQ(tutorial.Step(), 2);
    ASSERT_NE(hub.InvitesPopUp(), nullptr);
    EXPECT_TRUE(Lifted(tutorial, hub.InvitesPopUp()->Object()));
    EXPECT_EQ(slot.Parent(), slotParent) << "the slot went back";
    // The parent alone would not show that the row kept its order, so the slot must also come
    // directly before its neighbour again.
    EXPECT_EQ(slot.SiblingIndex() + 1, hub._hubs[1]->Object().SiblingIndex())
        << "in its place, under the pop-up opened over it";
    EXPECT_FALSE(tutorial._hand->ActiveSelf());
    // 0.3 s falls short of the hand's delay of 0.4 s; the 0.2 s that follow make it 0.5 s and pass
    // it. Both checks keep clear of the limit, so a few frames more or less do not matter.
    f.driver.RunFor(Seconds(0.3));
    EXPECT_FALSE(tutorial._hand->ActiveSelf());
    f.driver.RunFor(Seconds(0.2));
    ASSERT_TRUE(tutorial._hand->ActiveSelf());
    PartnershipEntry* first = hub.InvitesPopUp()->GetFirstEntry();
    ASSERT_NE(first, nullptr);
    // The middle is half the sum of the bottom and top edges: a button from 100 to 140 puts the
    // hand at 120.
    const auto corners = first->_acceptButton->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    EXPECT_FLOAT_EQ(tutorial._hand->Transform().Position().y, (corners[0].y + corners[2].y) / 2)
        << "on the accept button's middle";
    Engine::SceneObject& invitesPanel = *hub.InvitesPopUp()->Object().Find("Panel");
    EXPECT_FALSE(Overlap(hub.InvitesPopUp()->_closeButton->Object(), hub._closeButton->Object()))
        << "the pop-up's close clear of the hub's";
    EXPECT_FALSE(Overlap(tutorial._hintBubble->_content->Object(), invitesPanel)) << "the hint below the rim";
    f.Shoot("partners-tutorial-invites");

    // Step 3: accepted; the slot lifted again.
    f.partners->PlayerAccepted().Raise("tutorial-partner");
    f.driver.StepFrames(2);
    EXPECT_EQ(tutorial.Step(), 3);
    EXPECT_TRUE(Lifted(tutorial, slot));
    EXPECT_EQ(f.Hint(tutorial), tutorial._hintTexts[2]);

    // Steps 4 to 7 on the wheel screen.
    FakeMiniGame wheel(f.canvas);
    // Handing over the wheel screen starts step 4 at once, with no frame in between. The spin is
    // the one move open to the player, so the bet button is locked.
    tutorial.SetMinigame(wheel);
    EXPECT_EQ(tutorial.Step(), 4);
    EXPECT_TRUE(Lifted(tutorial, wheel.wheel));
    EXPECT_FALSE(wheel.multiplier.IsInteractable());
    EXPECT_TRUE(tutorial._hand->ActiveSelf());
    wheel.spin.OnClick().Raise();
    EXPECT_FALSE(tutorial._hand->ActiveSelf()) << "the spin hides the hand";
    // The step moves on when the wheel stops, not when spin is clicked. The two buttons then swap:
    // the bet is open and the spin locked until the bet has been changed.
    wheel.stopped.Raise();
    EXPECT_EQ(tutorial.Step(), 5);
    EXPECT_TRUE(wheel.multiplier.IsInteractable());
    EXPECT_FALSE(wheel.spin.IsInteractable());
    wheel.multiplier.OnClick().Raise();
    EXPECT_EQ(tutorial.Step(), 6);
    EXPECT_FALSE(wheel.multiplier.IsInteractable());
    EXPECT_TRUE(wheel.spin.IsInteractable());
    // Raising the click directly goes past the button's locked state, so this shows that the
    // handler itself no longer advances the step.
    wheel.multiplier.OnClick().Raise();
    EXPECT_EQ(tutorial.Step(), 6) << "a later bet change is the player's own";
    wheel.stopped.Raise();
    EXPECT_EQ(tutorial.Step(), 7);
    // The wheel goes home before the next pieces are judged: step 7 lifts the progress and the
    // close button in its place.
    EXPECT_EQ(wheel.wheel.Parent(), &wheel.root);
    EXPECT_TRUE(Lifted(tutorial, wheel.progress));
    EXPECT_TRUE(Lifted(tutorial, wheel.close.Object()));
    EXPECT_FALSE(wheel.spin.IsInteractable()) << "no third spin";
    EXPECT_FALSE(wheel.multiplier.IsInteractable());

    // Step 8: closed; continue ends it.
    wheel.close.OnClick().Raise();
    EXPECT_EQ(tutorial.Step(), 8);
    EXPECT_EQ(wheel.progress.Parent(), &wheel.root);
    EXPECT_EQ(wheel.close.Object().Parent(), &wheel.root);
    EXPECT_TRUE(tutorial._continueBtn->Object().ActiveSelf());
    // Step 1 uses text 0 and step 3 text 2, but step 8 uses text 6, so the index is not simply the
    // step less one.
    EXPECT_EQ(f.Hint(tutorial), tutorial._hintTexts[6]);
    f.Shoot("partners-tutorial-done");

    int finished = 0;
    // Connected just before the click, so the count covers what continue does and nothing earlier.
    const Core::EventConnection end = tutorial.OnTutorialFinish().Connect([&finished] { ++finished; });
    tutorial._continueBtn->OnClick().Raise();
    f.driver.StepFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.partners->tutorialShownCalls, 1);
    EXPECT_EQ(slot.Parent(), slotParent);
    EXPECT_FALSE(tutorial.Object().ActiveSelf());
    // The tutorial is already inactive, yet a raised click can still reach a handler; the count
    // must stay at one.
    tutorial._continueBtn->OnClick().Raise();
    EXPECT_EQ(f.partners->tutorialShownCalls, 1) << "ended once";
}

// Skipping at the first step, at the second (before the hand reaches the accept button) and on the wheel
// screen puts the slot back, destroys what the tutorial opened, accepts nobody and marks the tutorial shown.
// The pointer stands under what it points at, the empty slot and the partnership with its texts alike.
TEST(PartnersTutorialTest, ThePointerStandsUnderItsTargetAndHidesNoneOfIt) {
    TutorialFixture f;
    PartnersScreen& hub = f.OpenHub();
    PartnersTutorialViewController& tutorial = *hub._tutorialController;
    // Heights are enough here: the test is about how far under its target the pointer stands, not
    // about its place from side to side.
    const auto bottomAndTop = [](const Engine::SceneObject& object) {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return std::pair{corners[0].y, corners[2].y};
    };
    // An ASSERT inside a lambda leaves the lambda and not the test, so the step name in each
    // message tells which call failed.
    const auto check = [&](const char* step) {
        ASSERT_TRUE(tutorial._hand->ActiveSelf()) << step;
        const auto [slotBottom, slotTop] = bottomAndTop(f.Slot(hub));
        const auto [discBottom, discTop] = bottomAndTop(*tutorial._hand->Find("IMG_Hand"));
        // The disc's top must lie at or below the slot's bottom edge, but less than a fifth of the
        // slot's height away. For a slot from 300 to 500 that allows anything above 260 up to 300.
        EXPECT_LE(discTop, slotBottom) << step;
        EXPECT_GT(discTop, slotBottom - (slotTop - slotBottom) * 0.2f) << step << ": close under it";
    };
    check("the empty slot");
    hub._hubs[0]->_inviteBtn->OnClick().Raise();
    // Longer than the hand's 0.4 s delay, so the hand has already gone to the accept button and
    // must come back to the slot for the second check.
    f.driver.RunFor(Seconds(0.5));
    f.partners->PlayerAccepted().Raise("tutorial-partner");
    f.driver.StepFrames(2);
    // Fatal on purpose: the check that follows measures against the slot as step 3 leaves it.
    ASSERT_EQ(tutorial.Step(), 3);
    check("the partnership");
    f.Shoot("partners-tutorial-partnership");
}

TEST(PartnersTutorialTest, ASkipAtAnyStepPutsEverythingBackAndMarksTheTutorialShown) {
    enum class At { SlotStep, InvitesStep, Wheel };
    for (const At at : {At::SlotStep, At::InvitesStep, At::Wheel}) {
        const std::string where = at == At::SlotStep ? "step 1" : at == At::InvitesStep ? "step 2" : "wheel";
        // A new fixture each time round, since a skip ends the tutorial and counts as shown; the
        // expected count of 1 holds per case.
        TutorialFixture f;
        PartnersScreen& hub = f.OpenHub();
        PartnersTutorialViewController& tutorial = *hub._tutorialController;
        Engine::SceneObject* slotParent = hub._hubs[1]->Object().Parent();
        std::optional<FakeMiniGame> wheel;
        // A Ref turns false once its object is destroyed, so it can be asked after the skip, when
        // a plain pointer would dangle.
        Engine::Ref<Engine::SceneObject> opened;
        // The wheel case passes through the invites step as well, because the accept that leads to
        // the wheel follows from there.
        if (at != At::SlotStep) {
            hub._hubs[0]->_inviteBtn->OnClick().Raise();
            f.driver.StepFrames(2);
            opened = &hub.InvitesPopUp()->Object();
        }
        if (at == At::Wheel) {
            f.partners->PlayerAccepted().Raise("tutorial-partner");
            wheel.emplace(f.canvas);
            tutorial.SetMinigame(*wheel);
            // From here the wheel screen is the object to watch in place of the invites pop-up.
            opened = &wheel->root;
        }
        // 0.2 s is short of the hand's 0.4 s, so at the invites step the skip comes while the hand
        // is still on its way. The 0.5 s after it bring the total to 0.7 s, past the moment when a
        // hand that had not been cancelled would appear.
        f.driver.RunFor(Seconds(0.2));
        tutorial._skipBtn->OnClick().Raise();
        f.driver.RunFor(Seconds(0.5));
        EXPECT_EQ(f.partners->tutorialShownCalls, 1) << where;
        EXPECT_EQ(f.Slot(hub).Parent(), slotParent) << where;
        EXPECT_FALSE(tutorial.Object().ActiveSelf()) << where;
        EXPECT_FALSE(tutorial._hand->ActiveSelf()) << where << ": the hand does not come back";
        EXPECT_TRUE(f.partners->accepted.empty()) << where;
        if (at == At::InvitesStep) {
            EXPECT_FALSE(opened) << "the invites pop-up is destroyed";
        }
        if (at == At::Wheel) {
            EXPECT_FALSE(opened) << "the wheel screen is destroyed";
            // The fake's references point at objects that are now destroyed, so it is dropped
            // here.
            wheel.reset();
        }
    }

    // The same four empty slots, but `showTutorial` is left alone: step 0 means that the tutorial
    // has not started.
    HubFixture plain;
    for (int position = 0; position < 4; ++position) {
        AddCollab(plain.Event(), position, "", 0, 0, {2500});
    }
    PartnersScreen& hub = plain.OpenHub();
    EXPECT_EQ(hub._tutorialController->Step(), 0);
    EXPECT_FALSE(hub._tutorialController->Object().ActiveInHierarchy()) << "off without the tutorial";
}

// After the tutorial the hub shows the player's real event: the tutorial's partner and grand prize go at
// once, and the event is asked of the server again, so that what shows is the real state as it is now.
TEST(PartnersTutorialTest, AfterTheTutorialTheHubShowsTheRealEventAsTheServerHasIt) {
    TutorialFixture f;
    // A prize of another item and amount than the real one, 120 against 5000, so the payout text
    // tells which event the hub is showing.
    Api::RewardItem& tutorialPrize = *f.Event().add_main_payout();
    tutorialPrize.set_item_id(Api::ItemId::BingoCredits);
    tutorialPrize.set_amount(120);
    // The answer is held back until the test sends it, which separates what the hub shows at once
    // from what it shows after the reply.
    Rx::Subject<Rx::Unit> loaded;
    f.partners->eventData = loaded;
    PartnersScreen& hub = f.OpenHub();
    PartnersTutorialViewController& tutorial = *hub._tutorialController;
    EXPECT_EQ(hub._mainPayoutText->Text(), PartnersKit::PayoutText(f.Event().main_payout()));
    hub._hubs[0]->_inviteBtn->OnClick().Raise();
    f.driver.StepFrames(2);
    // The partner is written into the event before the accept is raised, so it is there when the
    // hub fills the slot.
    Api::BasePlayerInfo& practice = *f.Event().mutable_collabs(0)->mutable_base_partner_info();
    practice.set_player_id("tutorial");
    practice.set_display_name("Partner");
    f.partners->PlayerAccepted().Raise("tutorial");
    f.driver.StepFrames(2);
    // Without this the later check that the partner is gone could pass on a slot that was never
    // filled.
    ASSERT_TRUE(hub._hubs[0]->_partnerView->ActiveSelf());

    // The decorator's switch: from the skip on, the view model answers with the real event.
    auto real = std::make_shared<Api::PartnersEventResponse>();
    for (int position = 0; position < 4; ++position) {
        AddCollab(*real, position, "", 0, 0, {2500});
    }
    Api::RewardItem& realPrize = *real->add_main_payout();
    realPrize.set_item_id(Api::ItemId::Coins);
    realPrize.set_amount(5000);
    // Swapped before the click, because the hub turns to the active event as the tutorial ends. No
    // answer has been sent by the checks below, so what they see comes from this object.
    f.partners->activeEvent = real;
    tutorial._skipBtn->OnClick().Raise();
    f.driver.StepFrames(2);
    EXPECT_FALSE(hub._hubs[0]->_partnerView->ActiveSelf()) << "the practice partner is gone";
    EXPECT_EQ(hub._mainPayoutText->Text(), PartnersKit::PayoutText(real->main_payout()));
    // Counted since the fixture was made, so opening the hub on the tutorial asked for nothing and
    // ending it asked once.
    EXPECT_EQ(f.partners->eventDataRequests, 1);

    // The server's answer: a friend accepted the player's invite meanwhile, and the balance is the real one.
    auto answered = std::make_shared<Api::PartnersEventResponse>(*real);
    Api::BasePlayerInfo& friendInfo = *answered->mutable_collabs(2)->mutable_base_partner_info();
    friendInfo.set_player_id("friend");
    friendInfo.set_display_name("Robin");
    // The answer carries a bare Unit and no data, so the new event and balance must be in place
    // before OnNext; the hub reads them from the view model when it arrives.
    f.partners->activeEvent = answered;
    f.partners->tokens.SetValue(40);
    loaded.OnNext(Rx::Unit());
    loaded.OnCompleted();
    f.driver.StepFrames(2);
    EXPECT_TRUE(hub._hubs[2]->_partnerView->ActiveSelf());
    EXPECT_FALSE(hub._hubs[0]->_partnerView->ActiveSelf());
    EXPECT_EQ(hub._tokensAmount->Text(), "40");
    f.Shoot("partners-hub-after-the-tutorial");
}

// A bubble shown while shown keeps its first timer; a cancelled show stays up until Hide; the text content
// takes only text.
TEST(PartnersTutorialTest, TheBubbleKeepsItsFirstShowAndACancelledShowStaysUp) {
    HubFixture f;
    Engine::SceneObject& object = f.canvas.CreateChild<Engine::RectTransform>("Bubble").Object();
    // The content sits on a child of its own: showing and hiding switch this body, so its active
    // flag is checked beside IsShown.
    Engine::SceneObject& body = object.CreateChild<Engine::RectTransform>("Body").Object();
    auto& text = body.AddComponent<PartnersBubbleTextContent>();
    text._label = &body.AddComponent<Engine::Label>();
    auto& bubble = object.AddComponent<PartnersBubble>();
    bubble._content = &text;
    // std::any keeps the exact type it is given, and a bare literal would be stored as a const
    // char*, hence the explicit string.
    bubble.SetData(std::any(std::string("Spin!")));
    EXPECT_EQ(text._label->Text(), "Spin!");
    EXPECT_THROW(bubble.SetData(std::any(3)), std::invalid_argument);

    // The first show would end at 2 s. The second comes at 1 s and asks for 5 s, which would last
    // until 6 s; at 2.2 s the bubble is already gone, so the second did not replace or extend the
    // first.
    bubble.Show(2, {}).Forget();
    f.driver.RunFor(Seconds(1));
    bubble.Show(5, {}).Forget();
    f.driver.RunFor(Seconds(1.2));
    EXPECT_FALSE(bubble.IsShown()) << "the first timer ended it";
    EXPECT_FALSE(body.ActiveSelf());

    Tasks::CancellationTokenSource cancel;
    // Cancelled at once, well before its 2 s are over. The 3 s run afterwards go past that end, so
    // a timer still alive would have hidden the bubble.
    bubble.Show(2, cancel.Token()).Forget();
    EXPECT_TRUE(body.ActiveSelf());
    cancel.Cancel();
    f.driver.RunFor(Seconds(3));
    EXPECT_TRUE(bubble.IsShown()) << "a cancelled show stays up";
    bubble.Hide();
    EXPECT_FALSE(bubble.IsShown());
    EXPECT_FALSE(body.ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Views
