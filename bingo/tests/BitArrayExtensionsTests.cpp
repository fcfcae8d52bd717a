/*
 * Pins down how a row of cell flags turns into bytes, base64 and an integer mask, and how flags
 * are copied between arrays of different lengths. The mask is checked in both directions: ToInt32
 * packs the flags and Bingo75Utils::SetDaubsFromInt32 must unpack the same ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "bingo/BitArrayExtensions.h"
#include "bingo/testing/CardBuilders.h"
#include "platform/core/Random.h"
#include "protocol/RepeatedFieldsExtensions.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

using Testing::Bits;

TEST(BitArrayExtensions, ByteLayoutAndBase64) {
    struct Case {
        std::string name;
        Api::BitArray bits;
        std::vector<std::uint8_t> bytes;
        std::string base64;
    };
    // Cell i goes to bit i % 8 of byte i / 8, so cells 9 and 12 become bits 1 and 4 of byte 1: 2 +
    // 16 = 0x12.
    const std::vector<Case> cases = {
        {"cell 24 of 25 in the lowest bit of the last byte", Bits(25, {24}), {0, 0, 0, 1}, "AAAAAQ=="},
        {"25 cells", Api::BitArray(25, true), {0xFF, 0xFF, 0xFF, 0x01}, "////AQ=="},
        {"cells 0, 9 and 12 of 25", Bits(25, {0, 9, 12}), {0x01, 0x12, 0, 0}, "ARIAAA=="},
        {"9 cells, first and last", Bits(9, {0, 8}), {0x01, 0x01}, "AQE="},
        {"8 cells fill one byte", Api::BitArray(8, true), {0xFF}, "/w=="},
        {"an empty array still gives one byte", Api::BitArray(), {0}, "AA=="},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(BitArrayExtensions::ToByteArray(test.bits), test.bytes) << test.name;
        EXPECT_EQ(BitArrayExtensions::ToBase64(test.bits), test.base64) << test.name;
    }
}

TEST(BitArrayExtensions, MasksRoundTripOnBothCardSizes) {
    Core::Random random(11);
    for (int length : {9, 25}) {
        for (int round = 0; round < 20; ++round) {
            Api::BitArray bits(static_cast<std::size_t>(length));
            for (std::size_t i = 0; i < bits.size(); ++i) {
                bits[i] = random.Next(2) == 1;
            }
            const int mask = BitArrayExtensions::ToInt32(bits);
            // No bit at or above the card's length may be set, so the mask of a 9-cell card stays
            // below 512.
            EXPECT_EQ(mask >> length, 0);
            // Starts all true, so a 0 bit in the mask has to clear its cell rather than leave it
            // alone.
            Api::BitArray back(static_cast<std::size_t>(length), true);
            Bingo75Utils::SetDaubsFromInt32(back, mask);
            EXPECT_EQ(back, bits) << "length " << length << ", mask " << mask;
        }
    }
    EXPECT_EQ(BitArrayExtensions::ToInt32(Bits(25, {0, 12, 24})), 1 + 4096 + 16777216);
    // Only the first 32 flags make the mask.
    EXPECT_EQ(BitArrayExtensions::ToInt32(Bits(40, {1, 33})), 2);
}

TEST(BitArrayExtensions, SetFromCopiesEveryFlagOfTheTarget) {
    Api::BitArray to(5, true);
    // The target keeps its own length of 5, so flag 6 of the source is dropped.
    BitArrayExtensions::SetFrom(to, Bits(7, {1, 6}));
    EXPECT_EQ(to, Bits(5, {1}));
    // A shorter source leaves the rest clear.
    to.assign(5, true);
    BitArrayExtensions::SetFrom(to, Bits(3, {2}));
    EXPECT_EQ(to, Bits(5, {2}));

    google::protobuf::RepeatedField<bool> flags;
    Api::RepeatedFieldsExtensions::AddBitArray(flags, Bits(5, {0, 4}));
    BitArrayExtensions::SetFrom(to, flags);
    EXPECT_EQ(to, Bits(5, {0, 4}));
}

}  // namespace
}  // namespace Tovak::BingoClient
