/*
 * Checks the mapping between notification kinds and the names used for them on the wire, in both
 * directions. The first test parses chosen texts, including near misses; the second walks the
 * enumeration's descriptor and takes each value to its name and back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "protocol/WebsocketNotificationTypesExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(WebsocketNotificationTypesExtensionsTests, FrameTypesAreTheSchemasValueNamesMatchedExactly) {
    struct Case {
        std::string text;
        std::optional<WebsocketNotificationTypes> type;
    };
    // Matching is exact, with no change of case and no trimming. The text "1" is refused although
    // ball_call has the number 1, so a number cannot stand in for a name. The refused empty text
    // does not fall back to not_set.
    const std::vector<Case> cases = {
        {"not_set", not_set},
        {"ball_call", ball_call},
        {"chat_msg", chat_msg},
        {"batched", batched},
        {"round_start_time_changed_notification", round_start_time_changed_notification},
        {"video_round_break_scheduled_notification", video_round_break_scheduled_notification},
        {"slot_room_update_notification", slot_room_update_notification},
        {"Ball_Call", std::nullopt},
        {"BALL_CALL", std::nullopt},
        {"ball_call ", std::nullopt},
        {" ball_call", std::nullopt},
        {"ballcall", std::nullopt},
        {"daub", std::nullopt},
        {"1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebsocketNotificationTypesExtensions::TryParseWireName(c.text), c.type);
    }
}

TEST(WebsocketNotificationTypesExtensionsTests, EveryKindHasAWireNameThatNamesItBack) {
    const auto* type = WebsocketNotificationTypes_descriptor();
    ASSERT_EQ(type->value_count(), 37);
    for (int i = 0; i < type->value_count(); ++i) {
        // The loop index is only a position in the descriptor, so the number is read from the
        // value itself.
        const auto kind = static_cast<WebsocketNotificationTypes>(type->value(i)->number());
        const std::string name = WebsocketNotificationTypesExtensions::GetWireName(kind);
        SCOPED_TRACE(name);
        EXPECT_EQ(name, type->value(i)->name());
        EXPECT_EQ(WebsocketNotificationTypesExtensions::TryParseWireName(name), kind);
    }
    EXPECT_EQ(WebsocketNotificationTypesExtensions::GetWireName(live_show), "live_show");
    // 37 names no value, and the answer is an empty string, which TryParseWireName refuses in
    // turn.
    EXPECT_EQ(WebsocketNotificationTypesExtensions::GetWireName(static_cast<WebsocketNotificationTypes>(37)),
              "");
}

}  // namespace
}  // namespace Tovak::Api
