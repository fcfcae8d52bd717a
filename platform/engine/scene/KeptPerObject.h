#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

class SceneObject;

// What is found by walking the world from an object (the canvas it draws on, the canvas groups above it),
// kept per object while what the world holds stays the same (Placement::Structure: components added,
// removed, enabled or disabled, objects made, destroyed, shown, hidden or given other parents). Such a walk
// asks each object on the way for its components; an answer kept costs one look-up. Main thread only.
template <class T>
class KeptPerObject {
public:
    // The value kept for the object, or find(object) when there is none since the last change.
    template <class Find>
    const T& Get(const SceneObject& object, const Find& find) {
        if (structure_ != Placement::Structure()) {
            kept_.clear();
            structure_ = Placement::Structure();
        }
        const auto found = kept_.find(&object);
        if (found != kept_.end()) {
            return found->second;
        }
        return kept_.emplace(&object, find(object)).first->second;
    }

private:
    std::uint64_t structure_ = 0;
    std::unordered_map<const SceneObject*, T> kept_;
};

}  // namespace Tovak::Engine
