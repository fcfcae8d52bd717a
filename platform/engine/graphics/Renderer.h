#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

class Material;

// The base of what draws a world object: its place in the drawing order and its material. Renderers draw in
// sorting layers, and within a layer by sorting order, higher on top; a sorting group above a renderer puts
// it in the group's place instead (SortingGroup::Of). Disabling the component hides it.
class Renderer : public Component {
public:
    static constexpr bool runsEachFrame = false;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        Placement::HitsChanged();
    }

    // The material it draws with, shared with whoever else holds it: the class's default when none is set.
    std::shared_ptr<Engine::Material> SharedMaterial() const;
    // Null goes back to the default.
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    // Its own copy of its material, made on the first call (and after a new shared material is set):
    // changes to it reach this renderer only. A template's copy makes its own again.
    std::shared_ptr<Engine::Material> Material();

    // Where it draws, in the world; empty at the object's position when it draws nothing.
    virtual Bounds WorldBounds() const;

protected:
    Renderer() = default;
    virtual const std::shared_ptr<Engine::Material>& DefaultMaterial() const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::shared_ptr<Engine::Material> material_;
    NotCopied<bool> ownsMaterial_;
};

}  // namespace Tovak::Engine
