// The hosts' tour's groups of stops and the stops a run may be given (--host --stops).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/vandrel-play/HostTour.h"

namespace Tovak::Play {
namespace {

using Groups = std::vector<std::vector<std::string>>;

TEST(HostTourGroupsTest, TheStopsAskedForRunInTheirGroupsOrAreRefusedWithTheReason) {
    // The whole list is compared, so adding, renaming or reordering a stop in the tour fails here
    // until this list follows.
    const Groups all{
        {"host-login", "host-round"}, {"host-chat", "host-gift"}, {"host-show-game", "host-menu"}};
    EXPECT_EQ(HostTourGroups(), all);
    struct Case {
        std::vector<std::string> asked;
        Groups groups;
        std::string error;
    };
    // The order asked in does not count: gift before chat comes back as chat, gift. Groups with
    // nothing asked of them drop out, as the middle one does in the second case. A refusal yields
    // no groups at all, though host-login, asked for beside tutorial, is a real stop.
    const std::vector<Case> cases{
        {{"host-gift", "host-chat"}, {{"host-chat", "host-gift"}}, ""},
        {{"host-show-game", "host-login"}, {{"host-login"}, {"host-show-game"}}, ""},
        {{"host-menu"}, {}, "the stop host-menu goes on from host-show-game: ask for it too"},
        {{"host-login", "tutorial"}, {}, "the hosts' tour has no stop tutorial"},
    };
    for (const Case& one : cases) {
        const ChosenStops chosen = ChooseHostTourStops(one.asked);
        EXPECT_EQ(chosen.groups, one.groups) << one.asked.front();
        EXPECT_EQ(chosen.error, one.error) << one.asked.front();
    }
}

}  // namespace
}  // namespace Tovak::Play
