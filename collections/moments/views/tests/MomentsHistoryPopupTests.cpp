// The card history and past-album pop-ups: paging, the loader, the rows' texts and the past albums' cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collections/moments/views/MomentsAlbumHistoryPopup.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsHistoryPopup.h"
#include "collections/moments/views/tests/MomentsViewsFixture.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Core::TimeSpan;

// Serves history pages from moments->historyPages, where a page is found under the key that asks
// for it: the first under the empty key, each later one under the key its predecessor carries. The
// tests read what was asked for from the fakes' recorded calls.
class MomentsHistoryPopupTest : public MomentsViewsFixture {
protected:
    // A page of `cards` history items named "<prefix> n", the key the next page's.
    static std::shared_ptr<Api::MomentsCardsHistoryResponse> Page(const std::string& prefix, int cards,
                                                                  const std::string& nextKey) {
        auto page = std::make_shared<Api::MomentsCardsHistoryResponse>();
        for (int c = 1; c <= cards; ++c) {
            Api::MomentsCardHistory& card = *page->add_cards();
            // Ids run from 2 to 9, then 1, and start over: item 8 is "set-stage-9", item 9
            // "set-stage-1" and item 10 "set-stage-2" again.
            card.set_card_id("set-stage-" + std::to_string(1 + c % 9));
            card.set_set_id("set-stage");
            card.set_display_name(prefix + " " + std::to_string(c));
            card.set_prefab_address("Moments/Cards/" + card.card_id());
            card.set_star_rating(1 + c % 3);
            // Items 5 and 10 are gold, the others common.
            card.set_rarity_type(c % 5 == 0 ? Api::moment_rarity_gold : Api::moment_rarity_common);
            card.set_trigger_name(c % 2 == 0 ? "bingo_round" : "welcome_pack");
            card.set_collected_at("2024-03-05T14:30:00");
        }
        // An empty key marks the last page.
        page->set_last_evaluated_key(nextKey);
        return page;
    }
    template <class T>
    T& Open(const std::shared_ptr<Engine::SceneTemplate>& source) {
        // Callers pass a template made on the spot, so the fixture holds on to it; otherwise its
        // last owner could go at the end of the call while the pop-up is still in use.
        templates.push_back(source);
        T& popup = *context->Container().InstantiateComponent<T>(*source, Engine::HandleOf(canvas).get());
        popup.Open();
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        return popup;
    }
    // Counts only the calls that begin with "GetHistory(", whatever key they carry, as the fake
    // records its other calls in the same list.
    int HistoryRequests() const {
        int count = 0;
        for (const std::string& call : *moments->calls) {
            count += call.rfind("GetHistory(", 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Scrolls the list until the row is the last one in sight, then lets a frame run.
    void ShowUpTo(MomentsHistoryListAdapter& list, int index) {
        list.ScrollTo(index, 1, 1);
        f.driver.Step();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(list.LastVisibleItemIndex(), index);
    }
};

// Walks three pages of 10, 10 and 3 rows and pins down when the next is asked for: with three rows
// left below the last one in sight, but not yet with four.
TEST_F(MomentsHistoryPopupTest, ThePagesComeAsTheEndNearsTheFirstBehindTheLoadingScreenTheRestBehindTheWait) {
    moments->historyPages[""] = Page("First", 10, "k1");
    moments->historyPages["k1"] = Page("Second", 10, "k2");
    moments->historyPages["k2"] = Page("Third", 3, "");
    auto& popup = Open<MomentsHistoryPopup>(MomentsViewTemplates::BuildHistoryPopUp());
    MomentsHistoryListAdapter& list = *popup._historyView;
    ASSERT_EQ(list.Data()->Count(), 10);
    EXPECT_EQ(HistoryRequests(), 1) << "six rows in sight leave four below: no page yet";
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(loading->waitingCalls.empty());

    // Row 6 in sight leaves 10 - 1 - 6 = 3 rows below it, which brings the second page.
    ShowUpTo(list, 6);
    ASSERT_EQ(list.Data()->Count(), 20);
    EXPECT_EQ(moments->calls->back(), "GetHistory(k1)");
    EXPECT_EQ(loading->waitingCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(loading->loadingCalls.size(), 2U) << "a later page does not show the loading screen";

    ShowUpTo(list, 15);
    EXPECT_EQ(HistoryRequests(), 2) << "with 20 rows, row 16 in sight leaves four below";
    // One row further leaves 20 - 1 - 16 = 3 below, the same distance as on the first page.
    ShowUpTo(list, 16);
    EXPECT_EQ(HistoryRequests(), 3);
    EXPECT_EQ(moments->calls->back(), "GetHistory(k2)");
    // 10 + 10 + 3 rows: the pages are added to the list and do not replace it.
    EXPECT_EQ(list.Data()->Count(), 23);
    EXPECT_TRUE(list.AllFetched());

    // The very last row, with none below it, would ask for another page if the paging had not
    // ended.
    ShowUpTo(list, 22);
    EXPECT_EQ(HistoryRequests(), 3) << "an empty key ends the paging";
    EXPECT_FALSE(list._emptyListInfo->ActiveSelf());
    Shoot("history");
}

TEST_F(MomentsHistoryPopupTest, AnEmptyFirstPageShowsTheEmptyInfoAndAMissingPageAsksForNoMore) {
    moments->historyPages[""] = Page("None", 0, "");
    auto& popup = Open<MomentsHistoryPopup>(MomentsViewTemplates::BuildHistoryPopUp());
    EXPECT_TRUE(popup._historyView->_emptyListInfo->ActiveSelf());
    EXPECT_TRUE(popup._historyView->AllFetched());
    // Gives the empty list another second in which it could wrongly ask again.
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(HistoryRequests(), 1);
    Shoot("history-empty");
}

TEST_F(MomentsHistoryPopupTest, ARowShowsTheCardItsNameTheTriggersLabelAndTheDate) {
    // One row, whose fields are set to values that each need some work before they are shown:
    // markup in the name, a trigger with a label and a date without zone.
    auto page = Page("Stage", 1, "");
    Api::MomentsCardHistory& card = *page->mutable_cards(0);
    card.set_display_name("<b>Host</b>");
    card.set_trigger_name("moments_booster");
    card.set_collected_at("2024-03-05T14:30:00");
    moments->historyPages[""] = page;
    auto& popup = Open<MomentsHistoryPopup>(MomentsViewTemplates::BuildHistoryPopUp());
    MomentsCardHistoryItemViewHolder* row = popup._historyView->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(row, nullptr);
    // The label's raw text is the escaped name, so the tags show as typed and don't turn the name
    // bold.
    EXPECT_EQ(row->CardName()->Text(), Engine::RichText::Escape("<b>Host</b>"));
    EXPECT_EQ(row->TriggerName()->Text(), "DAUBING A NUMBER!");
    EXPECT_EQ(row->Date()->Text(), "Mar 05 2024, 14:30 PM") << "a text without zone reads as local time";
    ASSERT_NE(row->CardView(), nullptr);
    EXPECT_EQ(row->CardView()->SetId(), "set-stage");
    ASSERT_NE(row->CardView()->Card(), nullptr);
    // The thumbnail gets a card built from the entry, with the entry's own prefab address.
    EXPECT_EQ(row->CardView()->Card()->prefab_address(), card.prefab_address());
}

// An entry carries no place: its thumbnail takes the "#n" of the album's card, and none for a card the
// album does not hold (a past album's).
TEST_F(MomentsHistoryPopupTest, EachThumbnailShowsTheNumberOfTheAlbumsCard) {
    auto page = Page("Stage", 2, "");
    page->mutable_cards(0)->set_card_id("set-stage-4");
    page->mutable_cards(1)->set_card_id("past-card-1");
    page->mutable_cards(1)->set_set_id("past-set");
    moments->historyPages[""] = page;
    auto& popup = Open<MomentsHistoryPopup>(MomentsViewTemplates::BuildHistoryPopUp());
    // A null number stands for a label that has to be hidden.
    const std::pair<int, const char*> rows[] = {{0, "#4"}, {1, nullptr}};
    for (const auto& [index, number] : rows) {
        MomentsCardHistoryItemViewHolder* row = popup._historyView->GetItemViewsHolderIfVisible(index);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->CardView(), nullptr);
        Engine::Label* label = row->CardView()->_number.Get();
        ASSERT_NE(label, nullptr);
        // The label's object is switched off, so a row without a number shows no empty "#".
        EXPECT_EQ(label->Object().ActiveSelf(), number != nullptr) << index;
        if (number != nullptr) {
            EXPECT_EQ(label->Text(), number);
        }
    }
    Shoot("history-numbers");
}

// Checks the two text functions directly, without a pop-up. A trigger without a label of its own
// comes back as it is, and an empty one stays empty.
TEST(MomentsHistoryTextTest, TriggersReadTheirLabelsAndDatesKeepTheTwentyFourHourHourWithItsDesignator) {
    const std::pair<const char*, const char*> triggers[] = {
        {"bingo_round", "Bingo Win"},
        {"moments_booster", "DAUBING A NUMBER!"},
        {"inviter_reward", "Friend invitation"},
        {"summer_party", "summer_party"},
        {"", ""},
    };
    for (const auto& [trigger, label] : triggers) {
        EXPECT_EQ(MomentsTriggerLabel(trigger), label) << trigger;
    }
    // The hour is not turned into a twelve-hour one: 14:30 stays 14:30 and still gets PM, five
    // past midnight is 00:05 AM and noon is 12:00 PM.
    EXPECT_EQ(MomentsHistoryDate(Core::DateTime(2024, 3, 5, 14, 30, 0)), "Mar 05 2024, 14:30 PM");
    EXPECT_EQ(MomentsHistoryDate(Core::DateTime(2023, 12, 31, 0, 5, 0)), "Dec 31 2023, 00:05 AM");
    EXPECT_EQ(MomentsHistoryDate(Core::DateTime(2024, 1, 9, 12, 0, 0)), "Jan 09 2024, 12:00 PM");
}

TEST_F(MomentsHistoryPopupTest, PastAlbumsOpenThroughTheLoaderAndTheCloseGoesBackToTheLobby) {
    moments->pastAlbums = std::make_shared<Api::MomentsAlbumsResponse>();
    // The ids follow from the names, "album-Spring Stage" and "album-Winter Lights", and the first
    // has to equal the id of a logo in the template below.
    for (const char* name : {"Spring Stage", "Winter Lights"}) {
        Api::MomentsShortAlbumResponse& album = *moments->pastAlbums->add_albums();
        album.set_album_id(std::string("album-") + name);
        album.set_display_name(name);
    }
    // The first album's logo is among the template's (with another album's), the second's is not.
    auto& popup = Open<MomentsAlbumHistoryPopup>(MomentsViewTemplates::BuildAlbumHistoryPopUp(
        {{"album-Autumn Leaves", "Autumn Leaves", {}}, {"album-Spring Stage", "Spring Stage", {}}}));
    MomentsAlbumHistoryGridAdapter& grid = *popup._historyView;
    ASSERT_EQ(grid.Data()->Count(), 2);
    EXPECT_FALSE(grid._emptyListInfo->ActiveSelf());
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
    Shoot("past-albums");

    MomentsAlbumHistoryCellViewHolder* first = grid.GetItemViewsHolderIfVisible(0);
    MomentsAlbumHistoryCellViewHolder* second = grid.GetItemViewsHolderIfVisible(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Collects the ids of the logos switched on in a cell; the others are there too, but inactive.
    const auto shown = [](const MomentsAlbumHistoryCellViewHolder& cell) {
        std::vector<std::string> ids;
        for (const Engine::Ref<MomentsSetObjectView>& logo : cell.Logos()->_setLogoViews) {
            if (logo->Object().ActiveSelf()) {
                ids.push_back(logo->_setName);
            }
        }
        return ids;
    };
    EXPECT_EQ(shown(*first), std::vector<std::string>{"album-Spring Stage"});
    // The logo stands in for the name; the second cell, with no logo of its own, falls back to the
    // text.
    EXPECT_FALSE(first->Name()->Object().ActiveSelf());
    EXPECT_EQ(shown(*second), std::vector<std::string>{});
    EXPECT_TRUE(second->Name()->Object().ActiveSelf());
    EXPECT_EQ(second->Name()->Text(), "Winter Lights");
    // Raises the click on the button's event. The fake only records the opening, so this pop-up is
    // still there to be closed next.
    second->Button()->OnClick().Raise();
    popup.Close();
    EXPECT_EQ(albums->calls, (std::vector<std::string>{"OpenPastAlbum(album-Winter Lights)", "Close()"}));
}

// Leaves moments->pastAlbums as the fixture made it, so the grid has no album to show and the
// template no logo.
TEST_F(MomentsHistoryPopupTest, WithoutPastAlbumsTheEmptyInfoShows) {
    auto& popup = Open<MomentsAlbumHistoryPopup>(MomentsViewTemplates::BuildAlbumHistoryPopUp({}));
    EXPECT_TRUE(popup._historyView->_emptyListInfo->ActiveSelf());
    EXPECT_EQ(popup._historyView->Data()->Count(), 0);
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
