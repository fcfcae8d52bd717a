// The moments album pop-up, its set pop-ups, the card zoom and the tutorial, headless.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "collections/moments/views/MomentsAlbumMenuView.h"
#include "collections/moments/views/MomentsAlbumPopUpView.h"
#include "collections/moments/views/MomentsSetPopUpView.h"
#include "collections/moments/views/MomentsTimerView.h"
#include "collections/moments/views/MomentsViewTemplates.h"
#include "collections/moments/views/ZoomObjectService.h"
#include "collections/moments/views/tests/MomentsViewsFixture.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Core::TimeSpan;

// Builds album responses by hand and opens the pop-up on them over the fixture's fakes. A test
// that needs its own album must set moments->album, and moments->tutorialCompleted to keep the
// tutorial away, before it calls Album(), which hands the album over as it opens.
class MomentsAlbumViewsTest : public MomentsViewsFixture {
protected:
    // The album opened past its tutorial, over it the past album "album-spring" with its sets On Stage (all
    // nine cards) and The Crowd (three).
    MomentsAlbumPopUpView& AlbumWithThePastOneOver() {
        // Set before Album() opens the pop-up, or the tutorial would come up over it.
        moments->tutorialCompleted = true;
        MomentsAlbumPopUpView& album = Album();
        auto past = std::make_shared<Api::MomentsAlbumResponse>();
        past->set_album_id("album-spring");
        AddSet(*past, "set-stage", "On Stage", 9);
        AddSet(*past, "set-crowd", "The Crowd", 3);
        album.ShowPastAlbum(past, nullptr);
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        return album;
    }
    // A set of nine cards at "Moments/Sets/<id>", the first `owned` collected `copies` times.
    static void AddSet(Api::MomentsAlbumResponse& album, const std::string& id, const std::string& name,
                       int owned, int copies = 1) {
        Api::MomentsSet& set = *album.add_sets();
        set.set_set_id(id);
        set.set_display_name(name);
        set.set_prefab_address("Moments/Sets/" + id);
        Api::RewardItem& reward = *set.add_reward_for_the_completion();
        reward.set_item_id(Api::BingoCredits);
        reward.set_amount(500);
        for (int c = 1; c <= 9; ++c) {
            Api::MomentsCard& card = *set.add_cards();
            card.set_card_id(id + "-" + std::to_string(c));
            card.set_display_name("Card " + std::to_string(c));
            card.set_display_position(c);
            card.set_prefab_address("Moments/Cards/" + card.card_id());
            // Ratings cycle through 2, 3, 1: card 1 gets 1 + 1 % 3 = 2, card 3 gets 1 + 0 = 1.
            card.set_star_rating(1 + c % 3);
            // Places 8 and 9 are the set's gold and ace cards, so a set with up to seven owned
            // holds neither of them.
            card.set_rarity_type(c == 8   ? Api::moment_rarity_gold
                                 : c == 9 ? Api::moment_rarity_ace
                                          : Api::moment_rarity_common);
            // With owned 4 and copies 1, cards 1 to 4 count one copy and cards 5 to 9 none.
            card.set_collected_counter(c <= owned ? copies : 0);
            card.set_is_first_time_seen(c == 1);
        }
    }
    // Makes the pop-up from its template, opens it on the current moments->album and runs a
    // second, so that callers look at it after its opening. The flag chooses between the lobby's
    // and the round's wording of the close button.
    MomentsAlbumPopUpView& Album(bool isLobby = true) {
        auto& album = Make<MomentsAlbumPopUpView>(CollectionsPopUpAddresses::MomentsAlbumPopUp);
        album.SetData(moments->album, isLobby);
        album.Open();
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        return album;
    }
    // The copies label of each card in the order of Cards(). An inactive card reads "locked",
    // which keeps it apart from an active one whose label says "0".
    static std::vector<std::string> Counts(const MomentsSetPopUpView& set) {
        std::vector<std::string> counts;
        for (MomentsCardView* card : set.Cards()) {
            counts.push_back(card->IsActive() ? card->_collectedLabel->Text() : "locked");
        }
        return counts;
    }
};

// A card's picture is a photo of its moment: a host in the spotlight with the moment of the card's place
// beside them, each of a set's nine its own; a set's picture shows its host with two others.
TEST(MomentsPictures, EachCardShowsItsHostAndAMomentOfItsOwnAndASetItsPeople) {
    // Gives an empty name when the object, its image or its sprite is absent, so a missing part
    // fails the comparison with a readable message instead of a null dereference.
    const auto spriteOf = [](const Engine::SceneObject* object) -> std::string {
        const Engine::Image* image = object != nullptr ? object->GetComponent<Engine::Image>() : nullptr;
        return image != nullptr && image->Sprite() != nullptr ? image->Sprite()->Name() : "";
    };
    // Two seeds, as the promises have to hold whatever the seed; each card adds its number to it,
    // so seed 417 builds its nine cards from 418 to 426.
    for (const unsigned seed : {0U, 417U}) {
        SCOPED_TRACE(seed);
        std::set<std::string> moments;
        for (int card = 1; card <= 9; ++card) {
            SCOPED_TRACE(card);
            const auto picture = MomentsViewTemplates::BuildPicture(seed + static_cast<unsigned>(card), card);
            const Engine::SceneObject& root = picture->Root();
            EXPECT_EQ(spriteOf(root.Find("GRP_Host/IMG_Face")), "UI/Circle");
            EXPECT_EQ(spriteOf(root.Find("GRP_Host/IMG_Smile")), "Icons/Smile");
            const Engine::SceneObject* moment = root.Find("IMG_Moment");
            ASSERT_NE(moment, nullptr);
            const Engine::Color color = moment->GetComponent<Engine::Image>()->Color();
            // All ball sprites count as the same one here, so two cards that differ only in which
            // ball they show are not taken for different moments.
            const std::string ball = spriteOf(moment).rfind("Balls/", 0) == 0 ? "ball" : spriteOf(moment);
            // The key joins sprite, place and colour. The place comes from the card's number:
            // cards 1 and 8 may share sprite and colour and still count as two.
            moments.insert(ball +
                           (card == 1   ? " low"
                            : card == 8 ? " high"
                                        : "") +
                           " " + std::to_string(color.r) + std::to_string(color.g) + std::to_string(color.b));
        }
        // The set drops equal keys, so a moment used twice would leave eight or fewer.
        EXPECT_EQ(moments.size(), 9U);
        // Card 0 asks for the picture of a whole set: three people and no moment.
        const auto set = MomentsViewTemplates::BuildPicture(seed, 0);
        for (const char* person : {"GRP_Left", "GRP_Host", "GRP_Right"}) {
            EXPECT_EQ(spriteOf(set->Root().Find(std::string(person) + "/IMG_Face")), "UI/Circle") << person;
        }
        EXPECT_EQ(set->Root().Find("IMG_Moment"), nullptr);
    }
}

TEST_F(MomentsAlbumViewsTest, ACompletedSetShowsTheCopiesTowardsTheNextCompletionAndATapOnlyUnzooms) {
    Api::MomentsAlbumResponse data;
    data.set_album_id("album-summer");
    AddSet(data, "set-crowd", "The Crowd", 9);
    // Three cards, out of order, holding 3, 1 and 2 copies.
    Api::MomentsSet& set = *data.mutable_sets(0);
    // Removes six cards from index 3 on, which leaves the first three of the nine.
    set.mutable_cards()->DeleteSubrange(3, 6);
    set.mutable_cards(0)->set_display_position(3);
    set.mutable_cards(0)->set_collected_counter(2);
    set.mutable_cards(1)->set_display_position(1);
    set.mutable_cards(1)->set_collected_counter(3);
    // A rarity the client does not know takes common's frame.
    set.mutable_cards(1)->set_rarity_type(static_cast<Api::MomentsRarity>(7));
    set.mutable_cards(2)->set_display_position(2);
    set.mutable_cards(2)->set_collected_counter(1);
    // Built only after the edits above, so that it is made from the three changed cards.
    moments->album = MomentsAlbum::From(data);
    moments->tutorialCompleted = true;
    MomentsAlbumPopUpView& album = Album();
    album.SetButtons().at(0)->OpenSet();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    MomentsSetPopUpView* popup = album.OpenedSet();
    ASSERT_NE(popup, nullptr);
    // In display order the cards hold 3, 1 and 2 copies. One copy of each belongs to the
    // completion already reached, so the labels read 3 - 1 = 2, 1 - 1 = 0 and 2 - 1 = 1.
    EXPECT_EQ(Counts(*popup), (std::vector<std::string>{"2", "0", "1"}));
    EXPECT_EQ(popup->_statusLabel->Text(), "Set Complete! Collect again to win");
    // The first card shown is the one at index 1 of the data, whose display position is 1 and
    // whose rarity is the unknown 7.
    EXPECT_TRUE(popup->Cards()[0]->_rarityFrames[0]->ActiveSelf());
    // Opening the set reports it as displayed, once.
    EXPECT_EQ(*moments->calls, std::vector<std::string>{"SetDisplayed(set-crowd)"});
    Shoot("set-complete");

    ZoomObjectService& zoom = *popup->_zoomObjectService;
    popup->Cards()[0]->_button->Press();
    // The service remembers the card at once, before any frame has run.
    EXPECT_EQ(zoom.Zoomed(), popup->Cards()[0]->_cardViewTransform.Get());
    // The overlay is deaf while the card grows.
    zoom._touchOverlay->Press();
    // Longer than the service's default 0.349 s, so a zoom-out wrongly started by the overlay's
    // press would have finished by now and left Zoomed() null.
    f.driver.RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_NE(zoom.Zoomed(), nullptr);
    Shoot("card-zoom");
    popup->Cards()[1]->_button->Press();
    // The card is let go only when the zoom-out's timer fires, so the check has to wait for it.
    f.driver.RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(zoom.Zoomed(), nullptr) << "the second tap only zooms the first card out";
    // Back under the cell it was taken from, not left under the zoom parent.
    EXPECT_EQ(popup->Cards()[0]->Object().Parent()->Name(), "Cell0");
}

// Leaves tutorialCompleted alone, unlike the tests that go straight to the album, and follows the
// tutorial from its opening to the set that its close brings up.
TEST_F(MomentsAlbumViewsTest, TheFirstOpeningShowsTheTutorialWhoseCloseOpensTheFullestSet) {
    Api::MomentsAlbumResponse data;
    data.set_album_id("album-summer");
    data.set_display_name("Summer <Stars>");
    // The sets own 4, 6 and 2 cards. The fullest is neither the first nor the last, so a choice by
    // place would open the wrong one.
    AddSet(data, "set-stage", "On Stage", 4);
    AddSet(data, "set-crowd", "The Crowd", 6);
    AddSet(data, "set-backstage", "Backstage", 2);
    moments->album = MomentsAlbum::From(data);
    MomentsAlbumPopUpView& album = Album(false);
    EXPECT_EQ(album.SetButtons().size(), 2U) << "the set at an unknown address gets no button";
    bool missing = false;
    // Looks through the whole log, since other lines may stand before or after the expected one.
    for (const std::string& line : log->Texts()) {
        missing = missing ||
                  line == "ERROR|Missing prefab at address Moments/Sets/set-backstage for set set-backstage!";
    }
    EXPECT_TRUE(missing);
    EXPECT_EQ(album._closeBtnText->Text(), "Back to Round");
    // The angle brackets in the name have to come out as text and not be read as rich-text markup.
    EXPECT_EQ(album._albumNameLabel->PlainText(), "Summer <Stars>");
    // Button 1 is still The Crowd: the set left out stands last in the data and shifts no index.
    EXPECT_EQ(album.SetButtons()[1]->_setProgressLabel->Text(), "6/9");
    ASSERT_NE(album.Tutorial(), nullptr);
    EXPECT_TRUE(moments->tutorialCompleted) << "stored when the tutorial opens";
    ASSERT_EQ(Analytics(Framework::AnalyticsHook::bingo_moments_intro_screen1).size(), 1U);
    Shoot("tutorial");

    MomentsTutorialPopUpView& tutorial = *album.Tutorial();
    // Each page shows its step in a drawn picture, not a plain disc.
    ASSERT_EQ(tutorial._pages.size(), 3U);
    for (const auto& page : tutorial._pages) {
        const auto* art = page->Find("IMG_Art")->GetComponent<Engine::Image>();
        ASSERT_NE(art, nullptr);
        EXPECT_NE(art->Sprite(), Engine::DrawnSprites::Find("UI/Circle")) << page->Name();
    }
    // Two presses go from page 0 to page 2, the last of three, where the done button takes the
    // place of the next button.
    tutorial._nextButton->Press();
    tutorial._nextButton->Press();
    EXPECT_EQ(tutorial.PageIndex(), 2);
    EXPECT_TRUE(tutorial._doneButton->Object().ActiveSelf());
    EXPECT_FALSE(tutorial._nextButton->Object().ActiveSelf());
    tutorial._doneButton->Press();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    ASSERT_NE(album.OpenedSet(), nullptr);
    // The only set reported is the one with 6 cards owned; the sets merely listed in the album are
    // not.
    EXPECT_EQ(*moments->calls, std::vector<std::string>{"SetDisplayed(set-crowd)"});
    EXPECT_EQ(Analytics(Framework::AnalyticsHook::bingo_moments_intro_closed).size(), 1U);
    Shoot("set");
    album.OpenedSet()->_closeButton->Press();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    Shoot("album");
}

TEST_F(MomentsAlbumViewsTest, AnAlbumWithEveryCardOwnedSaysSoAndTheLobbyLabelReadsBackToLobby) {
    // One card decides the text: with 0 missing the set owns 9 of 9, with 1 missing 8 of 9.
    for (int missing : {0, 1}) {
        SCOPED_TRACE(missing);
        Api::MomentsAlbumResponse data;
        data.set_album_id("album-summer");
        AddSet(data, "set-stage", "On Stage", 9 - missing);
        moments->album = MomentsAlbum::From(data);
        moments->tutorialCompleted = true;
        MomentsAlbumPopUpView& album = Album(true);
        EXPECT_EQ(album._closeBtnText->Text(), "Back to Lobby");
        EXPECT_EQ(album._statusLabel->Text(),
                  missing == 0 ? "Album Complete!\n Collect again to win" : "Open packs to fill your album");
        // Takes the album away and runs a frame, so that the next round's album does not open over
        // this one.
        album.Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(MomentsAlbumViewsTest,
       TheMenuOpensTheHistoriesThePastAlbumsOnlyInTheLobbyAndTheTimerFollowsShowTimer) {
    const std::pair<Framework::ApplicationState, bool> states[] = {
        {Framework::ApplicationState::Lobby, true}, {Framework::ApplicationState::Game, false}};
    for (const auto& [state, pastAlbumsShown] : states) {
        // Set before the album is made, since the menu's entries depend on where the player is.
        application->state = state;
        moments->tutorialCompleted = true;
        Api::MomentsAlbumResponse data;
        data.set_album_id("album-summer");
        data.set_display_name("Summer Stars");
        data.set_end_time("2030-01-03T05:00:00.000Z");
        AddSet(data, "set-stage", "On Stage", 4);
        moments->album = MomentsAlbum::From(data);
        // The fake's end time is a value of its own beside the album's, so the test has to keep
        // the two alike.
        moments->albumEndTime.SetValue(*moments->album->EndTime);
        moments->showTimer.SetValue(false);
        MomentsAlbumPopUpView& album = Album(state == Framework::ApplicationState::Lobby);
        EXPECT_FALSE(album._momentsTimerView->Object().ActiveSelf());
        // Changed while the album is open and checked with no frame in between: the view has to
        // follow the value directly, not just read it on opening.
        moments->showTimer.SetValue(true);
        EXPECT_TRUE(album._momentsTimerView->Object().ActiveSelf());
        // Compares the beginning only, as the time left after it depends on the clock.
        EXPECT_EQ(album._momentsTimerView->_timerText->Text().rfind("ENDS IN <b>", 0), 0U);

        album._menuBtn->Press();
        f.driver.Step();
        MomentsAlbumMenuView& menu = *album._menuView;
        ASSERT_TRUE(menu.Object().ActiveSelf());
        EXPECT_EQ(menu._albumsHistoryBtn->Object().ActiveSelf(), pastAlbumsShown);
        if (pastAlbumsShown) {
            Shoot("album-menu");
        }
        menu._historyBtn->Press();
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        ASSERT_NE(album.History(), nullptr);
        EXPECT_TRUE(menu.Object().ActiveSelf()) << "choosing an entry leaves the menu open";
        if (pastAlbumsShown) {
            // Works because the menu is still open after the first entry was chosen.
            menu._albumsHistoryBtn->Press();
            f.driver.RunFor(TimeSpan::FromSeconds(1));
            EXPECT_NE(album.AlbumsHistory(), nullptr);
        }
        // The menu has several close buttons; the last one has to work, and the menu is gone
        // without waiting for a frame.
        menu._closeBtns.back()->Press();
        EXPECT_FALSE(menu.Object().ActiveSelf());
        album.Object().Destroy();
        f.driver.Step();
    }
}

// The album and a past album nearly fill the screen as the kit's large pop-ups do: the band over the panel
// 30 below the screen's top, the panel 30 above its foot and 20 in from its sides.
TEST_F(MomentsAlbumViewsTest, TheAlbumAndAPastAlbumKeepTheLargePopUpsMargins) {
    MomentsAlbumPopUpView& album = AlbumWithThePastOneOver();
    ASSERT_NE(album.PastAlbum(), nullptr);
    struct Case {
        const char* name;
        Engine::SceneObject* title;
    };
    for (const Case& c : {Case{"album", album._titleParent.Get()},
                          Case{"past album", album.PastAlbum()->_titleParent.Get()}}) {
        ASSERT_NE(c.title, nullptr) << c.name;
        // Turns an object's world corners into a rectangle, taking corner 0 as its lowest and
        // corner 2 as its highest point.
        const auto box = [](const Engine::SceneObject& object) {
            const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
            return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
        };
        // The title sits in the band and the band in the panel, so two steps up from the title
        // reach both boxes in either pop-up.
        Engine::SceneObject& band = *c.title->Parent();
        const Engine::Rect panel = box(*band.Parent());
        // The screen is 1080 by 1920 with y upwards: the band has to end at 1890, and the panel
        // below has to span x from 20 to 1060.
        EXPECT_NEAR(box(band).YMax(), 1920 - 30, 0.5f) << c.name;
        EXPECT_NEAR(panel.YMin(), 30, 0.5f) << c.name;
        EXPECT_NEAR(panel.XMin(), 20, 0.5f) << c.name;
        EXPECT_NEAR(panel.XMax(), 1080 - 20, 0.5f) << c.name;
    }
}

TEST_F(MomentsAlbumViewsTest, APastAlbumOpensItsSetsReadOnlyAndItsBackButtonClosesTheWholeAlbum) {
    MomentsAlbumPopUpView& album = AlbumWithThePastOneOver();
    ASSERT_NE(album.PastAlbum(), nullptr);
    MomentsPastAlbumPopupView& shown = *album.PastAlbum();
    ASSERT_EQ(shown.SetButtons().size(), 2U);
    // The last such event is the past album's, as it was opened after the current one.
    const auto opened = Analytics(Framework::AnalyticsHook::bingo_moments_album_opened);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(Value(opened.back(), "album_id"), "album-spring");
    Shoot("moments-past-album");

    // The Crowd, the second set added, opened from the past album and not from the album under it.
    shown.SetButtons()[1]->OpenSet();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_NE(shown.OpenedSet(), nullptr);
    EXPECT_TRUE(moments->calls->empty()) << "a past album's set is not marked as displayed";
    shown._backToLobbyBtn->Press();
    // The back button asks for the whole album to be closed, not just the past album lying over
    // it.
    EXPECT_EQ(albums->calls, std::vector<std::string>{"Close()"});
}

TEST_F(MomentsAlbumViewsTest, ATimeLimitedSetCountsDownOnItsTileAndInItsPopUpAndShowsWhenItHasEnded) {
    struct Case {
        const char* name;
        std::string end;
        bool counting;
        bool ended;
    };
    // Read once before the loop. The rounds move the clock by a few seconds only, which changes
    // nothing for ends two days ahead or an hour ago.
    const Core::DateTime now = f.driver.Clock().UtcNow();
    // The unreadable end is a case of its own: the set neither counts down nor counts as ended,
    // and keeps its progress and reward.
    for (const Case& c : {Case{"running", (now + TimeSpan::FromDays(2)).ToIsoString(), true, false},
                          Case{"ended", (now - TimeSpan::FromHours(1)).ToIsoString(), false, true},
                          Case{"unreadable", "soon", false, false}}) {
        SCOPED_TRACE(c.name);
        Api::MomentsAlbumResponse data;
        data.set_album_id("album-summer");
        AddSet(data, "set-summer", "Summer Nights", 4);
        Api::MomentsSet& set = *data.mutable_sets(0);
        set.set_is_liveops(true);
        // Both flags are set in each case, so the end time alone makes the difference.
        set.set_should_show_timer(true);
        set.set_end_time(c.end);
        moments->album = MomentsAlbum::From(data);
        moments->tutorialCompleted = true;
        MomentsAlbumPopUpView& album = Album();
        MomentsSetButtonView& tile = *album.SetButtons().at(0);
        EXPECT_EQ(tile._timerView->Object().ActiveSelf(), c.counting);
        EXPECT_EQ(tile._setEnded->ActiveSelf(), c.ended);
        // The ended sign takes the place of the progress; a running countdown stands beside it.
        EXPECT_EQ(tile._setProgressLabel->Object().ActiveSelf(), !c.ended);
        if (c.counting || c.ended) {
            Shoot(std::string("set-tile-") + c.name);
        }
        tile.OpenSet();
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        MomentsSetPopUpView& popup = *album.OpenedSet();
        EXPECT_EQ(popup._timerView->IsRunning(), c.counting);
        EXPECT_EQ(popup._eventEnded->ActiveSelf(), c.ended);
        // An ended set no longer offers its reward.
        EXPECT_EQ(popup._rewardObject->ActiveSelf(), !c.ended);
        if (c.counting) {
            Shoot("set-timer");
        }
        album.Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(MomentsAlbumViewsTest, ATileWhoseCountdownRunsOutShowsTheSetEnded) {
    Api::MomentsAlbumResponse data;
    data.set_album_id("album-summer");
    AddSet(data, "set-summer", "Summer Nights", 4);
    Api::MomentsSet& set = *data.mutable_sets(0);
    set.set_is_liveops(true);
    set.set_should_show_timer(true);
    // Album() uses up one of the three seconds, so about two are left at the first check, and the
    // four run after it go past the end.
    set.set_end_time((f.driver.Clock().UtcNow() + TimeSpan::FromSeconds(3)).ToIsoString());
    moments->album = MomentsAlbum::From(data);
    moments->tutorialCompleted = true;
    // The same tile is kept and checked before and after, so it has to change by itself, without
    // the album being opened again.
    MomentsSetButtonView& tile = *Album().SetButtons().at(0);
    EXPECT_FALSE(tile._setEnded->ActiveSelf());
    f.driver.RunFor(TimeSpan::FromSeconds(4));
    EXPECT_TRUE(tile._setEnded->ActiveSelf());
    EXPECT_FALSE(tile._timerView->Object().ActiveSelf());
}

TEST_F(MomentsAlbumViewsTest, GetCardsClosesTheAlbumAndOpensTheStoresOffers) {
    Api::MomentsAlbumResponse data;
    data.set_album_id("album-summer");
    AddSet(data, "set-stage", "On Stage", 4);
    moments->album = MomentsAlbum::From(data);
    moments->tutorialCompleted = true;
    MomentsAlbumPopUpView& album = Album();
    album.SetButtons().at(0)->OpenSet();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    album.OpenedSet()->_getCardsButton->Press();
    // Close and store are both asked for within the press; no frame runs before the checks.
    EXPECT_EQ(albums->calls, std::vector<std::string>{"Close()"});
    // Stops the test here if the store was not opened, as the next lines read the first entry.
    ASSERT_EQ(store->openings.size(), 1U);
    EXPECT_EQ(store->openings[0].first, Framework::StoreType::Offers);
    EXPECT_FALSE(store->openings[0].second) << "no rewarded-video offer";
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
