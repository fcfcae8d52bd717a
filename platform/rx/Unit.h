#pragma once

namespace Tovak::Rx {

// The value of a stream that only signals: "something happened", with nothing to say about it.
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

inline constexpr Unit UnitValue{};

}  // namespace Tovak::Rx
