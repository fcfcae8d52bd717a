// The tutorial decorator over a scripted partners model.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "partners/PartnersTutorialService.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"

namespace Tovak::Application {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts each test in tutorial mode over a fake model whose values differ from the tutorial's own,
// so an expectation tells which of the two answered: 44 tokens can come only from the fake, 1000
// only from the decorator. Keep the two sets apart when changing either.
class PartnersTutorialServiceTest : public ::testing::Test {
protected:
    PartnersTutorialServiceTest() {
        // The constructor body runs after the member initialisers, so the decorator already exists
        // when these values are written. What it later reports of them cannot have been copied in
        // its constructor.
        wrapped->showTutorial = true;
        wrapped->activeEvent = std::make_shared<Api::PartnersEventResponse>();
        wrapped->activeEvent->set_event_id("real");
        wrapped->possibleWins = {7, 8};
        wrapped->bets = {2};
        wrapped->tokensForBet = 3;
        wrapped->tokens.SetValue(44);
        wrapped->playResult = PartnersGameResult{1, 8};
    }

    Core::TestDriver driver;
    // Declared before the decorator because that initialiser reads this pointer. Members are
    // destroyed in reverse order, so the decorator goes before the model, and the driver, declared
    // first, outlives both.
    std::shared_ptr<FakePartnersViewModel> wrapped = std::make_shared<FakePartnersViewModel>();
    std::unique_ptr<PartnersTutorialService> tutorial = std::make_unique<PartnersTutorialService>(wrapped);
};

// Plays twice in tutorial mode and checks both sides: the decorator's balance and its first collab
// change, while the fake records no play and keeps its 44 tokens. The result names index 10 of the
// wins counted from zero, which holds 300.
TEST_F(PartnersTutorialServiceTest, TutorialPlaysSpendTheDecoratorsOwnTokensOnFieldTen) {
    std::vector<int> updates;
    const Core::EventConnection watched = tutorial->CollabUpdated().Connect(
        [&updates](const Api::PartnersCollab& collab) { updates.push_back(collab.collected_points()); });
    EXPECT_EQ(tutorial->Tokens().Value(), 1000);
    EXPECT_THAT(tutorial->Bets(), ElementsAre(1, 5));
    EXPECT_THAT(tutorial->PossibleWins(), ElementsAre(1000, 15, 10, 3, 10, 5, 10, 4, 50, 2, 300, 4));
    EXPECT_EQ(tutorial->TokensForBet(), 20);
    // A play costs TokensForBet times the bet, 20 * 5 = 100, so 1000 falls to 900 and then 800. It
    // earns the win times the bet, 300 * 5 = 1500 points.
    for (int expectedTokens : {900, 800}) {
        Tasks::Task<std::optional<PartnersGameResult>> play = tutorial->PlayGame("any", "any", 5);
        // The task must be finished as soon as it is returned, since the test reads its result
        // without running the driver.
        ASSERT_TRUE(play.IsCompleted());
        EXPECT_EQ(play.Result(), (PartnersGameResult{10, 300}));
        EXPECT_EQ(tutorial->Tokens().Value(), expectedTokens);
    }
    // Each update carries the collab's running total, not the gain of one play, hence 1500 and
    // then 3000.
    EXPECT_THAT(updates, ElementsAre(1500, 3000));
    EXPECT_EQ(tutorial->ActiveEvent()->collabs(0).collected_points(), 3000);
    EXPECT_THAT(wrapped->plays, IsEmpty()) << "nothing reaches the real model";
    EXPECT_EQ(wrapped->tokens.Value(), 44);
}

// Checks the shape of the event the decorator makes up for itself, then plays once to show that
// the event handed out earlier is the live one.
TEST_F(PartnersTutorialServiceTest, TheTutorialEventHoldsFourEmptyCollabsOnTheTutorialTrack) {
    const IPartnersViewModel::Event event = tutorial->ActiveEvent();
    // A fatal check, because the lines after it dereference the event.
    ASSERT_NE(event, nullptr);
    // Pins the length alone, so the test does not depend on the id's text.
    EXPECT_EQ(event->event_id().size(), 36u);
    ASSERT_EQ(event->collabs_size(), 4);
    for (const Api::PartnersCollab& collab : event->collabs()) {
        std::vector<int> required;
        for (const Api::PartnersMilestone& milestone : collab.milestones()) {
            required.push_back(milestone.required_points());
            EXPECT_TRUE(milestone.reward_id().empty());
        }
        EXPECT_THAT(required, ElementsAre(2500, 5000, 7500, 15000, 25000));
        EXPECT_FALSE(collab.has_base_partner_info());
    }
    EXPECT_EQ(event->main_payout_size(), 3);
    EXPECT_EQ(event->collabs(0).milestones(4).payout_size(), 3);
    // Empty ids are accepted and the points still go to collab 0. The earlier event pointer sees
    // them, so a play changes that same object: 300 * 1 = 300, short of the first milestone at
    // 2500.
    Tasks::Task<std::optional<PartnersGameResult>> play = tutorial->PlayGame("", "", 1);
    EXPECT_EQ(event->collabs(0).collected_points(), 300) << "below the first milestone";
}

// Follows the tutorial's invite path: one made-up request, no suggestions, then accepts that put
// the tutorial partner into collab 0. The fake must record neither an accept nor a page request.
TEST_F(PartnersTutorialServiceTest, TutorialInvitesHoldTheTutorialPartnerWhoJoinsCollabZero) {
    Tasks::Task<IPartnersViewModel::InvitesPage> invites = tutorial->GetPartnershipInvites("", {});
    ASSERT_TRUE(invites.IsCompleted());
    ASSERT_EQ(invites.Result()->partnership_requests_size(), 1);
    EXPECT_EQ(invites.Result()->partnership_requests(0).player_id(), "tutorial");
    EXPECT_TRUE(invites.Result()->last_evaluated_key().empty());
    const std::string& picture = invites.Result()->partnership_requests(0).profile_picture();
    EXPECT_TRUE(picture >= "profile://1" && picture <= "profile://8") << picture;
    Tasks::Task<IPartnersViewModel::SuggestionsPage> suggestions = tutorial->GetPartnersSuggestions("", {});
    ASSERT_TRUE(suggestions.IsCompleted());
    EXPECT_EQ(suggestions.Result()->suggested_friends_size(), 0);

    std::vector<std::string> accepted;
    const Core::EventConnection watched =
        tutorial->PlayerAccepted().Connect([&accepted](const std::string& id) { accepted.push_back(id); });
    // The ids passed in come back unchanged through PlayerAccepted, yet the partner stored in
    // collab 0 is the tutorial one whichever id was accepted.
    for (const char* id : {"x", "y"}) {
        Tasks::Task<bool> accept = tutorial->AcceptPartnerInvite(id, true, {});
        ASSERT_TRUE(accept.IsCompleted());
        EXPECT_TRUE(accept.Result());
    }
    EXPECT_THAT(accepted, ElementsAre("x", "y"));
    const Api::PartnersCollab& collab = tutorial->ActiveEvent()->collabs(0);
    EXPECT_EQ(collab.collab_id(), "tutorial");
    EXPECT_EQ(collab.base_partner_info().player_id(), "tutorial");
    EXPECT_THAT(wrapped->accepted, IsEmpty());
    EXPECT_THAT(wrapped->invitePageKeys, IsEmpty());
}

// Connects to the decorator's events while the tutorial still runs, ends the tutorial, and then
// expects values, calls and events to be those of the wrapped model. Handlers connected early must
// keep working across the switch without connecting again.
TEST_F(PartnersTutorialServiceTest, AfterTheOnboardingEveryMemberIsTheWrappedModels) {
    std::vector<std::string> events;
    const Core::EventConnection accepted = tutorial->PlayerAccepted().Connect(
        [&events](const std::string& id) { events.push_back("accepted " + id); });
    const Core::EventConnection denied = tutorial->PlayerDenied().Connect(
        [&events](const std::string& id) { events.push_back("denied " + id); });
    const Core::EventConnection loaded =
        tutorial->PartnersDataLoaded().Connect([&events] { events.push_back("loaded"); });
    const Core::EventConnection rewarded = tutorial->RewardCollected().Connect(
        [&events](bool last) { events.push_back(last ? "last" : "reward"); });
    // Called before SetTutorialShown on purpose: it shows that a decline reaches the wrapped model
    // even in tutorial mode, unlike an accept.
    tutorial->DeclinePartnerInvite("d", true);
    EXPECT_THAT(wrapped->declined, ElementsAre("d")) << "a decline is always real";

    // The switch point. The call is passed on to the wrapped model once, and from here
    // ShowTutorial is false.
    tutorial->SetTutorialShown();
    EXPECT_EQ(wrapped->tutorialShownCalls, 1);
    EXPECT_FALSE(tutorial->ShowTutorial());
    // Compares pointers, so the decorator has to hand out the wrapped model's own event and not an
    // equal copy.
    EXPECT_EQ(tutorial->ActiveEvent(), wrapped->activeEvent);
    EXPECT_EQ(tutorial->Tokens().Value(), 44);
    EXPECT_THAT(tutorial->Bets(), ElementsAre(2));
    EXPECT_THAT(tutorial->PossibleWins(), ElementsAre(7, 8));
    EXPECT_EQ(tutorial->TokensForBet(), 3);
    Tasks::Task<std::optional<PartnersGameResult>> play = tutorial->PlayGame("p", "c", 2);
    EXPECT_EQ(play.Result(), (PartnersGameResult{1, 8}));
    // A fatal check, because the next line indexes the first play.
    ASSERT_EQ(wrapped->plays.size(), 1u);
    EXPECT_EQ(wrapped->plays[0].betMult, 2);
    Tasks::Task<bool> accept = tutorial->AcceptPartnerInvite("a", true, {});
    EXPECT_THAT(wrapped->accepted, ElementsAre("a"));
    Tasks::Task<> pending = tutorial->ShowPendingRewards("c");
    EXPECT_THAT(wrapped->pendingRewardsShown, ElementsAre("c"));

    // Raised on the wrapped model, heard through the decorator. The exact list below also shows
    // that the earlier decline of d and accept of a added no event of their own.
    wrapped->PlayerAccepted().Raise("w");
    wrapped->PlayerDenied().Raise("v");
    wrapped->PartnersDataLoaded().Raise();
    wrapped->RewardCollected().Raise(true);
    EXPECT_THAT(events, ElementsAre("accepted w", "denied v", "loaded", "last"));
}

// Raises the same wrapped event before and after the decorator is destroyed; the count has to stop
// at 1.
TEST_F(PartnersTutorialServiceTest, TheForwardingEndsWithTheDecorator) {
    int raised = 0;
    const Core::EventConnection watched = tutorial->MainRewardCollected().Connect([&raised] { ++raised; });
    wrapped->MainRewardCollected().Raise();
    EXPECT_EQ(raised, 1);
    tutorial.reset();
    // The fake outlives the decorator here, so a handler left behind would be called on a
    // destroyed object by the next raise. Empty proves that none is left.
    EXPECT_TRUE(wrapped->MainRewardCollected().Empty());
    wrapped->MainRewardCollected().Raise();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Tovak::Application
