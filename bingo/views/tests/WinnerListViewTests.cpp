/*
 * Checks the list of winners shown during a round: its order, the look of its rows, the reuse of
 * rows and its scrolling. Bingo calls go in through AddItem, which places them in the list's data,
 * and the rows on screen follow after some frames. Tests of the order therefore read the data
 * directly, while tests of the rows step frames first and then ask for the visible row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "bingo/views/winners/WinnerItemModel.h"
#include "bingo/views/winners/WinnerListTemplate.h"
#include "bingo/views/winners/WinnerListView.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/ui/FittedName.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/PaintedAhead.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::BingoClient {
namespace {

// Without an id the player gets one made from the name, so Call("Ann", 1) is "player-Ann" at level
// 10. Tests that want a bot's row pass the id "bot" explicitly.
Api::BingoCall Call(const std::string& name, int place, int level = 10, const std::string& id = "") {
    Api::BingoCall call;
    call.set_display_name(name);
    call.set_place(place);
    call.set_player_level(level);
    call.set_player_id(id.empty() ? "player-" + name : id);
    return call;
}

struct WinnerListTest : ::testing::Test {
    Testing::BingoPopUpFixture s;
    WinnerListView* list = nullptr;

    // The list is built first, then injected, then given two frames, so each test begins with a
    // list that has started and is empty.
    WinnerListTest() {
        Engine::RectTransform& rect = Framework::ViewKit::Centred(s.canvas, "WinnerList", {1000, 1500});
        list = &BuildWinnerListView(rect);
        s.context->Container().InjectSceneObject(rect.Object());
        s.Frames(2);
    }

    // Reads the data and not the rows, so it also covers entries that are scrolled out of view.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const WinnerItemModel& model : list->Data->List()) {
            names.push_back(model.BingoCall.display_name());
        }
        return names;
    }
    // Works only for an index that is on screen at the moment, because the holder is used without
    // a check. Callers step frames first and make sure that enough rows are visible.
    TopWinnerView& Row(int index) const { return *list->GetItemViewsHolderIfVisible(index)->WinnerView(); }
};

TEST_F(WinnerListTest, OrdersByPlaceFromTheHighestAndReplacesARepeatedPlace) {
    EXPECT_FALSE(list->_placeholder->ActiveSelf());
    for (const auto& call : {Call("Ann", 1), Call("Bob", 2), Call("Cleo", 3)}) {
        list->AddItem(call);
    }
    // The calls came in as 1, 2, 3, so each new one went to the top.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cleo", "Bob", "Ann"}));
    list->AddItem(Call("Bea", 2));
    // Place 2 was taken by Bob. Bea takes over his position and the list stays at three entries.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cleo", "Bea", "Ann"}));
    // Placed below every listed one: at the end, not dropped.
    list->AddItem(Call("Zero", 0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cleo", "Bea", "Ann", "Zero"}));
    list->Clear();
    EXPECT_EQ(list->Data->Count(), 0);
}

// The rows come in at a round's end all at once: the row template's pictures are painted ahead once the list
// starts, and kept.
TEST_F(WinnerListTest, TheRowTemplatesPicturesArePaintedAheadAndKept) {
    const Engine::RectTransform* row = list->Parameters().itemPrefab.Get();
    ASSERT_NE(row, nullptr);
    // The helper returns the pictures that fail the check, so an empty list means none did, and a
    // failure prints the ones concerned.
    EXPECT_EQ(Engine::Testing::PicturesNotPaintedAheadAndKept(row->Object()), std::vector<std::string>{});
}

TEST_F(WinnerListTest, RowsShowPlaceBadgeLevelAndNameColouredByLevel) {
    list->AddItem(Call("Bot", 3, 50, "bot"));
    list->AddItem(Call("Six", 2, 6));
    list->AddItem(Call("<color=red>X</color>", 1, 5));
    s.Frames(2);
    ASSERT_GE(list->VisibleItemsCount(), 3);
    struct Expect {
        std::string name;
        Engine::Color color;
        std::string level;
        std::size_t badge;
    };
    // Rows run from the highest place down, so the first row has place 3 and its badge is at index
    // 2, the place less one. The two player rows sit at either side of a colour change: yellow at
    // level 5, white at level 6. The row with the id "bot" is red.
    const Expect rows[] = {{"Bot", Engine::Color(1, 0, 0, 1), "50", 2},
                           {"Six", Engine::Color::White(), "6", 1},
                           {"<color=red>X</color>", Engine::Color(1, 0.92156863f, 0.015686275f, 1), "5", 0}};
    for (int index = 0; index < 3; ++index) {
        const TopWinnerView& row = Row(index);
        const Expect& expect = rows[index];
        SCOPED_TRACE(expect.name);
        // The expected name goes through the same fitting with the row's own width, so the check
        // holds whether or not the name has to be cut.
        EXPECT_EQ(row._nameText->Text(), Framework::FittedName(*row._nameText, expect.name, row._nameWidth));
        EXPECT_NEAR(row._nameText->Color().r, expect.color.r, 0.01f);
        EXPECT_NEAR(row._nameText->Color().g, expect.color.g, 0.01f);
        EXPECT_NEAR(row._nameText->Color().b, expect.color.b, 0.01f);
        EXPECT_EQ(row._levelText->Text(), expect.level);
        for (std::size_t badge = 0; badge < row._placeImages.size(); ++badge) {
            EXPECT_EQ(row._placeImages[badge]->ActiveSelf(), badge == expect.badge);
        }
    }
    // Shown as typed (cut to its width): the markup of the name opens no tag.
    EXPECT_EQ(Engine::RichText::StripTags(Row(2)._nameText->Text()).rfind("<color=", 0), 0u);
}

// A row the list reuses for a bot shows the layout's own frame, without the decoration of the player's
// unlockable frame it showed before.
TEST(WinnerListRowsTest, ABotInARowThatShowedAPlayersFrameShowsTheLayoutsOwnFrame) {
    Testing::BingoPopUpFixture s;
    auto frames = std::make_shared<Framework::FakeUnlockablesService>();
    const std::shared_ptr<Engine::Sprite> playersFrame = Engine::DrawnSprites::Find("UI/Frame");
    const Engine::Color gold = Engine::Color::FromBytes(255, 200, 40);
    // The fake has both a picture and a decoration template for frame 7, so a player wearing it
    // changes the sprite, the colour and the child objects of the row.
    frames->frames[{static_cast<int>(Api::Frame), 7}] = {playersFrame, gold};
    frames->templates[{7, true}] = Engine::SceneTemplate::Build("Sparkles", [](Engine::SceneObject&) {});
    Engine::RectTransform& rect = Framework::ViewKit::Centred(s.canvas, "WinnerList", {1000, 1500});
    WinnerListView& list = BuildWinnerListView(rect);
    s.context->Container().InjectSceneObject(rect.Object());
    // The frames the list's rows are handed.
    list.UnlockablesService = frames;
    s.Frames(2);
    // Clearing first leaves a single entry, so the row wanted is at index 0. The two frames let
    // the list fill the row before it is asked for.
    const auto shown = [&](const Api::BingoCall& call) -> TopWinnerView& {
        list.Clear();
        list.AddItem(call);
        s.Frames(2);
        return *list.GetItemViewsHolderIfVisible(0)->WinnerView();
    };

    TopWinnerView& first = shown(Call("Bot", 1, 50, "bot"));
    // The first bot gives the layout's own sprite and colour, taken before a player's frame has
    // touched the row. They are the values to be restored later.
    const std::shared_ptr<Engine::Sprite> own = first._frameImage->Sprite();
    const Engine::Color ownColor = first._frameImage->Color();
    ASSERT_NE(own, playersFrame);
    Api::BingoCall ann = Call("Ann", 1);
    ann.set_frame(Api::Frame);
    ann.set_unlockable_frame(7);
    TopWinnerView& player = shown(ann);
    // Comparing addresses proves that it is the same row. With a new row, nothing could be left
    // over and the checks below would prove nothing.
    ASSERT_EQ(&player, &first) << "the list reuses its row";
    ASSERT_EQ(player._frameImage->Sprite(), playersFrame);
    ASSERT_NE(player.TemplateInstance(), nullptr);

    TopWinnerView& bot = shown(Call("Bot", 1, 50, "bot"));
    ASSERT_EQ(&bot, &first);
    EXPECT_EQ(bot._frameImage->Sprite(), own);
    EXPECT_EQ(bot._frameImage->Color(), ownColor);
    EXPECT_EQ(bot.TemplateInstance(), nullptr) << "the player's decoration went with the player";
}

TEST_F(WinnerListTest, AnAdditionNearTheTopScrollsThereInAQuarterSecond) {
    // Each higher place goes to the top, so in the end P30 is at index 0 and P1 at index 29.
    for (int place = 1; place <= 30; ++place) {
        list->AddItem(Call("P" + std::to_string(place), place));
    }
    s.Frames(2);
    list->ScrollTo(29, 0.5f, 0.5f);
    s.Frames(1);
    const float far = list->ContentOffset();
    ASSERT_GT(far, 0);
    // Far down the list: an addition leaves it where it stands.
    list->AddItem(Call("P31", 31));
    // P31 joins at the top while the view is near the bottom, and no scrolling starts.
    EXPECT_FALSE(list->IsSmoothScrolling());
    list->ScrollTo(0);
    s.Frames(1);
    list->AddItem(Call("P32", 32));
    EXPECT_TRUE(list->IsSmoothScrolling());
    // 0.26 seconds is just past the quarter second, so the scroll has ended and the offset is
    // exactly 0.
    s.f.driver.Step(Core::TimeSpan::FromSeconds(0.26));
    s.Frames(1);
    EXPECT_FALSE(list->IsSmoothScrolling());
    EXPECT_EQ(list->ContentOffset(), 0);
}

TEST_F(WinnerListTest, Screenshot) {
    Testing::RoundScreenShot shot(s.f);
    const char* names[] = {"Lucky Lou", "Maya", "Ravi", "<b>Zed</b>", "Nora", "Ivy", "Otto", "Kim", "Bot"};
    int level = 3;
    // Levels rise by four from 3 to 35, which brings rows on both sides of the colour change into
    // the picture. The ninth winner gets the bot's id.
    for (int place = 1; place <= 9; ++place) {
        list->AddItem(Call(names[place - 1], place, level, place == 9 ? "bot" : ""));
        level += 4;
    }
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    shot.Shoot("winners-list");
}

}  // namespace
}  // namespace Tovak::BingoClient
