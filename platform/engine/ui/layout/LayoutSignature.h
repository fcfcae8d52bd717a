#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class AText;
class Component;
class ILayoutElement;
class ILayoutIgnorer;
class Image;

namespace Detail {

// What a layout controller's result depends on, in a form to compare from frame to frame: its rectangle's
// size, the layout inputs of its own object, and its children in order with their active flags, sizes,
// scales and layout inputs (texts by their settings and a hash of their text, not by measuring them).
struct LayoutInputs {
    // A component whose inputs can change without anything being placed anew or its layout being marked (a
    // text, an image, a layout element of another kind than LayoutElement and the groups), and where they
    // sit in the values.
    struct Source {
        Ref<Component> component;
        const AText* text = nullptr;
        const Image* image = nullptr;
        const ILayoutElement* element = nullptr;
        const ILayoutIgnorer* ignorer = nullptr;
        std::size_t at = 0;
        std::size_t count = 0;
    };

    std::vector<std::uint64_t> values;
    std::vector<Source> sources;
    // Placement::Version and Placement::Hits (which counts a new sibling order) when the values were read.
    std::uint64_t version = 0;
    std::uint64_t hits = 0;

    bool PlacedAsThen() const;
};

LayoutInputs LayoutSignature(const Component& controller);

// Whether the values read now would be the same, while PlacedAsThen(): only the sources are read again (no
// walk over the children and their components).
bool StillTheSame(const LayoutInputs& kept);

}  // namespace Detail

}  // namespace Tovak::Engine
