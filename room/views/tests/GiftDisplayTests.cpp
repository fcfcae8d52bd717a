/*
 * Checks which received gifts are played, where and with which sounds, and what remains once they
 * end. Apart from the filter test, which asks the picker directly, the tests raise giftReceived on
 * the fake gifts, step frames until NextShown finds an animation, and then read the markers,
 * sounds, log and pools. One gift plays at a time while later ones wait in a queue, and a finished
 * animation goes to a pool to be reused. Tests therefore run an animation for its own Duration
 * before they look for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/ui/RichText.h"
#include "room/views/gifts/GiftAnimationBadgeView.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/tests/GiftViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

Engine::Vector3 MarkerAt(const Views::GiftMarkersView& markers, int index) {
    return markers._markers.at(static_cast<std::size_t>(index))->LocalPosition();
}

// Steps frames until an animation shows (the queue is read every fifth frame; a load takes frames).
Views::GiftAnimationView* NextShown(GiftViewsFixture& s, int frames = 20) {
    // The check follows each step, so an animation is caught in the frame it appears. Whatever is
    // already showing would be returned too, so the previous gift must have ended before a call
    // that looks for the next one.
    for (int i = 0; i < frames; ++i) {
        s.f.driver.Step();
        if (!s.Showing().empty()) {
            return s.Showing().front();
        }
    }
    return nullptr;
}

// Hiding gifts drops those of other players, except the jackpot, the gold ones and addresses with
// CollectionSet. The player's own gifts pass the hide setting, but an own gift with id 200 and
// Monumental, Legendary or Ludicrous in its address is dropped even while gifts are shown. That
// match respects case, and an ordinary id such as 101 is not subject to it.
TEST(GiftDisplayTest, TheHideFilterKeepsOwnJackpotGoldAndCollectionSetGiftsAndDropsOwnBigDownloads) {
    struct Case {
        const char* name;
        bool own;
        bool hidden;
        int id;
        const char* address;
        bool ignored;
    };
    const Case cases[] = {
        {"other ordinary, hidden", false, true, 101, "", true},
        {"other ordinary, shown", false, false, 101, "", false},
        {"own ordinary, hidden", true, true, 101, "", false},
        {"other jackpot, hidden", false, true, 140, "", false},
        {"other gold 191, hidden", false, true, 191, "", false},
        {"other gold 199, hidden", false, true, 199, "", false},
        {"other CollectionSet, hidden", false, true, 200, "Gifts/Downloadable/CollectionSetCrown", false},
        {"other downloadable, hidden", false, true, 200, "Gifts/Downloadable/Crown", true},
        {"own Monumental, shown", true, false, 200, "Gifts/Downloadable/MonumentalCake", true},
        {"own Monumental, hidden", true, true, 200, "Gifts/Downloadable/MonumentalCake", true},
        {"other Monumental, shown", false, false, 200, "Gifts/Downloadable/MonumentalCake", false},
        {"own Legendary", true, false, 200, "CollectionSetLegendaryCrown", true},
        {"own Ludicrous", true, false, 200, "LudicrousShip", true},
        {"own legendary in lower case", true, false, 200, "legendaryCrown", false},
        {"own Monumental as an ordinary id", true, false, 101, "Monumental", false},
    };
    GiftViewsFixture s;
    s.Open();
    for (const Case& c : cases) {
        s.player->isGiftsHidden = c.hidden;
        // The two senders differ only in the case of one letter, so telling an own gift from
        // another player's must respect case.
        auto gift = Sent(static_cast<Api::ItemId>(c.id), c.own ? "Guest 1" : "guest 1", 5, c.address);
        EXPECT_EQ(s.picker->IsIgnoredGift(*gift), c.ignored) << c.name;
    }
}

TEST(GiftDisplayTest, GiftsPlayOneAtATimeAtTheMarkersInTurnAndReuseTheirPooledObject) {
    GiftViewsFixture s;
    s.Open();
    // Both gifts are raised before a frame runs, so the second has to wait in the queue.
    s.gifts->giftReceived.Raise(Sent(Api::SmileyGift, "Ann", 4));
    s.gifts->giftReceived.Raise(Sent(Api::HeartGift, "<b>Bo</b>", 9));
    Views::GiftAnimationView* smile = NextShown(s);
    ASSERT_NE(smile, nullptr);
    EXPECT_EQ(smile->ItemId(), Api::SmileyGift);
    EXPECT_EQ(smile->Object().Transform().LocalPosition(), MarkerAt(*s.markers, 0));
    EXPECT_EQ(s.picker->QueuedGifts(), 1u) << "the second waits while the first plays";
    auto* named = dynamic_cast<Views::SimpleGiftAnimationView*>(smile);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->_nameText->Text(), "Ann");
    EXPECT_EQ(named->_playerLevel->Text(), "4");
    EXPECT_THAT(s.audio->calls, ElementsAre("PlaySound(GenericGift, 0, 0.75)"));
    s.Run(0.6);
    s.Shoot("gift-at-marker");

    // 0.6 s have already run, so this brings the clock to 0.1 s before the animation's end, where
    // it must still show and hold the lock. The next 0.1 s completes it.
    s.Run(smile->Duration() - 0.7);
    EXPECT_EQ(s.Showing().size(), 1u);
    EXPECT_TRUE(s.picker->IsLockedForAnimation());
    s.Run(0.1);
    EXPECT_TRUE(s.Showing().empty()) << "back in the pool";
    EXPECT_EQ(s.picker->Pooled("SmileyGift"), std::vector<Views::GiftAnimationView*>{smile});
    Views::GiftAnimationView* heart = NextShown(s);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->ItemId(), Api::HeartGift);
    EXPECT_EQ(heart->Object().Transform().LocalPosition(), MarkerAt(*s.markers, 1));
    // The label reads rich text, so without escaping the typed tags would style the name instead
    // of appearing in it.
    EXPECT_EQ(dynamic_cast<Views::SimpleGiftAnimationView*>(heart)->_nameText->Text(),
              Engine::RichText::Escape("<b>Bo</b>"))
        << "a sender's name is shown as typed";

    // These arrive while the heart still plays. As the third and fourth gifts they take markers 2
    // and 0, since the turn wraps after three markers.
    s.gifts->giftReceived.Raise(Sent(Api::SmileyGift, "Cy"));
    s.gifts->giftReceived.Raise(Sent(Api::HeartGift, "Di"));
    s.Run(heart->Duration());
    EXPECT_EQ(NextShown(s), smile) << "the same gift again takes its pooled object";
    EXPECT_EQ(smile->Object().Transform().LocalPosition(), MarkerAt(*s.markers, 2));
    // A pooled object leaves its pool while it plays, so a second gift of the same kind could not
    // take it as well.
    EXPECT_TRUE(s.picker->Pooled("SmileyGift").empty());
    s.Run(smile->Duration());
    EXPECT_EQ(NextShown(s), heart);
    EXPECT_EQ(heart->Object().Transform().LocalPosition(), MarkerAt(*s.markers, 0)) << "after the last, marker 0";
}

TEST(GiftDisplayTest, ASpecialGiftStaysInItsPlaceWithItsSoundsAndTheSendersBadge) {
    GiftViewsFixture s;
    s.Open();
    auto party = Sent(Api::PartyGift, "Bartholomew Montgomery-Fitzgerald", 31);
    party->set_frame(Api::PlayerFrameGold);
    s.gifts->giftReceived.Raise(party);
    Views::GiftAnimationView* shown = NextShown(s);
    ASSERT_NE(shown, nullptr);
    const auto& place = static_cast<const Engine::RectTransform&>(shown->Object().Transform());
    EXPECT_EQ(place.AnchoredPosition(), (Engine::Vector2{220, 560})) << "not moved to a marker";
    // The index stands at -1 until a gift is placed at a marker, so an unchanged value shows that
    // the special gift took no turn.
    EXPECT_EQ(s.markers->_index, -1);
    EXPECT_THAT(s.audio->calls,
                ElementsAre("PlaySound(FirecrakersGift, 0, 0.75)", "PlaySound(BalloonsGift, 0.6, 0.75)"));
    Views::GiftAnimationBadgeView* badge = s.picker->Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->Object().ActiveSelf());
    // The searched character is the ellipsis, which the full name does not contain.
    EXPECT_NE(badge->_nameText->Text().find("\u2026"), std::string::npos) << "a long name is cut to the badge";
    EXPECT_EQ(badge->_playerLevel->Text(), "31");
    EXPECT_TRUE(badge->_loading->ActiveSelf());
    // This has to be an ASSERT, because the next line uses the first callback and would read past
    // the end if no picture had been requested.
    ASSERT_THAT(s.images->requests, ElementsAre("https://pictures.test/Bartholomew Montgomery-Fitzgerald.png"));
    // The test delivers the picture by hand, which lets it see the badge in both states: the
    // loader before the picture arrives, and the face after.
    s.images->callbacks[0](Engine::DrawnSprites::Find("Icons/Smile"));
    EXPECT_FALSE(badge->_loading->ActiveSelf());
    EXPECT_TRUE(badge->_faceImage->Enabled());
    s.Run(0.3);
    s.Shoot("gift-special-badge");
    s.Run(shown->Duration());
    EXPECT_FALSE(badge->Object().ActiveSelf()) << "the badge goes with its gift";
}

TEST(GiftDisplayTest, GiftsOutsideTheCatalogueAndTheAssetsAreDroppedOrPlaySilently) {
    GiftViewsFixture s;
    s.Open();
    // Drawn, but not in the catalogue and none of the exceptions: shown where it is, silently.
    s.gifts->giftReceived.Raise(Sent(Api::RabbitGift, "Ann"));
    Views::GiftAnimationView* rabbit = NextShown(s);
    ASSERT_NE(rabbit, nullptr);
    // The missing entry is logged once but does not stop the gift; it costs the gift its sound and
    // its marker.
    EXPECT_EQ(s.Logged("Cannot find Gift Config for 'RabbitGift', ignored."), 1);
    EXPECT_TRUE(s.audio->calls.empty());
    EXPECT_EQ(s.markers->_index, -1);
    s.Run(rabbit->Duration());
    EXPECT_FALSE(s.picker->IsLockedForAnimation()) << "and it still unlocks";

    // A gold collection gift has no catalogue entry and plays anyway.
    s.gifts->giftReceived.Raise(Sent(Api::CollectionAutumnGoldGift, "Bo"));
    Views::GiftAnimationView* gold = NextShown(s);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Object().Transform().LocalPosition(), MarkerAt(*s.markers, 0));
    s.Run(gold->Duration());

    // Neither listed nor downloadable; a downloadable address the catalogue does not know, or none.
    s.gifts->giftReceived.Raise(Sent(Api::WowGift, "Cy"));
    // An address is looked up among the known ones and refused if it is not there, whatever its
    // form; the empty address takes the same path.
    s.gifts->giftReceived.Raise(Sent(Api::DownloadableGift, "Di", 3, "../../etc/passwd"));
    s.gifts->giftReceived.Raise(Sent(Api::DownloadableGift, "Ed", 3, ""));
    s.Run(1);
    EXPECT_TRUE(s.Showing().empty());
    // A dropped gift must leave both the queue and the lock free, or the gifts after it would
    // never play.
    EXPECT_FALSE(s.picker->IsLockedForAnimation());
    EXPECT_EQ(s.picker->QueuedGifts(), 0u);
    EXPECT_EQ(s.Logged("Unsupported Gift Animation: 'WowGift'."), 1);
    EXPECT_EQ(s.Logged("Unknown downloadable gift animation: '../../etc/passwd', ignored."), 1);
    EXPECT_EQ(s.Logged("Unknown downloadable gift animation: '', ignored."), 1);

    // A downloadable animation the game carries plays, pooled under its address.
    s.gifts->giftReceived.Raise(Sent(Api::DownloadableGift, "Fay", 3, GiftLooks::DownloadableCrownAddress));
    Views::GiftAnimationView* crown = NextShown(s);
    ASSERT_NE(crown, nullptr);
    s.Run(crown->Duration());
    // Downloadable gifts share one item id, so the address is what keeps different animations in
    // separate pools.
    EXPECT_EQ(s.picker->Pooled(GiftLooks::DownloadableCrownAddress).size(), 1u);
}

// A room going away may take the markers (and the pooled animations under them) before the view.
TEST(GiftDisplayTest, TheViewGoesCleanlyAfterItsPooledAnimations) {
    GiftViewsFixture s;
    s.Open();
    s.gifts->giftReceived.Raise(Sent(Api::SmileyGift, "Ann"));
    Views::GiftAnimationView* smile = NextShown(s);
    ASSERT_NE(smile, nullptr);
    s.Run(smile->Duration());
    ASSERT_EQ(s.picker->Pooled("SmileyGift").size(), 1u);
    // With the smile pooled and the heart playing, the markers are destroyed while the picker
    // holds one animation of each kind.
    s.gifts->giftReceived.Raise(Sent(Api::HeartGift, "Bo"));
    ASSERT_NE(NextShown(s), nullptr);
    s.markers->Object().Destroy();
    // The step lets the destruction take effect; after it the pool must not list the destroyed
    // smile.
    s.f.driver.Step();
    EXPECT_TRUE(s.picker->Pooled("SmileyGift").empty());
    s.popUp->Object().Destroy();
    // Running on after the pop-up is gone gives any leftover timer or callback the chance to touch
    // a destroyed object, which would show up in the console.
    s.Run(3);
    EXPECT_FALSE(s.console.Contains("has been destroyed"));
}

TEST(GiftDisplayTest, AGiftOutsideTheSupportedOnesIsDroppedWithoutLocking) {
    GiftViewsFixture s;
    // The supported list is changed through Open's callback and holds the heart alone, so the
    // smile raised first has to be dropped.
    s.Open([&s] { s.picker->_supportedGifts = {static_cast<int>(Api::HeartGift)}; });
    s.gifts->giftReceived.Raise(Sent(Api::SmileyGift, "Ann"));
    s.gifts->giftReceived.Raise(Sent(Api::HeartGift, "Bo"));
    Views::GiftAnimationView* shown = NextShown(s, 30);
    ASSERT_NE(shown, nullptr);
    // Had the smile taken the lock, the heart behind it would not have shown and NextShown would
    // have returned null.
    EXPECT_EQ(shown->ItemId(), Api::HeartGift);
}

}  // namespace
}  // namespace Tovak::Application::Testing
