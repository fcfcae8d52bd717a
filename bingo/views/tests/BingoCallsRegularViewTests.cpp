/*
 * Sends bingo calls into the stream and checks what becomes of their items. Other players' items
 * come from a pool of at most ten, reused oldest first; the player's own are kept in a list apart
 * and removed when their float ends or the panel is cleared.
 */
#include <gtest/gtest.h>

#include "bingo/views/info/BingoCallsRegularTemplate.h"
#include "bingo/views/info/BingoCallsRegularView.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "platform/core/Random.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

struct StreamFixture : Testing::InfoViewFixture {
    BingoCallsRegularView& view = Add("GRP_Regular", {0, 0}, BuildBingoCallsRegular);

    void Bingo(const std::string& name, int place, bool isPlayer = false) {
        Api::BingoCall call;
        call.set_display_name(name);
        call.set_place(place);
        view.AddBingoCall(call, isPlayer, 1.5f);
    }
};

TEST(BingoCallsRegularView, TheEleventhItemReusesTheFirstAtASeededSpot) {
    Core::Random::Shared().Reseed(7);
    StreamFixture s;
    for (int place = 26; place < 36; ++place) {
        s.Bingo("Player " + std::to_string(place), place);
    }
    ASSERT_EQ(s.view.Pool().size(), 10u);
    // The front is the oldest item. It is noted before the eleventh call, which refills it and
    // moves it to the back.
    const BingoCallRegularView* first = s.view.Pool().front().Get();
    for (const auto& item : s.view.Pool()) {
        const Engine::Vector3 at = item->GetTransform().LocalPosition();
        EXPECT_GE(at.x, -3.2f);
        EXPECT_LE(at.x, 3.2f);
        EXPECT_LE(std::abs(at.y), s.view._dispersion);
    }
    // Markup in a name is escaped, so it shows as typed and does not colour the text.
    s.Bingo("<color=red>X</color>", 36);
    ASSERT_EQ(s.view.Pool().size(), 10u);
    EXPECT_EQ(s.view.Pool().back().Get(), first);
    EXPECT_EQ(first->_placeText->Text(), "36");
    EXPECT_EQ(first->_nameText->Text(), Engine::RichText::Escape("<color=red>X</color>"));
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(first->_animator->Speed(), 1.5f);
}

TEST(BingoCallsRegularView, ThePlayersOwnItemsAreNeverReusedAndGoWhenTheyEndOrAtAClear) {
    StreamFixture s;
    s.Bingo("Me", 30, true);
    s.Bingo("Me", 31, true);
    // Own items don't enter the pool, so a later call can't take one over while it still floats.
    EXPECT_TRUE(s.view.Pool().empty());
    ASSERT_EQ(s.view.PlayerItems().size(), 2u);
    // At speed 1.5 the float lasts 1.6 / 1.5 s.
    s.f.driver.RunFor(TimeSpan::FromSeconds(1.1));
    EXPECT_TRUE(s.view.PlayerItems().empty());
    s.Bingo("Me", 40, true);
    s.Bingo("Other", 41);
    s.view.ClearPanel();
    EXPECT_TRUE(s.view.PlayerItems().empty());
    EXPECT_FALSE(s.view.Pool().front()->Object().ActiveSelf());
    // Clearing takes the own item off its list at once; the step lets its object leave the
    // children before they are counted.
    s.f.driver.Step();
    EXPECT_EQ(s.view.Object().ChildCount(), 3u);  // the markers and the pooled item
}

}  // namespace
}  // namespace Tovak::BingoClient
