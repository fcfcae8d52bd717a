#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"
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
    void SetSortingLayerName(std::string name) { SetLook(sortingLayerName_, std::move(name)); }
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

    // A count of the changes to what it draws besides its placement and drawing order (its material, a
    // subclass's sprite colour or settings), each counted in Looks too.
    std::uint64_t Changes() const { return looks_.Value(); }

protected:
    Renderer() = default;
    virtual const std::shared_ptr<Engine::Material>& DefaultMaterial() const;
    // Sets a field of what it draws, counting the change (see Changes).
    template <class T, class V>
    bool SetLook(T& field, V&& value) {
        return looks_.Set(field, std::forward<V>(value));
    }
    void LookChanged() { looks_.Bump(); }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::shared_ptr<Engine::Material> material_;
    NotCopied<bool> ownsMaterial_;
    LookCount looks_;
};

}  // namespace Tovak::Engine
