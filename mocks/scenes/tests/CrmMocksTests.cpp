#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/time/DateTimeUtils.h"
#include "mocks/scenes/crm/MockChainOfferService.h"
#include "mocks/scenes/crm/MockCrmService.h"
#include "mocks/scenes/room/MockBingoPopUpService.h"
#include "platform/core/TestDriver.h"
#include "platform/core/TimeZone.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

TEST(MockCrmServiceTest, ThreeBannersComeOneFrameAfterTheStartAndDataUpdatedOnce) {
    Core::TestDriver driver;
    // Two hours east of UTC: an end date of local time written with a Z would be two hours off.
    Core::ScopedLocalTimeZone zone(Core::TimeZone::FixedOffset(TimeSpan::FromHours(2)));
    MockCrmService crm;
    int updates = 0;
    (void)crm.DataUpdated().Add([&] { ++updates; });
    crm.Initialize();
    EXPECT_TRUE(crm.Banners().empty());
    driver.Step();
    const Core::DateTime published = driver.Clock().UtcNow();
    const std::vector<MockCrmService::Popup> banners = crm.Banners();
    ASSERT_EQ(banners.size(), 3U);
    EXPECT_EQ(updates, 1);
    std::vector<std::string> ids;
    for (const auto& banner : banners) {
        ids.push_back(banner->popup_id());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Test-1", "Test-2", "Test-3"}));
    EXPECT_EQ(banners[0]->priority(), 1);
    EXPECT_EQ(banners[1]->priority(), 2);
    // The end dates in UTC from the publication: 30 minutes, an hour, none.
    EXPECT_NEAR((Framework::DateTimeUtils::ParseFromIso(banners[0]->end_date()) - published).TotalMinutes(),
                30, 0.001);
    EXPECT_NEAR((Framework::DateTimeUtils::ParseFromIso(banners[1]->end_date()) - published).TotalMinutes(),
                60, 0.001);
    EXPECT_EQ(banners[0]->end_date().back(), 'Z');
    EXPECT_TRUE(banners[2]->end_date().empty());
    EXPECT_EQ(banners[0]->banner_art_url(), banners[2]->banner_art_url());
    EXPECT_NE(banners[0]->banner_art_url(), banners[1]->banner_art_url());
    EXPECT_TRUE(banners[0]->has_button() && banners[0]->button().text().empty());

    // Published once: a later handler never hears it, and expired banners stay.
    int late = 0;
    (void)crm.DataUpdated().Add([&] { ++late; });
    driver.RunFor(TimeSpan::FromHours(2), 10);
    EXPECT_EQ(late + updates, 1);
    EXPECT_EQ(crm.Banners().size(), 3U);
    crm.Dispose();
}

TEST(MockCrmServiceTest, DisposedInItsFirstFrameItPublishesNothing) {
    Core::TestDriver driver;
    MockCrmService crm;
    int updates = 0;
    (void)crm.DataUpdated().Add([&] { ++updates; });
    crm.Initialize();
    crm.Dispose();
    driver.StepFrames(3);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(crm.Banners().empty());
}

// What the CRM, chain-offer and round pop-up mocks hand out is read or subscribed without failing: shows
// complete at once without calling back, and what has nothing to answer never gives a value.
TEST(CrmMocksTest, ShowsCompleteAtOnceAndNoneNeverAnswers) {
    Core::TestDriver driver;
    MockCrmService crm;
    MockChainOfferService chains;
    MockBingoPopUpService popUps;
    int values = 0;
    int completions = 0;
    const auto count = [&](const auto& stream) {
        stream.Subscribe([&](const auto&) { ++values; }, [](std::exception_ptr) {}, [&] { ++completions; })
            .Dispose();
    };
    bool called = false;
    count(crm.ShowCrmPopup(Api::lobby));
    count(crm.ShowCrmPopupWithoutNotifying(Api::CRMPopup()));
    count(crm.UpdateCrmPopupsData());
    count(popUps.ShowLateRoundJoinConfirmationPopUp([&](bool, bool) { called = true; }));
    count(popUps.ShowWinnerPopUp({}, false));
    EXPECT_EQ(values, 5);
    EXPECT_EQ(completions, 5);
    EXPECT_FALSE(called) << "the late join learns of no choice";

    values = completions = 0;
    count(chains.ClaimOffer(Api::PopupChainOffer(), 0));
    count(chains.ShowEggRewardPopup());
    count(chains.UpdateStoreData());
    EXPECT_EQ(values + completions, 0);
    EXPECT_FALSE(chains.GetActiveEvents().has_value());
    EXPECT_FALSE(crm.EndlessOffers().has_value() || crm.CrmOffers().has_value());
    EXPECT_FALSE(crm.AnyPopupTriggeredInLocation(Api::lobby));
}

}  // namespace
}  // namespace Tovak::Mock
