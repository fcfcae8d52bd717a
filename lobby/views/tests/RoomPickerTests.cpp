/*
 * Builds the lobby's room carousel and checks how rooms become cards: their order, their reuse,
 * their scale around the centre, what a tap does, and the texts they show. RoomsFixture holds the
 * carousel and two hosts; its Open gives the show its rooms and the player a level before it
 * starts the scene, and later changes reach the cards through the show's events and values. The
 * helpers index the shown cards alone, in the picker's order, so hidden surplus cards do not shift
 * the numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/PickerScrollList.h"
#include "lobby/views/CountdownText.h"
#include "lobby/views/LobbyViewFactories.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/RoomCarouselTemplate.h"
#include "lobby/views/rooms/ShowRoomLiveStateView.h"
#include "lobby/views/rooms/ShowRoomOfflineStateView.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "lobby/views/tests/LobbySceneFixture.h"
#include "lobby/views/tests/LobbyTestHosts.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Views::ShowRoomView;

// The carousel under the canvas with its card factory, over the fixture's show.
struct RoomsFixture : LobbySceneFixture {
    // Built before the constructor body runs, on the canvas object of the base fixture, which the
    // language has finished by then.
    Views::RoomCarouselTemplate::Parts parts = Views::RoomCarouselTemplate::Build(canvasObject, 420);
    std::shared_ptr<TestHost> mia = std::make_shared<TestHost>("host-mia", "Mia", std::vector<std::string>{});
    std::shared_ptr<TestHost> leo = std::make_shared<TestHost>("host-leo", "Leo", std::vector<std::string>{},
                                                                Engine::Color::FromBytes(0x29, 0x79, 0xFF));

    RoomsFixture() { show->hosts = std::vector<std::shared_ptr<IHostViewModel>>{mia, leo}; }

    // Rooms and level are set before Start, so the first cards are made from them, and the two
    // frames let the carousel settle before a test reads it.
    void Open(std::vector<ShowRoomViewModel> rooms, int level = 20) {
        SetRooms(std::move(rooms));
        inventory->level.SetValue(level);
        Start([this](Di::Container& c) {
            Views::BindViewFactories(c, {parts.cardTemplate, parts.content, nullptr, nullptr});
        });
        driver.StepFrames(2);
    }
    void SetRooms(std::vector<ShowRoomViewModel> rooms) {
        // The counts are taken before the list is moved from, and set after it, so that whoever
        // hears the counter change finds the new rooms already in the show.
        OnlineCounterMap counts;
        for (const ShowRoomViewModel& room : rooms) {
            counts[room.GameId] = 120;
        }
        show->rooms = std::move(rooms);
        show->onlineCounter.SetValue(counts);
    }
    // The picker's list keeps hidden cards for reuse, and those are dropped here. With two rooms
    // the result has four cards, as the picker doubles them.
    std::vector<ShowRoomView*> Shown() const {
        std::vector<ShowRoomView*> cards;
        for (ShowRoomView* card : parts.picker->Cards()) {
            if (card != nullptr && card->Object().ActiveSelf()) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (ShowRoomView* card : Shown()) {
            ids.push_back(card->RoomId());
        }
        return ids;
    }
    // An index with no shown card makes at throw, which fails the test instead of reading past the
    // list.
    ShowRoomView& Card(std::size_t index) const { return *Shown().at(index); }
    void Centre(int index) {
        parts.scroll->ScrollTo(index, false);
        driver.Step();
    }
};

TEST(LobbyRoomPicker, OrdersOpenRoomsFirstThenByLevelAndDoublesTwo) {
    using Api::active;
    using Api::closing;
    using Api::inactive;
    struct Case {
        const char* what;
        std::vector<ShowRoomViewModel> rooms;
        std::vector<std::string> cards;
    };
    // Active and closing rooms count as open and come before inactive ones, whatever their level.
    // In the last row a and b are both open at level 5 and keep their list order, while c goes
    // last in spite of its lower level 3. Two rooms are doubled into four cards; one or three are
    // shown once.
    for (const Case& c : {
             Case{"a live room at level 10 before an inactive one at level 1",
                  {TestRoom("later", "Later", inactive, 1), TestRoom("live", "Live", active, 10, "host-mia")},
                  {"live", "later", "live", "later"}},
             Case{"one room", {TestRoom("only", "Only", active, 0, "host-mia")}, {"only"}},
             Case{"three rooms, equal levels keep their order",
                  {TestRoom("c", "C", inactive, 3), TestRoom("a", "A", active, 5), TestRoom("b", "B", closing, 5)},
                  {"a", "b", "c"}},
         }) {
        RoomsFixture f;
        f.Open(c.rooms);
        EXPECT_EQ(f.ShownIds(), c.cards) << c.what;
    }
}

TEST(LobbyRoomPicker, SurplusCardsHideAndComeBackReused) {
    RoomsFixture f;
    f.Open({TestRoom("a", "A", Api::active, 0, "host-mia"), TestRoom("b", "B", Api::active, 0, "host-leo"),
            TestRoom("c", "C", Api::inactive, 0)});
    // The cards' addresses, kept to compare at the end: the same list in the same order means
    // cards were hidden and shown again with other rooms, not remade.
    const std::vector<ShowRoomView*> made = f.parts.picker->Cards();
    ASSERT_EQ(made.size(), 3u);
    f.SetRooms({TestRoom("a", "A", Api::active, 0, "host-mia")});
    f.show->showUpdated.Raise();
    EXPECT_EQ(f.ShownIds(), std::vector<std::string>{"a"});
    f.SetRooms({TestRoom("a", "A", Api::active, 0, "host-mia"), TestRoom("c", "C", Api::inactive, 0),
                TestRoom("d", "D", Api::inactive, 0)});
    f.show->showUpdated.Raise();
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(f.parts.picker->Cards(), made) << "no card made or destroyed";
}

// A room gone from the list while the online counter, refreshed on its own, still counts it: the card
// hidden for it stays hidden through its own update and the counter's next change.
TEST(LobbyRoomPicker, ACardHiddenAsSurplusStaysHiddenWhileTheCounterStillHoldsItsRoom) {
    RoomsFixture f;
    f.Open({TestRoom("a", "A", Api::active, 0, "host-mia"), TestRoom("b", "B", Api::active, 0, "host-leo"),
            TestRoom("c", "C", Api::inactive, 0), TestRoom("d", "D", Api::inactive, 0)});
    ASSERT_EQ(f.ShownIds(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Written to the show directly and not through SetRooms, which would also refresh the online
    // counter; here the counter must still hold room a.
    f.show->rooms = {TestRoom("b", "B", Api::active, 0, "host-leo"), TestRoom("c", "C", Api::inactive, 0),
                     TestRoom("d", "D", Api::inactive, 0)};
    f.show->showUpdated.Raise();
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"b", "c", "d"}));
    f.show->roomCountChanged.Raise();
    f.driver.StepFrames(2);
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST(LobbyRoomPicker, CardsScaleAndAnimateByTheirDistanceFromTheCentre) {
    RoomsFixture f;
    // Set before Open so the first layout uses them. A card at distance d from the centre gets the
    // share 1 - d / 100, held at 0 from 100 on: the neighbour at 50 has animation time 0.5 and
    // scale 0.5 + 0.5 * 0.5 = 0.75, and the cards at 100 and 150 stay at scale 0.5 and time 0.
    f.parts.scroll->_itemSpacing = 50;
    f.parts.picker->_minDistance = 100;
    f.parts.picker->_minScale = 0.5f;
    f.Open({TestRoom("a", "A", Api::active, 0, "host-mia"), TestRoom("b", "B", Api::active, 0, "host-leo"),
            TestRoom("c", "C", Api::active, 0, "host-mia"), TestRoom("d", "D", Api::active, 0, "host-leo")});
    f.Centre(0);
    struct Expect {
        std::size_t card;
        float scale;
        float time;
        bool selected;
    };
    for (const Expect& e : {Expect{0, 1, 1, true}, Expect{1, 0.75f, 0.5f, false}, Expect{2, 0.5f, 0, false},
                            Expect{3, 0.5f, 0, false}}) {
        ShowRoomView& card = f.Card(e.card);
        EXPECT_NEAR(card.RectTransform()->LocalScale().x, e.scale, 1e-4f) << "card " << e.card;
        EXPECT_NEAR(card.RectTransform()->LocalScale().z, e.scale, 1e-4f) << "card " << e.card;
        EXPECT_NEAR(card._scrollAnimation->State(ShowRoomView::ScrollStateName)->NormalizedTime(), e.time, 1e-4f);
        EXPECT_EQ(card.IsSelected(), e.selected) << "card " << e.card;
    }

    // Wholly outside the band (540 + 300 units off the centre), a card keeps the scale it had.
    f.Card(3).RectTransform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    f.parts.scroll->_itemSpacing = 1000;
    f.parts.scroll->Relayout();
    EXPECT_NEAR(f.Card(3).RectTransform()->LocalScale().x, 0.9f, 1e-4f);
    EXPECT_NEAR(f.Card(0).RectTransform()->LocalScale().x, 1, 1e-4f);
}

TEST(ShowRoomView, ATapCountsOnlyOnTheCentredCardAndSaysWhyARoomCannotBeEntered) {
    struct Case {
        const char* what;
        ShowRoomViewModel room;
        int level;
        bool centred;
        std::vector<std::string> lobbyCalls;
        std::vector<std::string> popUps;
    };
    // Level 0 and a player of level 20, so the player lock alone can keep this room shut.
    ShowRoomViewModel forOthers = TestRoom("vip", "VIP Lounge", Api::active, 0, "host-mia");
    forOthers.IsLockedForPlayer = true;
    for (const Case& c : {
             Case{"a card beside the centre", TestRoom("main", "Main", Api::active, 0, "host-mia"), 20, false, {}, {}},
             Case{"a level-locked offline room", TestRoom("night", "Night Owls", Api::inactive, 10), 3, true,
                  {"ShowToastMessage Reach <b>LEVEL 10</b> to unlock"},
                  {}},
             Case{"a room for eligible players only", forOthers, 20, true, {}, {"Only eligible players can enter this room."}},
             Case{"an open room", TestRoom("main", "Main", Api::active, 0, "host-mia"), 20, true, {"PlayGame main"}, {}},
             Case{"an inactive room with no future host", TestRoom("night", "Night Owls", Api::inactive, 0), 20, true,
                  {"ShowToastMessage Room opens in !"},
                  {}},
         }) {
        RoomsFixture f;
        // The second room is inactive at level 99 and so sorts last, which keeps the room under
        // test on card 0. It also gives the carousel something else to centre for the first case.
        f.Open({c.room, TestRoom("other", "Other", Api::inactive, 99)}, c.level);
        f.Centre(c.centred ? 0 : 1);
        ShowRoomView& card = f.Card(0);
        f.audio->calls.clear();
        card.OnTap();
        EXPECT_EQ(f.lobby->calls, c.lobbyCalls) << c.what;
        EXPECT_EQ(f.popUps->shown.size(), c.popUps.size()) << c.what;
        if (!c.popUps.empty() && !f.popUps->shown.empty()) {
            EXPECT_NE(f.popUps->shown[0].find(c.popUps[0]), std::string::npos) << f.popUps->shown[0];
            EXPECT_NE(f.popUps->shown[0].find("Room Locked"), std::string::npos) << f.popUps->shown[0];
        }
        if (std::string(c.what) == "an open room") {
            EXPECT_EQ(f.audio->calls, std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"});
        }
        if (std::string(c.what) == "an inactive room with no future host") {
            EXPECT_FALSE(card.offlineState->_timerGroup->ActiveSelf());
        }
    }
}

TEST(ShowRoomView, EnteringARoomLeavesTheHostPictureToTheRoomsLoadingScreen) {
    RoomsFixture f;
    f.Open({TestRoom("main", "Main", Api::active, 0, "host-mia")});
    f.Centre(0);
    // What the card holds before the tap. After an entry the count must stay the same even when
    // the picker is destroyed, because the picture is left to the loading screen; the second
    // fixture does the same without a tap and must end at 0.
    const int held = f.mia->HeldReferences();
    EXPECT_GE(held, 1);
    f.Card(0).OnTap();
    EXPECT_EQ(f.lobby->calls, std::vector<std::string>{"PlayGame main"});
    f.parts.picker->Object().Destroy();
    f.driver.Step();
    EXPECT_EQ(f.mia->HeldReferences(), held) << "the card no longer gives the entered room's picture back";

    RoomsFixture g;
    g.Open({TestRoom("main", "Main", Api::active, 0, "host-mia")});
    g.parts.picker->Object().Destroy();
    g.driver.Step();
    EXPECT_EQ(g.mia->HeldReferences(), 0) << "without an entry every picture goes back";
}

TEST(ShowRoomView, ALevelRiseUnlocksACardAtOnce) {
    RoomsFixture f;
    // Player level 9 is one short of the room's 10. Reaching exactly 10 below is enough to unlock.
    f.Open({TestRoom("gold", "Gold Room", Api::active, 10, "host-mia")}, 9);
    ShowRoomView& card = f.Card(0);
    EXPECT_TRUE(card._lockedFrame->ActiveSelf());
    EXPECT_FALSE(card._playGroup->ActiveSelf());
    EXPECT_TRUE(card._button->Interactable()) << "locked, it still takes the tap that shows its level";
    EXPECT_EQ(card.liveState->_unselectedHostNameText->Text(), "<b>10</b> to unlock");
    // No frame is run after this, so the card must change within the call itself; the same holds
    // for the play gate further down.
    f.inventory->level.SetValue(10);
    EXPECT_FALSE(card._lockedFrame->ActiveSelf());
    EXPECT_TRUE(card._playGroup->ActiveSelf());
    EXPECT_TRUE(card._button->Interactable());
    f.lobby->playGameAllowed.Raise(false);
    EXPECT_FALSE(card._button->Interactable()) << "and follows the lobby's play gate";
}

TEST(ShowRoomOfflineStateView, CountdownTexts) {
    struct Case {
        Core::TimeSpan left;
        const char* text;
    };
    // The two largest units show and the rest is cut, not rounded: 27 hours and 40 seconds give 1d
    // 3h, 90 minutes and 59 seconds give 1h 30m. Under an hour it is minutes and seconds, and a
    // time already past reads as zero.
    for (const Case& c : {Case{Core::TimeSpan::FromHours(27) + Core::TimeSpan::FromSeconds(40), "1d 3h"},
                          Case{Core::TimeSpan::FromHours(1), "1h 0m"},
                          Case{Core::TimeSpan::FromMinutes(90) + Core::TimeSpan::FromSeconds(59), "1h 30m"},
                          Case{Core::TimeSpan::FromSeconds(59), "0m 59s"},
                          Case{Core::TimeSpan::FromSeconds(-5), "0m 0s"}}) {
        EXPECT_EQ(Views::CountdownText(c.left), c.text);
    }
}

TEST(ShowRoomOfflineStateView, CountsDownToTheEarliestFutureHostWithTheSecondsCut) {
    RoomsFixture f;
    f.driver.Clock().SetUtcNow(f.Now() + Core::TimeSpan::FromSeconds(30));
    ShowRoomViewModel room = TestRoom("night", "Night Owls", Api::inactive, 0);
    // 12:10:50 opens at 12:10:00: 9 min 30 s from 12:00:30, less the frames run since.
    const Core::DateTime start = f.Now() + Core::TimeSpan::FromMinutes(10) + Core::TimeSpan::FromSeconds(20);
    // Four entries to choose from: the earliest future one belongs to a host the show does not
    // know, one of Leo's lies an hour back and the other an hour after Mia's, so Mia's start is
    // the one counted down to.
    room.ScheduledHosts = std::vector<HostScheduleViewModel>{
        {"host-unknown", f.Now() + Core::TimeSpan::FromSeconds(10)},
        {"host-leo", start + Core::TimeSpan::FromHours(1)},
        {"host-mia", start},
        {"host-leo", f.Now() - Core::TimeSpan::FromHours(1)}};
    f.Open({room});
    ShowRoomView& card = f.Card(0);
    EXPECT_EQ(card.offlineState->_timerText->Text(), "IN 9m 29s");
    EXPECT_TRUE(card.offlineState->_timerGroup->ActiveSelf());
    EXPECT_EQ(card.offlineState->_hostNameText->Text(), "with <b>Mia</b>");
    EXPECT_FALSE(card.liveState->Object().ActiveSelf());
    f.Run(10);
    EXPECT_EQ(card.offlineState->_timerText->Text(), "IN 9m 19s") << "ticking every second";
    // About 9 min 19 s were left, so 570 seconds run past the opening.
    f.Run(570);
    EXPECT_FALSE(card.offlineState->_timerGroup->ActiveSelf())
        << "hidden once the room opens: " << card.offlineState->_timerText->Text();
}

TEST(ShowRoomView, NamesInTheCardsMarkupAreEscaped) {
    RoomsFixture f;
    auto sly = std::make_shared<TestHost>("host-sly", "<color=red>Sly</color>");
    f.show->hosts->push_back(sly);
    f.Open({TestRoom("r", "<b>Big</b> Room", Api::active, 0, "host-sly")});
    ShowRoomView& card = f.Card(0);
    // The tags appear in the plain text, so the label took them as characters and not as markup.
    EXPECT_EQ(card.liveState->_selectedRoomNameText->PlainText(), "<b>Big</b> Room");
    EXPECT_EQ(card.liveState->_selectedHostNameText->PlainText(), "with <color=red>Sly</color>");
}

// The slot room's card says what its balance counts: the slot bucks' coin stands before the amount, clear
// of it.
TEST(ShowRoomView, TheSlotCardsBalanceCarriesTheSlotBucksCoin) {
    RoomsFixture f;
    f.inventory->diveVoded.SetValue(51200);
    f.Open({TestRoom("orchard", "Orchardmania", Api::active, 0, "host-mia")});
    ShowRoomView& card = f.Card(0);
    // Puts the card into its slot look by hand, so the test does not depend on how a room's kind
    // is decided.
    card._bingoRoomState->SetActive(false);
    card._slotRoomState->SetActive(true);
    f.Run(0.5);
    EXPECT_EQ(card._slotRoomCurrencyText->Text(), "51,200");
    Engine::SceneObject* coin = card._slotRoomState->Find("IMG_Coin");
    ASSERT_NE(coin, nullptr);
    // Corner 2 lies on the right edge and corner 0 on the left, so the check compares the coin's
    // right side with the text's left.
    const auto icon = coin->TransformAs<Engine::RectTransform>().WorldCorners();
    const auto text = card._slotRoomCurrencyText->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    EXPECT_LE(icon[2].x, text[0].x) << "the coin left of the amount";
    f.Shoot("carousel-slot-room");
}

TEST(LobbyRoomPicker, ASwipeCentresTheNextCard) {
    RoomsFixture f;
    // Listed second but inactive, so it becomes the third card: the first swipe reaches the gold
    // room, locked at 12 for a player of level 6, and the second swipe this one.
    ShowRoomViewModel night = TestRoom("night", "Night Owls", Api::inactive, 0);
    night.ScheduledHosts = std::vector<HostScheduleViewModel>{
        {"host-leo", f.Now() + Core::TimeSpan::FromHours(5) + Core::TimeSpan::FromMinutes(12)}};
    f.Open({TestRoom("main", "Lucky Lounge", Api::active, 0, "host-mia"), night, TestRoom("gold", "Gold Room", Api::active, 12, "host-leo")},
           6);
    f.Centre(0);
    f.Run(0.5);
    EXPECT_TRUE(f.Card(0).IsSelected());
    f.Shoot("carousel-live-centred");

    f.Drag({800, 960}, {620, 960}, 6);
    f.Run(1.5);
    EXPECT_FALSE(f.Card(0).IsSelected());
    EXPECT_TRUE(f.Card(1).IsSelected());
    EXPECT_TRUE(f.Card(1).IsLocked());
    f.Card(1).OnTap();
    f.Shoot("carousel-level-locked");

    f.Drag({800, 960}, {620, 960}, 6);
    f.Run(1.5);
    EXPECT_TRUE(f.Card(2).IsSelected());
    EXPECT_EQ(f.Card(2).offlineState->_timerText->Text(), "IN 5h 11m") << "5 h 12 min ahead, a few seconds ago";
    f.Shoot("carousel-offline-countdown");
}

// A quick drag as a slow window brings it, 400 pixels in four moves over two frames, centres the next card
// as a slow one does.
TEST(LobbyRoomPicker, AQuickDragOverTwoFramesCentresTheNextCard) {
    RoomsFixture f;
    f.Open({TestRoom("main", "Lucky Lounge", Api::active, 0, "host-mia"),
            TestRoom("gold", "Gold Room", Api::active, 0, "host-leo")});
    f.Centre(0);
    f.Run(0.5);
    // 400 pixels is more than twice the 180 of the swipes in the test above, and still moves on by
    // one card.
    f.QuickDrag({800, 960}, {400, 960}, 4, 2);
    f.Run(1.5);
    EXPECT_FALSE(f.Card(0).IsSelected());
    EXPECT_TRUE(f.Card(1).IsSelected());
    f.Shoot("carousel-after-a-quick-drag");
}

}  // namespace
}  // namespace Tovak::Application::Testing
