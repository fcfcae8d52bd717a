// The collections', eggs', flying tokens' and cell transforms' mocks of the test scenes: nothing held, the
// configuration and a volley completing at once, the fetches never answering, the rest refused at the call.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

// Each call refuses at once with "<owner>::<member> is not implemented".
void ExpectRefused(const std::string& owner,
                   const std::vector<std::pair<const char*, std::function<void()>>>& calls) {
    // Goes on to the next call after a failure, so one run lists each member that did not refuse.
    // An exception that is not a logic_error is not caught here and ends the test.
    for (const auto& [member, call] : calls) {
        try {
            call();
            ADD_FAILURE() << member << " did not refuse";
        } catch (const std::logic_error& thrown) {
            // The whole text is compared, so the label in the table must be the member's exact
            // name, as in "MockEggService::OpenEgg is not implemented".
            EXPECT_EQ(std::string(thrown.what()), owner + "::" + member + " is not implemented");
        }
    }
}

// Covers three kinds of behaviour in one mock: plain answers for a feature that is off, streams
// that either complete or stay open, and one call that throws.
TEST(MockCollectionsServiceTest, TheFeatureIsOffTheConfigCompletesTheFetchesNeverAnswerAndArtRefuses) {
    MockCollectionsService mock;
    mock.Initialize();
    EXPECT_FALSE(mock.IsCollectionsRunning().Value());
    EXPECT_FALSE(mock.IsFeatureEnabled());
    EXPECT_EQ(mock.UnlockLevel(), 0);
    EXPECT_TRUE(mock.Collections().empty());
    EXPECT_EQ(mock.GeneralData(), nullptr);
    // With no collections held, an id still gets the plain rarity as its answer and not an error.
    EXPECT_EQ(mock.GetCollectionPrizeRarity("fox"), Api::rarity_plain);
    Rx::Testing::Recorder<Rx::Unit> config;
    config.Watch(mock.FetchConfig());
    // Nothing in this test advances time, so the completion has to arrive while the recorder
    // subscribes.
    EXPECT_EQ(config.completions, 1);
    Rx::Testing::Recorder<std::vector<Application::CollectionEntry>> page;
    page.Watch(mock.FetchCollections(0));
    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> one;
    one.Watch(mock.GetCollectionById("forest"));
    // Fails if the stream has ended or has given a value; an open and empty stream is the only
    // outcome that passes.
    EXPECT_FALSE(page.Ended() || !page.values.empty()) << "no stream: nothing ever comes";
    EXPECT_FALSE(one.Ended() || !one.values.empty());
    // There is no result to check: the call only has to return without throwing, unlike the one
    // refused below.
    mock.AddSeenStateForItemId("fox", Api::rarity_plain);
    ExpectRefused("MockCollectionsService",
                  {{"LoadCollectionData", [&] { (void)mock.LoadCollectionData("forest", true); }}});
}

// The plain getters answer as if there were no eggs, while the operations throw before they return
// anything.
TEST(MockEggServiceTest, NoEggsAndEveryOperationRefusesAtTheCall) {
    MockEggService mock;
    EXPECT_FALSE(mock.HasEggToOpen());
    EXPECT_FALSE(mock.TopHudIconVisible().Value());
    EXPECT_EQ(mock.Eggs(), nullptr);
    // An empty message is enough, as it only fills the parameter of a call that refuses.
    const Api::Egg egg;
    // The returned values are discarded without a subscription, so the exception must come from
    // the call and not from a stream.
    ExpectRefused("MockEggService", {{"UpdateStatus", [&] { (void)mock.UpdateStatus(); }},
                                     {"ShowPendingEggs", [&] { (void)mock.ShowPendingEggs(); }},
                                     {"InstantOpenEgg", [&] { (void)mock.InstantOpenEgg("e"); }},
                                     {"StartIncubating", [&] { (void)mock.StartIncubating("e"); }},
                                     {"OpenEgg", [&] { (void)mock.OpenEgg("e"); }},
                                     {"DismissEgg", [&] { (void)mock.DismissEgg("e"); }},
                                     {"GetSpeedUpPrice", [&] { (void)mock.GetSpeedUpPrice(egg); }},
                                     {"ShowTopHudIcon", [&] { mock.ShowTopHudIcon(true); }}});
}

TEST(MockFlyingTokenServiceTest, AVolleyCompletesAtOnceEvenWithNothingAndTheRequesterFindsNoCell) {
    MockFlyingTokenService tokens;
    Rx::Testing::Recorder<Rx::Unit> volley;
    // Passes zeros for most of the arguments, and the volley still has to complete, so a caller
    // that waits for its end is not held up.
    volley.Watch(tokens.SendItemTokenVolley(Api::Coins, {0, 0}, 0, 0, 0.5F, 0.1F, 0, 0, 0));
    EXPECT_EQ(volley.completions, 1);
    MockCellTransformRequester cells;
    // An empty list is accepted and leaves the cards empty.
    cells.AddCards({});
    EXPECT_TRUE(cells.Cards().empty());
    // A cell that cannot be found is reported as null and not by an exception.
    EXPECT_EQ(cells.GetCell(0, 12), nullptr);
}

}  // namespace
}  // namespace Tovak::Mock
