#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {

class SceneObject;

// What a view does on purpose that the layout audit (LayoutAudit.h) would otherwise report, declared on an
// object for it and everything below it, each with a one-line reason:
// - Shortens: its texts may end in "…" (a long player name cut to its box), or run on past their box under a
//   mask that clips them to it (a long line in an input);
// - LiesOver: it may lie over other texts and buttons, or they over it (a badge over a counter, a toast over
//   the video, a hint over the rows it locks);
// - SlidesInOut: it may stand partly outside the screen (it slides in or out).
class LayoutIntent final : public Component {
public:
    static constexpr bool runsEachFrame = false;

    enum Kind : std::uint8_t { Shortens = 1, LiesOver = 2, SlidesInOut = 4 };

    // Adds the intent to the object (and its LayoutIntent, made when missing) with its reason.
    static LayoutIntent& Declare(SceneObject& object, Kind kind, std::string reason);
    // Whether the object or one above it declares the intent.
    static bool Declared(const SceneObject& object, Kind kind);

    bool Has(Kind kind) const { return (kinds_ & kind) != 0; }
    // The reasons given, one line per declaration.
    const std::string& Reasons() const { return reasons_; }

private:
    std::uint8_t kinds_ = 0;
    std::string reasons_;
};

}  // namespace Tovak::Engine
