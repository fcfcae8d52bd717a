#pragma once

#include <type_traits>
#include <unordered_map>

namespace Tovak::Engine {

class Component;
class SceneObject;

// Each scene object and component of a copied hierarchy, and its copy. A copy's references are remapped
// through it: a reference to an original inside the hierarchy reads its copy, any other stays.
class ReferenceMap {
public:
    void Add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    // Null for what was not copied. Only the addresses are looked at.
    SceneObject* CopyOf(const SceneObject* original) const {
        const auto found = objects_.find(original);
        return found == objects_.end() ? nullptr : found->second;
    }
    Component* CopyOf(const Component* original) const {
        const auto found = components_.find(original);
        return found == components_.end() ? nullptr : found->second;
    }
    // The copy of a component, of the original's class, or of an interface the component implements.
    template <class T>
    T* CopyOfComponent(const T* original) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(CopyOf(static_cast<const Component*>(original)));
        } else {
            return dynamic_cast<T*>(CopyOf(dynamic_cast<const Component*>(original)));
        }
    }

    std::size_t ObjectCount() const { return objects_.size(); }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace Tovak::Engine
