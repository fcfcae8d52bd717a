// The host's gift column: the notable gifts of the room, newest on top, at most four.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel-host/views/gifts/BrasswingHostGiftView.h"
#include "apps/vandrel-host/views/gifts/HostGiftTemplates.h"
#include "apps/vandrel-host/views/gifts/HostGiftView.h"
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"
#include "framework/ui/ViewKit.h"
#include "host/contracts/testing/FakeHostApplicationViewModel.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "room/views/gifts/GiftMarkersView.h"
#include "room/views/tests/GiftViewsFixture.h"

namespace Tovak::HostApplication::Testing {
namespace {

using Application::Testing::Sent;
namespace Kit = Framework::ViewKit;

// Scene for the host gift view tests: the base fixture supplies the canvas, fakes and gift model,
// and this adds the host's model and one wired view. A test feeds the view either through Played,
// which goes straight to the end step, or by raising giftReceived, which takes a gift through the
// queue and its animation first.
struct HostGiftFixture : Application::Testing::GiftViewsFixture {
    std::shared_ptr<FakeHostApplicationViewModel> host = std::make_shared<FakeHostApplicationViewModel>();
    // Points at a view that belongs to its scene object; the fixture never deletes it.
    Views::HostGiftView* view = nullptr;

    HostGiftFixture() {
        // A downloadable gift's graphic, in the catalogue under its address and "Icon".
        catalog->Add<Engine::SceneTemplate>("Collections/CrownIcon", [] {
            // The template's name is what a loaded graphic reports later, so a test can tell from
            // "CrownIcon" that the right one reached a tile.
            std::shared_ptr<Engine::SceneTemplate> icon =
                Engine::SceneTemplate::Create<Engine::RectTransform>("CrownIcon");
            icon->Root().TransformAs<Engine::RectTransform>().SetSizeDelta({110, 110});
            Kit::AddImage(Kit::Centred(icon->Root(), "IMG_Crown", {110, 110}), "Icons/Star",
                          Kit::Palette::Gold, Engine::ImageType::Simple);
            return icon;
        });
        Engine::RectTransform& layer = Stretch(canvas, "HostGifts");
        view = &Views::HostGiftTemplates::BuildHostGiftView(layer.Object());
        // The view is set up in three parts: the gift services, the host's model, and the audio
        // service. The last call goes through a cast so that the base class's Init is the one
        // chosen.
        view->Init(gifts, inventory, player, images, {}, unlocks);
        view->InitHost(std::shared_ptr<IHostApplicationViewModel>(host),
                       std::shared_ptr<Application::IGiftViewModel>(gifts));
        static_cast<Framework::ADisposableView&>(*view).Init(
            std::shared_ptr<Framework::IAudioService>(audio));
        f.driver.Step();
        f.driver.Step();
    }
    // Plays the gift's end step and lets the frame end (destruction, loads).
    void Played(Api::ItemId id, const std::string& name, const std::string& address = {}) {
        // Calls the handler directly, so no animation has to run before the tile appears.
        view->OnGiftPlayed(*Sent(id, name, 12, address));
        Frames(3);
    }
    // Describes each tile as name, number and highlight, in the order the view holds them. A
    // highlighted tile for Ed with number 1 reads "Ed #1 lit".
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Views::HostGiftContainerItemView* tile : view->Tiles()) {
            names.push_back(tile->_nameLabel->Text() + " #" + tile->_giftNumber->Text() +
                            (tile->_highlight->ActiveSelf() ? " lit" : ""));
        }
        return names;
    }
};

// The numbers are positions in the column and not order of arrival: Ed came fifth but is #1, and
// Bo has moved down to #4. Ann was pushed out by the limit of four, and only the newest tile is
// lit.
TEST(HostGiftViewTest, FiveSpecialGiftsLeaveFourTilesNewestOnTopAndLoadTheGraphicOnce) {
    HostGiftFixture s;
    for (const char* name : {"Ann", "Bo", "Cy", "Di", "Ed"}) {
        s.Played(Api::PartyGift, name);
    }
    EXPECT_EQ(s.Names(), (std::vector<std::string>{"Ed #1 lit", "Di #2", "Cy #3", "Bo #4"}));
    // Five gifts with the same id cost one load, even though the first tile to show the graphic
    // has already left the column.
    EXPECT_EQ(s.view->GraphicLoads(), 1) << "the cached graphic is reused";
    for (Views::HostGiftContainerItemView* tile : s.view->Tiles()) {
        EXPECT_NE(tile->_gift.Get(), nullptr) << "each tile shows the graphic";
    }
    // A changed room name is the signal that empties the column; no gift has to arrive for it.
    s.host->roomNameChanged.Raise("Members Hall");
    EXPECT_TRUE(s.view->Tiles().empty()) << "a new room starts with an empty column";
}

TEST(HostGiftViewTest, OnlyJackpotSpecialAndCataloguedDownloadableGiftsMakeTiles) {
    HostGiftFixture s;
    // Taken by reference, so the erase below changes the list inside the fake gift model itself.
    std::vector<Api::GiftItem>& catalogue = *s.gifts->gifts;
    // Leaves HeartGift without a configuration, which is the case behind the message counted
    // below.
    std::erase_if(catalogue, [](const Api::GiftItem& gift) { return gift.gift_id() == Api::HeartGift; });
    s.Played(Api::ThumbUpGift, "Plain");
    s.Played(Api::HeartGift, "Unknown");
    EXPECT_TRUE(s.view->Tiles().empty());
    // One message for two gifts: the thumb has a configuration and is passed over silently, and
    // only the heart is reported.
    EXPECT_EQ(s.Logged("Cannot find Gift Config for 'HeartGift', ignored."), 1);
    // The name carries markup on purpose. The tile must show it escaped, or the tags would style
    // the label instead of being read as typed.
    s.Played(Api::JackpotGift, "<b>Eve</b>");
    // This address with "Icon" appended is the key registered in the fixture. The next two gifts
    // have addresses with no such entry.
    s.Played(Api::DownloadableGift, "Kim", "Collections/Crown");
    s.Played(Api::DownloadableGift, "Lou", "https://pictures.test/crown");
    s.Played(Api::DownloadableGift, "Max", "../../secrets/crown");
    // Lou and Max came after Kim yet take no number, so Kim stays at #1 and Eve at #2.
    EXPECT_EQ(s.Names(),
              (std::vector<std::string>{"Kim #1 lit", Engine::RichText::Escape("<b>Eve</b>") + " #2"}));
    EXPECT_EQ(s.view->Tiles()[0]->_gift->Name(), "CrownIcon");
    EXPECT_EQ(s.Logged("not in the catalogue"), 2) << "a link or a path is never loaded";
}

TEST(HostGiftViewTest, AGiftDuringRecognitionModeNeverMakesATile) {
    HostGiftFixture s;
    s.host->recognizeModeChanged.Raise(true);
    s.gifts->giftReceived.Raise(Sent(Api::PartyGift, "Ann"));
    // Checked before any frame runs: the gift is turned away on arrival, not held in the queue
    // until the mode ends.
    EXPECT_EQ(s.view->QueuedGifts(), 0u);
    s.Run(3);
    EXPECT_TRUE(s.view->Tiles().empty());
    s.host->recognizeModeChanged.Raise(false);
    // Ann's gift does not come back when the mode is switched off, so Bo's is alone in the column
    // as #1.
    s.gifts->giftReceived.Raise(Sent(Api::PartyGift, "Bo"));
    s.Run(3);
    EXPECT_EQ(s.Names(), std::vector<std::string>{"Bo #1 lit"}) << "played, then added to the column";
}

// Keeps the room's gift markers low enough that an animation does not cover the host's columns. A
// change to the column sizes or to the marker positions can break this.
TEST(HostGiftViewTest, TheAnimationsPlayBelowTheBandOfColumnsClearOfTheBallStrip) {
    HostGiftFixture s;
    const Application::Views::GiftMarkersView* markers = s.view->_giftContainer.Get();
    ASSERT_NE(markers, nullptr);
    // With no markers the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(markers->_markers.empty());
    for (const Engine::Ref<Engine::Transform>& marker : markers->_markers) {
        // The anchored position grows upwards, while the column constants count down from the top.
        // A marker at y 200 is 760 from the top, and its disc then begins at 610.
        const float fromTop =
            960 - marker->Object().TransformAs<Engine::RectTransform>().AnchoredPosition().y;
        // The animation's disc reaches about 150 above its marker.
        EXPECT_GT(fromTop - 150,
                  Views::HostInfoTemplates::ColumnTop + Views::HostInfoTemplates::ColumnHeight);
    }
}

// Makes a picture and checks no values. The three gifts cover a plain name, a long one that has to
// fit its tile, and a downloadable graphic.
TEST(HostGiftViewTest, ScreenshotOfTheGiftColumn) {
    HostGiftFixture s;
    s.Played(Api::PartyGift, "Ola");
    s.Played(Api::JackpotGift, "Bartholomew Montgomery");
    s.Played(Api::DownloadableGift, "Kim", "Collections/Crown");
    s.Run(0.5);
    s.Shoot("host-gifts");
}

TEST(HostGiftViewTest, ThePartnerRoomsAnimationsPlayWithoutTheSendersCaption) {
    // Uses the base fixture because this view has no host model to be given; it is built and
    // initialised here in the same way, without InitHost.
    Application::Testing::GiftViewsFixture s;
    Engine::RectTransform& layer = s.Stretch(s.canvas, "PartnerGifts");
    Views::BrasswingHostGiftView& view = Views::HostGiftTemplates::BuildBrasswingHostGiftView(layer.Object());
    view.Init(s.gifts, s.inventory, s.player, s.images, {}, s.unlocks);
    static_cast<Framework::ADisposableView&>(view).Init(std::shared_ptr<Framework::IAudioService>(s.audio));
    s.Frames(2);
    s.gifts->giftReceived.Raise(Sent(Api::SmileyGift, "Ann", 4));
    Application::Views::SimpleGiftAnimationView* shown = nullptr;
    // The animation appears some frames after the gift is raised, so the loop steps until it finds
    // one and gives up after 20 frames. The cast yields null for an animation of another kind,
    // which keeps the search going.
    for (int frame = 0; frame < 20 && shown == nullptr; ++frame) {
        s.f.driver.Step();
        for (auto* animation :
             view._giftContainer->Object().GetComponentsInChildren<Application::Views::GiftAnimationView>(
                 false)) {
            shown = dynamic_cast<Application::Views::SimpleGiftAnimationView*>(animation);
        }
    }
    ASSERT_NE(shown, nullptr) << "the gift plays";
    // Both halves of the caption are checked, since the name and the level are separate objects.
    EXPECT_FALSE(shown->_nameState->ActiveSelf());
    EXPECT_FALSE(shown->_levelState->ActiveSelf());
    // Moves the animation on from its first frame, so the picture shows it under way.
    s.Run(0.6);
    s.Shoot("host-gifts-partner");
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
