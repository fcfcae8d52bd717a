/*
 * Checks that ownership of a frame is read from one bit of a 64-bit number, using a set parsed
 * from wire bytes, an empty set and a null pointer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/PlayerUnlockablesExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/common.pb.h"
#include "protocol/tests/Hex.h"

namespace Tovak::Api {
namespace {

TEST(PlayerUnlockablesExtensionsTests, FrameNIsOwnedWhenBitNIsSetAndOtherIdsAndTypesNever) {
    PlayerUnlockables set;
    // Frames 0, 5 and 63: bit 63 makes the number negative, ten bytes of varint on the wire.
    ASSERT_TRUE(Parse(Testing::FromHex("08 A1 80 80 80 80 80 80 80 80 01"), set));
    // The first varint byte, A1, carries bits 0 and 5. The tenth, 01, is shifted by 9 * 7 = 63 and
    // lands on the sign bit.
    ASSERT_LT(set.frames(), 0);

    struct Case {
        int type;
        int id;
        bool unlocked;
    };
    // Ids 64 and -1 lie outside the 64 bits, where a C++ shift would be undefined, so the range
    // must be checked before shifting. The last two rows name bits that are set, 5 and 0, but with
    // another type.
    const std::vector<Case> cases = {
        {frame, 0, true},   {frame, 5, true},   {frame, 63, true},    {frame, 1, false}, {frame, 62, false},
        {frame, 64, false}, {frame, -1, false}, {frame, 1000, false}, {1, 5, false},     {-1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ":" + std::to_string(c.id));
        EXPECT_EQ(PlayerUnlockablesExtensions::IsUnlocked(&set, static_cast<UnlockableType>(c.type), c.id),
                  c.unlocked);
    }

    const PlayerUnlockables none;
    for (int id : {0, 5, 63}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(PlayerUnlockablesExtensions::IsUnlocked(&none, frame, id)) << "frames 0 owns nothing";
        EXPECT_FALSE(PlayerUnlockablesExtensions::IsUnlocked(nullptr, frame, id)) << "no set yet";
    }
}

}  // namespace
}  // namespace Tovak::Api
