// A pull-tab card over its row views: rows laid by index, as many as the rarity has, a refresh of the same
// card leaving torn rows alone, and a won card's row effects reset after the win has shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabCardItemView.h"
#include "liveops/views/tests/PullTabTestRows.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"

namespace Tovak::Views {
namespace {

using Application::FakePullTabPartyViewModel;
using Testing::Row;
using Testing::TestRow;

constexpr int Slots = 5;

Api::PullTabCard Card(Api::PullTabCardRarity rarity, const std::vector<int>& rowIndexes, int openUpTo = 0) {
    Api::PullTabCard card;
    card.set_card_rarity(rarity);
    for (const int index : rowIndexes) {
        *card.add_rows() = Row(index, index <= openUpTo);
    }
    return card;
}

class PullTabCardItemViewTest : public ::testing::Test {
protected:
    PullTabCardItemViewTest() {
        std::vector<PullTabCardItemView::RowSlot> slots;
        for (int index = 0; index < Slots; ++index) {
            rows.push_back(std::make_unique<TestRow>(model));
            Engine::SceneObject& object = scene.CreateObject("GRP_Row_" + std::to_string(index));
            object.SetActive(index % 2 == 0);
            slots.push_back({&object, &rows.back()->view, {}});
        }
        card = std::make_unique<PullTabCardItemView>("GoldCardView", model, std::move(slots));
    }

    std::vector<int> ShownIndexes() const {
        std::vector<int> shown;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (card->Rows()[index].object->ActiveSelf()) {
                shown.push_back(rows[index]->view.Row().row_index());
            }
        }
        return shown;
    }

    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Card");
    std::shared_ptr<FakePullTabPartyViewModel> model = std::make_shared<FakePullTabPartyViewModel>();
    std::vector<std::unique_ptr<TestRow>> rows;
    std::unique_ptr<PullTabCardItemView> card;
};

TEST_F(PullTabCardItemViewTest, RowsAreLaidByIndexAsManyAsTheRarityHas) {
    struct Case {
        Api::PullTabCardRarity rarity;
        std::vector<int> rowIndexes;  // as the server sends them
        std::vector<int> shown;       // the row index each shown view holds, from the first view
    };
    for (const Case& c : {Case{Api::PullTabCardRarityCommon, {3, 1, 2}, {1, 2, 3}},
                          Case{Api::PullTabCardRarityRare, {4, 2, 3, 1}, {1, 2, 3, 4}},
                          Case{Api::PullTabCardRarityGold, {5, 1, 4, 2, 3}, {1, 2, 3, 4, 5}}}) {
        card->Bind("card-" + std::to_string(c.rarity), Card(c.rarity, c.rowIndexes));
        EXPECT_EQ(ShownIndexes(), c.shown) << c.rarity;
    }
}

TEST_F(PullTabCardItemViewTest, ACardShortOfRowsBindsThoseItHasAndStops) {
    card->Bind("short", Card(Api::PullTabCardRarityGold, {2, 1}));
    EXPECT_EQ(rows[0]->view.Row().row_index(), 1);
    EXPECT_EQ(rows[1]->view.Row().row_index(), 2);
    EXPECT_TRUE(card->Rows()[2].object->ActiveSelf()) << "the first view without a row is shown";
    EXPECT_EQ(rows[2]->view.Row().row_index(), 0) << "and bound to nothing";
}

TEST_F(PullTabCardItemViewTest, BindingTheCardShownAgainLeavesItsRowsAlone) {
    card->Bind("card-1", Card(Api::PullTabCardRarityCommon, {1, 2, 3}));
    card->Bind("card-1", Card(Api::PullTabCardRarityCommon, {1, 2, 3}, 3));
    EXPECT_FALSE(rows[0]->view.Row().is_open()) << "the same id: the rows keep what they show";
    card->Bind("card-2", Card(Api::PullTabCardRarityCommon, {1, 2, 3}, 3));
    EXPECT_TRUE(rows[0]->view.Row().is_open());
}

// The card's last row torn, won or lost, with its first row won before: the lines and checks stay while the
// card shows, and go once it has left (not before a second after a won last row).
TEST_F(PullTabCardItemViewTest, AFinishedCardKeepsItsWonRowsWhileItShowsAndResetsThemOnceItHasLeft) {
    struct Case {
        bool lastWins;
        double leavesAfter;  // seconds after the answer that the card stops showing
        double resetAfter;   // seconds after the answer that its effects are gone
    };
    for (const Case& c : {Case{true, 1.1, 1.1}, Case{false, 0.6, 0.6}, Case{true, 0.5, 1.0}}) {
        SCOPED_TRACE(::testing::Message() << c.lastWins << " leaves after " << c.leavesAfter);
        const std::string id = "card-" + std::to_string(c.lastWins) + std::to_string(c.leavesAfter);
        Api::PullTabCard dealt = Card(Api::PullTabCardRarityCommon, {1, 2, 3}, 2);
        dealt.mutable_rows(1)->mutable_symbols(0)->set_amount(5);  // row 2 open and lost
        model->cards.Put(id, std::make_shared<Api::PullTabCard>(dealt));
        card->Bind(id, dealt);
        driver.Step();
        ASSERT_TRUE(rows[0]->view.CompleteVfx().RainbowShown()) << "row 1 won before";
        auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
        *reply->mutable_row() = Row(3, true);
        if (c.lastWins) {
            *reply->mutable_payout() = reply->row().symbols();
        }
        model->revealReply = reply;
        model->answerRevealNextFrame = true;
        model->cards.Remove(id);  // its last row: the service no longer holds it
        rows[2]->DragLeft(0.9F);
        driver.Step();
        ASSERT_EQ(rows[2]->view.CompleteVfx().RainbowShown(), c.lastWins);
        const double start = driver.Loop().Time();
        auto shows = [&] {
            return rows[0]->view.CompleteVfx().RainbowShown() && rows[0]->view.CompleteVfx().CheckShown() &&
                   rows[2]->view.CompleteVfx().RainbowShown() == c.lastWins;
        };
        while (driver.Loop().Time() - start < c.leavesAfter - 0.02) {
            driver.Step();
            ASSERT_TRUE(shows()) << "still on show " << driver.Loop().Time() - start;
        }
        for (const auto& slot : card->Rows()) {
            slot.object->SetActive(false);  // the pop-up hides the card
        }
        while (driver.Loop().Time() - start < c.resetAfter - 0.02) {
            driver.Step();
            ASSERT_TRUE(shows()) << "hidden, before its pause ends " << driver.Loop().Time() - start;
        }
        driver.StepFrames(3);
        EXPECT_FALSE(rows[0]->view.CompleteVfx().RainbowShown());
        EXPECT_FALSE(rows[2]->view.CompleteVfx().RainbowShown());
        EXPECT_FLOAT_EQ(rows[2]->view.CompleteVfx().Fill(), 0);
        for (const auto& slot : card->Rows()) {
            slot.object->SetActive(true);
        }
    }
}

TEST_F(PullTabCardItemViewTest, ARowsSymbolsAreDrawnAsBoundAndAgainWithTheRevealsAnswer) {
    std::vector<int> drawn;  // the first symbol's amount at each drawing
    std::vector<PullTabCardItemView::RowSlot> slots;
    for (std::size_t index = 0; index < 3; ++index) {
        slots.push_back({nullptr, &rows[index]->view, [&drawn](const Api::PullTabRow& row) {
                             drawn.push_back(row.symbols_size() > 0 ? row.symbols(0).amount() : -1);
                         }});
    }
    card = std::make_unique<PullTabCardItemView>("CommonCardView", model, std::move(slots));
    model->cards.Put("card-1",
                     std::make_shared<Api::PullTabCard>(Card(Api::PullTabCardRarityCommon, {1, 2, 3})));
    card->Bind("card-1", Card(Api::PullTabCardRarityCommon, {1, 2, 3}));
    EXPECT_EQ(drawn, (std::vector<int>{15, 15, 15}));
    auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
    *reply->mutable_row() = Row(1, true);
    reply->mutable_row()->mutable_symbols(0)->set_amount(250);  // what the server put under the paper
    model->revealReply = reply;
    model->answerRevealNextFrame = true;
    driver.Step();
    rows[0]->DragLeft(0.9F);
    driver.Step();
    EXPECT_EQ(drawn, (std::vector<int>{15, 15, 15, 250}));
}

}  // namespace
}  // namespace Tovak::Views
