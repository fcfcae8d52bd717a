/*
 * Checks the paytable pop-up: how it moves through its three pages, how pay lines colour their
 * cells, how pay rules become text, and how the pages look over the machine. Symbols go into the
 * pop-up's template, while pay lines and pay rules go into the fixture's model. Open then builds
 * the pop-up on the canvas, opens it and lets 0.4 s pass. A test that needs other lines or rules
 * changes the model before it calls Open, and the checks read the views' own fields afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/SlotRoomPayRule.pb.h"
#include "protocol/common/SlotRoomPayline.pb.h"
#include "slots/room/tests/SlotViewsFixture.h"
#include "slots/room/views/PaytablePages.h"
#include "slots/room/views/PaytablePopUpView.h"
#include "slots/room/views/PaytableTemplates.h"
#include "slots/room/views/SlotControlTemplates.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient {
namespace {

// The order decides which rule view shows which symbol: the pay rules test finds Seven in view 0
// and Blossom in view 7, and expects eight views for the eight entries here.
const std::vector<PaytableTemplates::PaytableSymbol> Symbols = {
    {"Seven", "Slots/Seven"},     {"Wild", "Slots/Wild"},       {"Heart", "Slots/Heart"},
    {"Diamond", "Slots/Diamond"}, {"Clover", "Slots/Clover"},   {"Spade", "Slots/Spade"},
    {"Coin", "Slots/Coin"},       {"Blossom", "Slots/Blossom"},
};

std::shared_ptr<const Api::SlotRoomPayline> Line(int index, const std::vector<int>& cells) {
    auto line = std::make_shared<Api::SlotRoomPayline>();
    line->set_index(index);
    for (int cell : cells) {
        Api::SlotRoomOutcomeSymbol& coordinate = *line->add_coordinates();
        // Cells are numbered along rows of five, so the remainder gives the reel: cell 12 falls on
        // reel 12 % 5 = 2.
        coordinate.set_reel(cell % 5);
        coordinate.set_row(cell);
    }
    return line;
}

std::shared_ptr<const Api::SlotRoomPayRule> Rule(const std::string& symbol,
                                                 const std::vector<std::pair<int, int>>& pays) {
    auto rule = std::make_shared<Api::SlotRoomPayRule>();
    rule->set_symbol(symbol);
    for (const auto& [count, value] : pays) {
        Api::SlotRoomMatchCountPay& pay = *rule->add_match_count_pay();
        pay.set_match_count(count);
        pay.set_pay_value(value);
    }
    return rule;
}

// The room's configuration of the paytable: three pay lines and the rules of all but the blossom, the
// seven named twice.
struct PaytableFixture : Testing::SlotViewsFixture {
    explicit PaytableFixture(bool machine = false) : SlotViewsFixture(machine) {
        model->payLines = {Line(0, {5, 6, 7, 8, 9}), Line(1, {0, 1, 2, 3, 4}), Line(2, {0, 6, 12, 8, 4})};
        // The first Seven rule lists its counts as 3, 5, 4, so a text running from 5 down to 3
        // cannot come from copying the order given.
        model->payRules = {
            Rule("Seven", {{3, 10}, {5, 100}, {4, 25}}), Rule("Wild", {{5, 500}, {4, 100}, {3, 50}}),
            Rule("Heart", {{3, 5}, {4, 15}, {5, 40}}),   Rule("Diamond", {{3, 5}, {4, 15}, {5, 40}}),
            Rule("Clover", {{3, 4}, {4, 12}, {5, 30}}),  Rule("Spade", {{3, 4}, {4, 12}, {5, 30}}),
            Rule("Coin", {{3, 20}, {4, 60}, {5, 250}}),  Rule("Seven", {{3, 1}})};
    }
    PaytablePopUpView& Open() {
        Engine::SceneObject& root = ShowOnCanvas(PaytableTemplates::PopUp(Symbols));
        popUp = root.GetComponent<PaytablePopUpView>();
        popUp->Open();
        Pass(0.4);
        return *popUp;
    }
    // Null until Open has run, so a test calls Open before it reaches a view through this pointer.
    PaytablePopUpView* popUp = nullptr;
};

bool Shown(const Engine::Ref<Engine::Button>& button) {
    return button->Object().ActiveSelf();
}

TEST(PaytablePopUpViewTest, LeafsThroughItsPagesAndReopensOnTheLastOneShown) {
    PaytableFixture f;
    PaytablePopUpView& view = f.Open();
    struct Expected {
        bool prev;
        bool next;
        bool done;
    };
    // One row per page: the first has no way back, and the last shows the done button in place of
    // next.
    const Expected pages[] = {{false, true, false}, {true, true, false}, {true, false, true}};
    // Reading the sounds also empties the list, so the count checked after the loop starts here.
    f.Sounds();
    // Pressing the hidden previous button on page 0 leaves the index alone and adds no sound.
    view._prevButton->Press();
    EXPECT_EQ(view.PageIndex(), 0);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(view.PageIndex(), page);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view._pages[static_cast<std::size_t>(i)]->ActiveSelf(), i == page);
        }
        EXPECT_EQ(Shown(view._prevButton), pages[page].prev);
        EXPECT_EQ(Shown(view._nextButton), pages[page].next);
        EXPECT_EQ(Shown(view._doneButton), pages[page].done);
        // The third press comes on page 2, where no page follows. Of the four presses in total two
        // change the page, hence the two sounds expected below.
        view._nextButton->Press();
    }
    EXPECT_EQ(view.PageIndex(), 2);
    EXPECT_EQ(f.Sounds(), std::vector<std::string>(2, "PlaySound(ButtonTap, 0, 1)")) << "moves only";

    view._closeButton->Press();
    f.Pass(0.5);
    EXPECT_TRUE(view.IsClosed());
    view.Open();
    f.Pass(0.4);
    EXPECT_EQ(view.PageIndex(), 2);
    EXPECT_TRUE(view._pages[2]->ActiveSelf());
}

TEST(PaytablePayLinesViewTest, ColoursEachLinesCellsAndHidesTheViewsPastTheRoomsLines) {
    PaytableFixture f;
    f.Open();
    auto& lines = *f.popUp->Object().GetComponent<PaytablePayLinesView>();
    // The pop-up is built with 40 line views while the model has three lines, so views 3 to 39
    // must be inactive.
    ASSERT_EQ(lines._payLines.size(), 40u);
    const PaytablePayLineView& middle = *lines._payLines[0];
    EXPECT_EQ(middle._indexText->Text(), "1");
    for (int cell = 0; cell < 15; ++cell) {
        EXPECT_EQ(middle._cells[static_cast<std::size_t>(cell)]->Color(),
                  cell >= 5 && cell < 10 ? lines._activeColor : lines._defaultColor)
            << cell;
    }
    EXPECT_EQ(lines._payLines[2]->_indexText->Text(), "3");
    for (std::size_t i = 0; i < lines._payLines.size(); ++i) {
        EXPECT_EQ(lines._payLines[i]->Object().ActiveSelf(), i < 3) << i;
    }
}

TEST(PaytablePayRulesViewTest, ListsEachSymbolsPaysHighestCountFirstAndLogsWhatIsMissingOrTwice) {
    // The capture starts before the pop-up opens, because the errors about the rules are logged on
    // the way there.
    Framework::LogCapture console;
    PaytableFixture f;
    f.Open();
    auto& rules = *f.popUp->Object().GetComponent<PaytablePayRulesView>();
    ASSERT_EQ(rules._payRules.size(), 8u);
    // If the second Seven rule, {3, 1}, had replaced the first, this text would be x3 = 1.
    EXPECT_EQ(rules._payRules[0]->_descriptionText->Text(), "x5 = 100\nx4 = 25\nx3 = 10")
        << "the first rule wins";
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "'Seven' has a second pay rule"));
    EXPECT_EQ(rules._payRules[7]->_descriptionText->Text(), "\u2014") << "the blossom keeps its text";
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error,
                                 "Cannot find a PayRule for symbol 'Blossom', ignored"));
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 2u);
}

TEST(PaytablePopUpViewTest, ThePagesOverTheMachine) {
    PaytableFixture f(true);
    ASSERT_TRUE(f.landed);
    f.game->state = SlotGameState::Idle;
    // The room's 35 lines: walks of the three rows, reel by reel.
    f.model->payLines.clear();
    for (int i = 0; i < 35; ++i) {
        std::vector<int> cells;
        // The base-3 digits of walk, lowest first, choose the row on each reel; 243 is 3 to the
        // fifth, one digit for each of five reels. For i = 0, walk is 13 with digits 1, 1, 1, 0,
        // 0, which gives cells 5, 6, 7, 3, 4. As 7 shares no factor with 243, the 35 walks all
        // differ.
        for (int reel = 0, walk = (i * 7 + 13) % 243; reel < 5; ++reel, walk /= 3) {
            cells.push_back((walk % 3) * 5 + reel);
        }
        f.model->payLines.push_back(Line(i, cells));
    }
    f.model->payRules.push_back(Rule("Blossom", {{3, 3}, {4, 10}, {5, 25}}));
    f.Show(SlotControlTemplates::Controls(), Engine::Vector3(0, -6.35f, 0));
    PaytablePopUpView& view = f.Open();
    // The names follow the page order. Each picture is taken before the press, and a frame runs
    // after it so that the next page is in place.
    for (const char* page : {"paytable-pays", "paytable-lines", "paytable-lines-last"}) {
        f.Shoot(page);
        view._nextButton->Press();
        f.Frame();
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
