#pragma once

namespace Tovak::Framework {

// Bits 0 to 31 of an integer of flags. An index outside 0..31 throws std::out_of_range.
class FlagUtils {
public:
    FlagUtils() = delete;

    static void SetFlag(int& flags, int index, bool value);
    static bool GetFlag(int flags, int index);
};

}  // namespace Tovak::Framework
