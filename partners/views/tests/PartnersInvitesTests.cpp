// The invites pop-up and its paged lists over a fake event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "partners/views/invites/APaginalListAdapter.h"
#include "partners/views/invites/PartnerInvitesPopup.h"
#include "partners/views/invites/PartnerInvitesTemplate.h"
#include "partners/views/invites/PartnershipEntry.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"

namespace Tovak::Application::Views {
namespace {

using namespace Testing;

// Checks the invites pop-up: how its two lists are filled, when they ask for another page, how
// rows leave and what the tutorial locks. The tests put players into responses that the fixture
// shares with the fake view model, then open the pop-up and step frames until its rows stand.
// Players have to be added before the pop-up opens, since its first pages are taken then. After
// that the page keys and the calls recorded by the fakes show what the lists asked for, and the
// counts show what they kept.
void AddPlayer(google::protobuf::RepeatedPtrField<Api::BasePlayerInfo>& players, std::string id,
               std::string name) {
    Api::BasePlayerInfo& player = *players.Add();
    player.set_player_id(std::move(id));
    player.set_display_name(std::move(name));
}

// Holds one page of requests and one of suggestions, both empty at first. The fake view model
// shares ownership of them, so a player added through these members is part of the page it serves.
struct InvitesFixture : HubFixture {
    std::shared_ptr<Api::PartnershipInvitesResponse> invites =
        std::make_shared<Api::PartnershipInvitesResponse>();
    std::shared_ptr<Api::PartnersSuggestionsResponse> suggestions =
        std::make_shared<Api::PartnersSuggestionsResponse>();

    InvitesFixture() {
        partners->invitesPage = invites;
        partners->suggestionsPage = suggestions;
    }
    // Fills before opening, as the pop-up needs its lists under way when it shows. The fill's
    // result is dropped, so the frames stepped afterwards are what lets it finish and lay out its
    // rows before a test looks at them.
    PartnerInvitesPopup& Open() {
        PartnerInvitesPopup& popUp = Make<PartnerInvitesPopup>(PartnerInvitesTemplate::Build());
        popUp.FillPopup({}).Forget();
        popUp.Open();
        driver.StepFrames(3);
        return popUp;
    }
};

TEST(PartnersInvitesTest, TheNextPageIsDueWhenFewerThanFourItemsRemainBeyondTheLastVisible) {
    // What remains is the count less the last visible index plus one. With index 6 of 10 three
    // items remain, below the threshold of 4; with index 5 exactly 4 remain, which is not yet
    // below it. Index -1 means nothing is visible.
    EXPECT_TRUE(Paging::ShouldFetch(10, 6, 4)) << "10 - 7 = 3";
    EXPECT_FALSE(Paging::ShouldFetch(10, 5, 4));
    EXPECT_TRUE(Paging::ShouldFetch(0, -1, 4)) << "an empty list asks for a page";
}

// Each row's captions stand clear of their buttons' edges, the longest ("Dismiss") too.
TEST(PartnersInvitesTest, EveryRowsCaptionsStandClearOfTheirButtonsEdges) {
    InvitesFixture f;
    AddPlayer(*f.invites->mutable_partnership_requests(), "p1", "Ann");
    AddPlayer(*f.suggestions->mutable_suggested_friends(), "s1", "Cy");
    f.Open();
    std::vector<std::string> captions;
    for (const PartnershipEntry* entry : f.world.FindObjectsOfType<PartnershipEntry>()) {
        for (const Engine::Label* label : {entry->_acceptLabel.Get(), entry->_denyLabel.Get()}) {
            ASSERT_NE(label, nullptr);
            // The label's parent is the button's face, so the text's real width is measured
            // against that and not against the label's own box. A margin of 16 on each side must
            // stay free.
            const float face = label->Object().Parent()->TransformAs<Engine::RectTransform>().Rect().width;
            EXPECT_LE(label->TextBounds().width, face - 2 * 16) << label->Text();
            captions.push_back(label->Text());
        }
    }
    // The order in which the rows are found is not part of the test, so the captions are sorted.
    // The full list also proves that both kinds of row were really checked, as the loop would pass
    // with no rows at all.
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(captions, (std::vector<std::string>{"Accept", "Deny", "Dismiss", "Invite"}));
}

TEST(PartnersInvitesTest, AFillListsBothSectionsOnceAndARefillListsNobodyTwice) {
    InvitesFixture f;
    AddPlayer(*f.invites->mutable_partnership_requests(), "p1", "Ann");
    AddPlayer(*f.invites->mutable_partnership_requests(), "p2", "<b>Bo</b>");
    AddPlayer(*f.suggestions->mutable_suggested_friends(), "s1", "Cy");
    AddPlayer(*f.suggestions->mutable_suggested_friends(), "s2", "Di");
    // Di is both suggested and already pending, so she stays in the list but counts as invited
    // from the start.
    f.suggestions->add_pending_player_ids("s2");
    PartnerInvitesPopup& popUp = f.Open();
    EXPECT_EQ(popUp._partnershipInvitesList->Count(), 2);
    EXPECT_EQ(popUp._partnersSuggestionsList->Count(), 2);
    EXPECT_EQ(popUp.EntriesLeft(), 4);
    EXPECT_TRUE(popUp._partnerRequestsParent->ActiveSelf());
    EXPECT_FALSE(popUp._emptyListView->ActiveSelf());
    EXPECT_TRUE(popUp._partnersSuggestionsList->WasInvited("s2"));
    PartnershipEntry* first = popUp.GetFirstEntry();
    std::cerr << "visible " << popUp._partnershipInvitesList->VisibleItemsCount() << " holders "
              << popUp._partnershipInvitesList->HoldersCount() << " init "
              << popUp._partnershipInvitesList->IsInitialized() << " vp "
              << popUp._partnershipInvitesList->ViewportSize() << "\n";
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_acceptLabel->Text(), "Accept");
    EXPECT_EQ(first->_denyLabel->Text(), "Deny");
    f.Shoot("partners-invites");

    // The friends pop-up closes and the lists fill again, from their first pages.
    popUp._inviteBtn->OnClick().Raise();
    f.driver.StepFrames(3);
    EXPECT_EQ(*f.friends->calls, std::vector<std::string>{"ShowFriendsPopUp(5, false, true)"});
    EXPECT_EQ(popUp._partnershipInvitesList->Count(), 2);
    EXPECT_EQ(popUp._partnersSuggestionsList->Count(), 2);
    // Two requests with an empty key mean that the refill began again at the first page. The
    // counts stay at 2 because the old rows were cleared and not added to.
    EXPECT_EQ(f.partners->invitePageKeys, (std::vector<std::string>{"", ""}));

    // Denying every request and dismissing every suggestion leaves the empty notice.
    for (const char* id : {"p1", "p2"}) {
        // The rows leave through the view model's events and not through a press, so the lists
        // must find the player by id. The suggestion list is told by a different event than the
        // request list.
        f.partners->PlayerDenied().Raise(id);
    }
    for (const char* id : {"s1", "s2"}) {
        f.partners->PlayerDismissed().Raise(id);
    }
    EXPECT_EQ(popUp._partnershipInvitesList->Count(), 0);
    EXPECT_TRUE(popUp._emptyListView->ActiveSelf());
}

TEST(PartnersInvitesTest, PagesFollowTheKeyAndAFailedPageEndsThePaging) {
    InvitesFixture f;
    for (int i = 0; i < 10; ++i) {
        AddPlayer(*f.invites->mutable_partnership_requests(), "p" + std::to_string(i),
                  "Player " + std::to_string(i));
    }
    // The key marks that another page follows; the list sends it back with its next request, which
    // is how the first and second requests are told apart.
    f.invites->set_last_evaluated_key("k1");
    PartnerInvitesPopup& popUp = f.Open();
    PartnershipInvitesListAdapter& list = *popUp._partnershipInvitesList;
    EXPECT_EQ(f.partners->invitePageKeys, std::vector<std::string>{""})
        << "rows enough beyond the visible ones";
    // Bringing the last row into view leaves 10 - 10 = 0 items beyond it, below the threshold, so
    // the next page is asked for and its ten rows are added to the first ten.
    list.ScrollTo(9, 1, 1);
    f.driver.StepFrames(2);
    EXPECT_EQ(f.partners->invitePageKeys, (std::vector<std::string>{"", "k1"}));
    EXPECT_EQ(list.Count(), 20);
    // A null page stands for a failed request. The scroll to row 19 makes a page due again, and
    // this time the answer ends the paging.
    f.partners->invitesPage = nullptr;
    list.ScrollTo(19, 1, 1);
    f.driver.StepFrames(3);
    EXPECT_TRUE(list.AllFetched()) << "a failed page stops the list's paging";
    // The list still stands at its end, where a page would be due in every frame. The number of
    // requests must not grow, or a failing server would be asked again and again.
    const std::size_t asked = f.partners->invitePageKeys.size();
    f.driver.StepFrames(5);
    EXPECT_EQ(f.partners->invitePageKeys.size(), asked);
}

TEST(PartnersInvitesTest, RowsAcceptAndInviteAndTheTutorialLocksThePopUp) {
    InvitesFixture f;
    // Set before the pop-up opens, as the locks are checked straight after opening. Closing,
    // inviting friends and denying are barred, which leaves accepting a request as a way on.
    f.partners->showTutorial = true;
    AddPlayer(*f.invites->mutable_partnership_requests(), "p1", "Ann");
    AddPlayer(*f.suggestions->mutable_suggested_friends(), "s1", "Cy");
    PartnerInvitesPopup& popUp = f.Open();
    EXPECT_FALSE(popUp._closeButton->IsInteractable());
    EXPECT_FALSE(popUp._inviteBtn->IsInteractable());
    PartnershipEntry* request = popUp.GetFirstEntry();
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->_denyButton->IsInteractable());
    request->_acceptButton->OnClick().Raise();
    // The accept is answered through the view model, so a frame is stepped before the row is
    // expected to be gone.
    f.driver.StepFrames(1);
    EXPECT_EQ(f.partners->accepted, std::vector<std::string>{"p1"});
    EXPECT_FALSE(request->Object().ActiveSelf()) << "an accepted request leaves";
}

}  // namespace
}  // namespace Tovak::Application::Views
