// The players' pictures of the hub's slots, the invite rows and the pair's summary.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "partners/views/avatars/PartnersAvatarView.h"
#include "partners/views/invites/PartnerInvitesPopup.h"
#include "partners/views/invites/PartnerInvitesTemplate.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "partners/views/wheel/PartnersMiniGameTemplate.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "platform/engine/render/DrawnSprites.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"

namespace Tovak::Application::Views {
namespace {

using namespace Testing;

// Checks that a player's picture view shows the first letter of the name until the picture has
// loaded, and that hub slots, invite rows and the pair's summary ask for the partner's own
// picture. The fixture's fake image loader records a handle for each request, and a test ends a
// load by calling Finish on its handle, so late and replaced loads can be staged in a fixed order.
// The release counts on the handles show that the view lets go of a picture when it is replaced,
// cleared or destroyed.
TEST(PartnersAvatarTest, ANewPictureDropsTheEarlierLoadAndItsHandle) {
    HubFixture f;
    Engine::RectTransform& disc = f.canvas.CreateChild<Engine::RectTransform>("Disc");
    PartnersAvatarView& avatar = AddAvatar(disc, 150, 76);
    f.context->Container().InjectSceneObject(disc.Object());
    const auto face = Engine::DrawnSprites::Find("Icons/Heart");

    // Handles are recorded in the order of the Show calls: index 0 is Ann's, 1 is Émile's and 2 is
    // Cy's, as the empty Show between them adds none.
    avatar.Show("ann", "https://faces.test/ann");
    EXPECT_EQ(avatar._initial->Text(), "A");
    EXPECT_FALSE(avatar.ShowsPicture()) << "the letter until the picture is in";
    avatar.Show("\u00C9mile", "https://faces.test/emile");
    EXPECT_EQ(avatar._initial->Text(), "\u00C9") << "a letter of two bytes stays whole";
    ASSERT_EQ(f.images->handles.size(), 2u);
    EXPECT_EQ(f.images->handles[0]->releases, 1);
    // A load can still finish after its handle was released; if the view took the result, Ann's
    // face would stand under Émile's name.
    f.images->handles[0]->Finish(face);
    EXPECT_FALSE(avatar.ShowsPicture()) << "the earlier player's picture comes too late";
    f.images->handles[1]->Finish(face);
    EXPECT_TRUE(avatar.ShowsPicture());
    EXPECT_EQ(avatar._photo->Sprite(), face);

    // Without a name the letter falls back to a question mark. The picture already on show must go
    // too, and its handle is released although its load had succeeded.
    avatar.Show("", "");
    EXPECT_EQ(avatar._initial->Text(), "?");
    EXPECT_FALSE(avatar.ShowsPicture());
    EXPECT_EQ(f.images->handles.size(), 2u) << "no picture, no request";
    EXPECT_EQ(f.images->handles[1]->releases, 1);

    avatar.Show("Cy", "https://faces.test/cy");
    // Cy's load is still open here, so this covers the release of a pending handle and not just of
    // a finished one.
    disc.Object().DestroyImmediate();
    EXPECT_EQ(f.images->handles[2]->releases, 1) << "the view's end lets the picture go";
}

// Each place loads the partner's own picture by its handle.
TEST(PartnersAvatarTest, SlotsRowsAndTheSummaryLoadThePartnersPicture) {
    const std::string uri = "https://faces.test/bo";
    struct Case {
        const char* place;
        std::function<PartnersAvatarView*(HubFixture&)> open;
    };
    // Each case opens its place in its own way and returns the avatar to check; a null result
    // fails in the loop below with the place's name.
    const std::vector<Case> cases{
        {"hub slot", [](HubFixture& f) { return f.OpenHub()._hubs[0]->_profileAvatarView.Get(); }},
        {"invite row",
         [&uri](HubFixture& f) {
             auto invites = std::make_shared<Api::PartnershipInvitesResponse>();
             Api::BasePlayerInfo& player = *invites->add_partnership_requests();
             player.set_player_id("p1");
             player.set_display_name("Bo");
             player.set_profile_picture(uri);
             f.partners->invitesPage = invites;
             f.partners->suggestionsPage = std::make_shared<Api::PartnersSuggestionsResponse>();
             PartnerInvitesPopup& popUp = f.Make<PartnerInvitesPopup>(PartnerInvitesTemplate::Build());
             popUp.FillPopup({}).Forget();
             popUp.Open();
             f.driver.StepFrames(3);
             PartnershipEntry* row = popUp.GetFirstEntry();
             return row != nullptr ? row->_avatarView.Get() : nullptr;
         }},
        {"pair summary",
         [](HubFixture& f) {
             PartnersMiniGameView& view = f.Make<PartnersMiniGameView>(PartnersMiniGameTemplate::Build());
             view.SetCollab(f.Event().collabs(0));
             f.driver.StepFrames(2);
             return view._collabSummary->_partnerView->_profileAvatarView.Get();
         }},
    };
    for (const Case& row : cases) {
        HubFixture f;
        // The partner is added before the place opens, because the hub slot and the pair's summary
        // read it from the event. The invite row takes its player from the invites page instead.
        AddCollab(f.Event(), 0, "Bo", 100, 50, {500}).mutable_base_partner_info()->set_profile_picture(uri);
        PartnersAvatarView* avatar = row.open(f);
        ASSERT_NE(avatar, nullptr) << row.place;
        std::vector<std::shared_ptr<FakeAvatarHandle>> asked;
        // Other avatars may have asked for pictures as well, so only the handles for this address
        // are kept. The newest one is finished, as an earlier one could belong to a load already
        // replaced.
        for (const auto& handle : f.images->handles) {
            if (handle->Uri() == uri) {
                asked.push_back(handle);
            }
        }
        ASSERT_FALSE(asked.empty()) << row.place;
        asked.back()->Finish(Engine::DrawnSprites::Find("Icons/Smile"));
        EXPECT_TRUE(avatar->ShowsPicture()) << row.place;
        EXPECT_FALSE(avatar->_initial->Object().ActiveSelf())
            << row.place << ": the picture in the letter's place";
        // The place is a C string, so one side is wrapped in std::string to compare the characters
        // and not the pointers.
        if (row.place == std::string("hub slot")) {
            f.Shoot("partners-hub-pictures");
        }
    }
}

}  // namespace
}  // namespace Tovak::Application::Views
