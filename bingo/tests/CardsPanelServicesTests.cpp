/*
 * Builds CardsPanelServices over fake services and checks the two values it works out from them:
 * the item named by the active events and the card multiplier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bingo/CardsPanelServices.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/contracts/testing/FakeMultiplierCardsService.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {
namespace {

// Events that collect nothing are passed over: a basic event before an item collection event still
// gives EventItem. Among collecting events the first in the list decides, so animal quest before
// item collection gives AnimalQuestItem; if none collects, the answer is None.
TEST(CardsPanelServices, TheFirstCollectingEventNamesTheItemThatFliesAtTheCardPrice) {
    struct Case {
        std::vector<Api::EventType> events;
        Api::ItemId item;
    };
    const std::vector<Case> cases = {
        {{}, Api::ItemId::None},
        {{Api::basic_event, Api::staged_event}, Api::ItemId::None},
        {{Api::basic_event, Api::item_collection_event}, Api::EventItem},
        {{Api::bingo_quest_event}, Api::EventItem},
        {{Api::animal_quest_event, Api::item_collection_event}, Api::AnimalQuestItem},
    };
    for (const Case& c : cases) {
        auto events = std::make_shared<Application::FakeEventService>();
        for (Api::EventType type : c.events) {
            events->activeEvents.emplace_back().set_event_type(type);
        }
        auto multipliers = std::make_shared<FakeMultiplierCardsService>();
        // The multiplier is 3 in each case, with or without events: it comes from this fake and
        // does not depend on the event list.
        multipliers->currentMultiplier->set_multiplier(3);
        CardsPanelServices services({std::make_shared<FakeLuckyDaubService>(),
                                     std::make_shared<Application::FakeCollectionsService>(),
                                     std::make_shared<Application::FakeCellTransformRequester>(), events,
                                     std::make_shared<Application::FakeGoldenBallDropViewModel>(),
                                     multipliers});
        EXPECT_EQ(services.ActiveEventCollectable(), c.item) << c.events.size();
        EXPECT_EQ(services.CardsMultiplier(), 3);
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
