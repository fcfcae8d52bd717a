/*
 * Checks both directions between an enumeration value and its name: finding a value by its exact
 * name, and naming a value with its number as the fallback. Schema enumerations are used as they
 * are, while the local ones take their names from specialisations of EnumNameTable, declared ahead
 * of the tests that use them. The look-up builds a map per enumeration and counts the builds in
 * state shared by the whole program, so the first test compares against readings it takes itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "framework/utils/EnumNames.h"
#include "framework/utils/OriginalEnumValueHelper.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {

enum class HallState { Idle, Playing, Closed };
// Both values carry the name "Same" in the table below, so a look-up by that name has no single
// answer.
enum class TwiceNamed { First, Second };

template <>
struct EnumNameTable<HallState> {
    static constexpr std::pair<HallState, std::string_view> Entries[] = {
        {HallState::Idle, "Idle"}, {HallState::Playing, "Playing"}, {HallState::Closed, "Closed"}};
};

template <>
struct EnumNameTable<TwiceNamed> {
    static constexpr std::pair<TwiceNamed, std::string_view> Entries[] = {{TwiceNamed::First, "Same"},
                                                                          {TwiceNamed::Second, "Same"}};
};

namespace {

using Helper = OriginalEnumValueHelper;

TEST(OriginalEnumValueHelperTest, SchemaNamesMatchExactlyAndTheMapIsBuiltOnce) {
    // Other tests of this program may have built either map already: the first look-up builds at most one.
    const std::size_t initial = Helper::MapBuildCount();
    EXPECT_EQ(Helper::GetEnumValueByOriginalName<Api::WebsocketNotificationTypes>("ball_call"),
              Api::ball_call);
    EXPECT_LE(Helper::MapBuildCount(), initial + 1);
    // Another enumeration has its own map.
    EXPECT_EQ(Helper::GetEnumValueByOriginalName<Api::ItemId>("Coins"), Api::Coins);
    EXPECT_LE(Helper::MapBuildCount(), initial + 2);

    // Both maps exist by now, so the misses, a new name and a repeated look-up must all leave this
    // count unchanged.
    const std::size_t built = Helper::MapBuildCount();
    const char* misses[] = {"Ball_Call", "BallCall", "ball_call ", "", "BALL_CALL"};
    for (const char* name : misses) {
        EXPECT_EQ(Helper::GetEnumValueByOriginalName<Api::WebsocketNotificationTypes>(name), std::nullopt)
            << name;
    }
    EXPECT_EQ(
        Helper::GetEnumValueByOriginalName<Api::WebsocketNotificationTypes>("slot_room_update_notification"),
        Api::slot_room_update_notification);
    EXPECT_EQ(Helper::GetEnumValueByOriginalName<Api::ItemId>("Coins"), Api::Coins);
    EXPECT_EQ(Helper::MapBuildCount(), built);
}

TEST(OriginalEnumValueHelperTest, OwnEnumerationsByTheirNameTable) {
    EXPECT_EQ(Helper::GetEnumValueByOriginalName<HallState>("Playing"), HallState::Playing);
    EXPECT_EQ(Helper::GetEnumValueByOriginalName<HallState>("playing"), std::nullopt);
    // The duplicate name must raise an error rather than yield First or Second. The cast to void
    // discards the result, as the exception is all that matters.
    EXPECT_THROW((void)Helper::GetEnumValueByOriginalName<TwiceNamed>("Same"), std::logic_error);
}

TEST(EnumNamesTest, ValueNamesFromTheSchemaOrTheTableElseTheNumber) {
    EXPECT_EQ(EnumValueName(Api::ball_call), "ball_call");
    EXPECT_EQ(EnumValueName(static_cast<Api::ItemId>(123456)), "123456");
    EXPECT_EQ(EnumValueName(HallState::Closed), "Closed");
    EXPECT_EQ(EnumValueName(static_cast<HallState>(9)), "9");
    // This enumeration has no name table, so its value 4 can come out as text through the number
    // alone.
    enum class Unnamed { A = 4 };
    EXPECT_EQ(EnumValueName(Unnamed::A), "4");
}

}  // namespace
}  // namespace Tovak::Framework
