/*
 * Plays bingo calls into a winners view and checks the tiles that come out. Each call goes through
 * the fixture's Bingo into AddBingoCall, after which the newest tile stands at the front of the
 * pool and SlotOf tells which slot holds it. Tiles take slots from 5 down to 0, and from then on
 * the tile at the back of the pool is used again for the next call. The later tests follow a
 * tile's name, place icon and face picture, and the clearing of the panel.
 */
#include <gtest/gtest.h>

#include "bingo/views/info/BingoCallsWinnerTemplate.h"
#include "bingo/views/info/BingoCallsWinnerView.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {
namespace {

struct WinnersFixture : Testing::InfoViewFixture {
    // The base fixture is complete before this initializer runs, so Add can already build the
    // view.
    BingoCallsWinnerView& view = Add("GRP_Winners", {0, 0}, BuildBingoCallsWinner);

    void Bingo(const std::string& name, int place) {
        Api::BingoCall call;
        call.set_display_name(name);
        call.set_place(place);
        // The picture's address is derived from the name, so a test can tell which face a handle
        // was asked for.
        call.set_profile_picture("https://faces.test/" + name);
        view.AddBingoCall(call);
    }
    // A tile counts as being in a slot when its transform hangs directly under that slot; -1 means
    // it hangs under none of them.
    int SlotOf(const BingoCallWinnerView& item) const {
        for (std::size_t slot = 0; slot < view._bingoCallsPosition.size(); ++slot) {
            if (item.GetTransform().Parent() == view._bingoCallsPosition[slot].Get()) {
                return static_cast<int>(slot);
            }
        }
        return -1;
    }
};

TEST(BingoCallsWinnerView, FillsSlotsFiveToOneThenScrollsReusingThePlaceholder) {
    WinnersFixture w;
    w.Bingo("Ann", 1);
    // One call leaves two tiles: Ann's in front and an inactive spare at the back, whose address
    // is kept to recognise it when it is used.
    ASSERT_EQ(w.view.Pool().size(), 2u);
    const BingoCallWinnerView* placeholder = w.view.Pool().back().Get();
    EXPECT_FALSE(placeholder->Object().ActiveSelf());
    EXPECT_EQ(w.SlotOf(*w.view.Pool().front()), 5);
    for (int place = 2; place <= 5; ++place) {
        w.Bingo("P" + std::to_string(place), place);
        // Place 2 lands in slot 4 and place 5 in slot 1, which leaves slot 0 for the sixth call.
        EXPECT_EQ(w.SlotOf(*w.view.Pool().front()), 6 - place);
    }
    w.Bingo("Sixth", 6);
    EXPECT_EQ(w.view.Pool().front().Get(), placeholder);
    EXPECT_EQ(w.SlotOf(*placeholder), 0);
    EXPECT_TRUE(placeholder->Object().ActiveSelf());
    EXPECT_EQ(placeholder->_nameText->Text(), "Sixth");
    EXPECT_EQ(w.SlotOf(*w.view.Pool()[1]), 1);  // the fifth moved down
    w.f.driver.Step();
    EXPECT_TRUE(w.view.PanelAnimator()->GetCurrentAnimatorStateInfo(0).IsName("AddBall"));
    // With the spare in use the oldest tile is at the back, and the seventh call has to take that
    // same object instead of making another.
    const BingoCallWinnerView* first = w.view.Pool().back().Get();
    EXPECT_EQ(first->_nameText->Text(), "Ann");
    w.Bingo("Seventh", 7);
    EXPECT_EQ(w.view.Pool().front().Get(), first);
}

// The newest tile pops in and comes back to its own size, a slow frame passing the pop's end unsampled too.
TEST(BingoCallsWinnerView, TheNewestTileSettlesAtItsSizeAfterItsPopWhateverTheFramePace) {
    for (const double frame : {1.0 / 60, 0.3}) {
        WinnersFixture w;
        for (int place = 1; place <= 6; ++place) {
            w.Bingo("P" + std::to_string(place), place);
        }
        // Both paces cover more than a second of scene time: 64 steps of 1/60 s, or 4 + 3 = 7
        // steps of 0.3 s.
        for (int step = 0; step < 4 + static_cast<int>(1.0 / frame); ++step) {
            w.f.driver.Step(Core::TimeSpan::FromSeconds(frame));
        }
        EXPECT_FLOAT_EQ(w.view._bingoCallsPosition[0]->LocalScale().x, 1) << frame << " s frames";
        EXPECT_FLOAT_EQ(w.view._bingoCallsPosition[0]->LocalScale().y, 1) << frame << " s frames";
    }
}

TEST(BingoCallsWinnerView, PlaceIconsNamesAsTypedAndFacesFromTheirHandles) {
    WinnersFixture w;
    w.Bingo("<color=red>X</color>", 2);
    BingoCallWinnerView& item = *w.view.Pool().front();
    // Shown as typed, cut to the tile.
    EXPECT_EQ(item._nameText->Text(), Engine::RichText::Escape("<color=") + "\u2026");
    EXPECT_EQ(item._placeText->Text(), "2");
    // Icons are indexed from zero, so place 2 lights index 1 and leaves index 0 dark.
    EXPECT_TRUE(item._icons[1]->ActiveSelf());
    EXPECT_FALSE(item._icons[0]->ActiveSelf());
    item.SetPlace(17);
    EXPECT_TRUE(item._icons[3]->ActiveSelf());  // the last icon beyond the crowns

    EXPECT_TRUE(item._loading->ActiveSelf());
    ASSERT_EQ(w.images->handles.size(), 1u);
    EXPECT_EQ(w.images->handles[0]->Uri(), "https://faces.test/<color=red>X</color>");
    auto face = Engine::DrawnSprites::Find("Icons/Heart");
    // The handle is finished by hand: until then the loading mark shows, and afterwards the face
    // takes its place.
    w.images->handles[0]->Finish(face);
    EXPECT_EQ(item._faceImage->Sprite(), face);
    EXPECT_FALSE(item._loading->ActiveSelf());

    w.view.Collapse();
    EXPECT_TRUE(w.view.IsCollapsed());
    EXPECT_EQ(w.view._topNText->Text(), "TOP 25");
    // Clearing also undoes the collapse, so the next round starts with an open, empty panel.
    w.view.ClearPanel();
    EXPECT_FALSE(w.view.IsCollapsed());
    EXPECT_TRUE(w.view.Pool().empty());
    // The release is looked for a frame after the clearing, and the one handle must be released
    // exactly once.
    w.f.driver.Step();
    EXPECT_EQ(w.images->handles[0]->releases, 1);
}

TEST(BingoCallsWinnerView, LongNamesAreCutBetweenCharactersToTheirTile) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"Bob", "Bob"},
        {"<color=red>Eve</color>", "<color=\u2026"},
        {"Alexandrina Montgomery", "Alexand\u2026"},
        {"Alexand Montgomery", "Alexand\u2026"},  // no space before the ellipsis
        {"ÉloïseÅströmberg", "ÉloïseÅs\u2026"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinnersFixture w;
        w.Bingo(c.name, 1);
        const BingoCallWinnerView& item = *w.view.Pool().front();
        // PlainText is compared because Text carries the escapes of names with markup. The
        // accented name keeps eight characters, which take eleven bytes in UTF-8, so a cut counted
        // in bytes could split a letter.
        EXPECT_EQ(item._nameText->PlainText(), c.shown);
        EXPECT_LE(item._nameText->PreferredWidth(), item._nameWidth);
    }
    // Without a width the name is shown whole.
    WinnersFixture whole;
    whole.Bingo("x", 1);
    BingoCallWinnerView& item = *whole.view.Pool().front();
    item._nameWidth = 0;
    item.SetName("Alexandrina Montgomery");
    EXPECT_EQ(item._nameText->PlainText(), "Alexandrina Montgomery");
}

}  // namespace
}  // namespace Tovak::BingoClient
