#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/di/ISceneObject.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Engine {

class Scene;
class World;

namespace Detail {
struct Copier;
struct Lifecycle;
}  // namespace Detail

// A node of the scene: a name, an active flag, a layer and a tag, a transform and other components, and
// children in sibling order. An object owns its children and its components; a scene owns its roots, and a
// template (SceneTemplate) owns a hierarchy that is in no scene and runs no lifecycle. Others refer to an
// object through Ref<SceneObject>, which reads as missing once it is destroyed.
//
// A child list is not changed while it is being walked: while the activation, deactivation or destruction
// of an object walks its children (running their steps), creating, moving, reordering or destroying at once a
// child of that object throws std::logic_error (a step that does so has the error reported on the console).
// Deferred destruction is always allowed. The object is also the container's view of it (Di::ISceneObject)
// and can be copied by it (Di::ISceneTemplate).
class SceneObject final : public Di::ISceneObject, public Di::ISceneTemplate {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0 to 31; cameras draw the layers of their culling mask.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and under active parents (and not being destroyed).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active) override;

    // The scene it is in; null for a template's object.
    Engine::Scene* Scene() const { return scene_; }
    Engine::World* World() const;

    SceneObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const;
    std::vector<SceneObject*> Children() const;
    SceneObject& Root();
    bool IsChildOf(const SceneObject& ancestor) const;
    // The descendant at a path of child names relative to this object ("Buttons/BTN_Accept"), the first of
    // each name; this object for an empty path; null when there is none.
    SceneObject* Find(std::string_view path) const;
    // The names from the root down to this object, joined with '/'.
    std::string Path() const;

    // The position among its siblings (the roots of its scene for a root).
    std::size_t SiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Moves the object under another parent (last among its children), or to the roots of its scene for
    // null. With worldPositionStays the world position, rotation and scale are kept; otherwise the local
    // values are. Moving under its own descendant, between a scene and a template, or while being destroyed
    // throws std::logic_error.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);

    // A new last child, with a plain transform.
    SceneObject& CreateChild(std::string name) {
        return AdoptChild(Make(std::move(name), MakeComponent<Engine::Transform>()));
    }
    // A new last child with a transform of class TTransform, which it returns (the child is its Object()):
    // CreateChild<RectTransform>("Panel") gives the panel's rect transform.
    template <class TTransform>
    TTransform& CreateChild(std::string name) {
        static_assert(std::is_base_of_v<Engine::Transform, TTransform>,
                      "An object's transform is a Transform");
        return static_cast<TTransform&>(
            AdoptChild(Make(std::move(name), MakeComponent<TTransform>())).Transform());
    }

    Engine::Transform& Transform() const { return static_cast<Engine::Transform&>(*components_.front()); }
    // The transform as the class it was made with (a RectTransform for the UI); throws std::logic_error
    // when it is not of that class.
    template <class TTransform>
    TTransform& TransformAs() const {
        static_assert(std::is_base_of_v<Engine::Transform, TTransform>,
                      "An object's transform is a Transform");
        auto* transform = dynamic_cast<TTransform*>(&Transform());
        if (transform == nullptr) {
            ThrowTransformClass();
        }
        return *transform;
    }

    // Adds a component built from the arguments and runs its lifecycle as far as the object's state allows.
    // A transform class replaces the object's transform, keeping its local values.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return AdoptComponent<T>(std::make_shared<T>(std::forward<Args>(args)...), nullptr);
    }
    // Adds a component made by the caller; beforeCreation runs once it sits on the object and before any of
    // its steps (the container injects it there).
    template <class T>
    T& AdoptComponent(std::shared_ptr<T> component, const std::function<void(T&)>& beforeCreation) {
        T& added = *component;
        std::function<void(Component&)> before;
        if (beforeCreation) {
            before = [&beforeCreation](Component& made) { beforeCreation(static_cast<T&>(made)); };
        }
        Attach(std::move(component), ComponentTypeOf<T>(), before);
        return added;
    }

    // The first component of class T (or derived from it) on this object; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found != nullptr ? *found : AddComponent<T>();
    }
    // On this object or below it, parents first; objects inactive in the hierarchy only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return Detail::FirstComponent<T>([&](const auto& visit) { return Walk(includeInactive, visit); });
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Detail::AllComponents<T>([&](const auto& visit) { return Walk(includeInactive, visit); });
    }
    // On this object or above it, nearest first; objects inactive in the hierarchy only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
            if (includeInactive || object->activeInHierarchy_) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }
    // The component's shared pointer (the one the object owns it by); null when it is not on this object.
    template <class T>
    std::shared_ptr<T> SharedComponent(const T& component) const {
        for (const auto& owned : components_) {
            if (owned.get() == static_cast<const Component*>(&component)) {
                return std::shared_ptr<T>(owned, const_cast<T*>(&component));
            }
        }
        return nullptr;
    }

    // Destroys the object and everything below it in the frame's DeferredDestruction phase (at once for a
    // template's object). It and its components read as destroyed from now on, yet keep running this frame.
    void Destroy() override;
    // Runs the disable and destroy steps of the object and everything below it now, and takes it out of
    // the hierarchy; references to any of it read as missing from the return on.
    void DestroyImmediate();
    // True from the call to Destroy or DestroyImmediate on, for it or a parent.
    bool IsDestroyed() const override;
    // Moves the object's root, with everything below it, to the world's survivors' scene
    // (World::SurvivorScene), which loading scenes singly never unloads. Throws std::logic_error for a
    // template's object, one being destroyed, or while the roots it leaves or joins are being walked.
    void DontDestroyOnLoad();

    // Alive until the object's destroy steps have run (or it is freed).
    Core::LivenessToken Token() const { return liveness_.Token(); }

    // The engine's object behind the container's view of it (the object itself or a SceneObjectHandle);
    // null for null or a handle whose object is gone.
    static SceneObject* From(Di::ISceneObject* object);

private:
    friend class Component;
    friend class Scene;
    friend class SceneTemplate;
    friend class World;
    friend struct Detail::Copier;
    friend struct Detail::Lifecycle;

    explicit SceneObject(std::string name);
    [[noreturn]] void ThrowTransformClass() const;
    static std::vector<SceneObject*> Pointers(const std::vector<std::unique_ptr<SceneObject>>& owned);
    static std::unique_ptr<SceneObject> Make(std::string name, std::shared_ptr<Engine::Transform> transform);
    template <class T>
    static std::shared_ptr<T> MakeComponent() {
        auto component = std::make_shared<T>();
        component->type_ = &ComponentTypeOf<T>();
        return component;
    }

    // Di::ISceneObject and Di::ISceneTemplate.
    std::vector<Di::Injectable> Components() override;
    std::vector<Di::IInstaller*> Installers() override;
    std::shared_ptr<Di::ISceneObject> Instantiate(
        Di::ISceneObject* parent, const std::function<void(Di::ISceneObject&)>& beforeCreation) override;

    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
    void Attach(std::shared_ptr<Component> component, const ComponentType& type,
                const std::function<void(Component&)>& beforeCreation);
    void ReplaceTransform(std::shared_ptr<Engine::Transform> transform, const ComponentType& type);
    // Calls visit on each component of this object and below it (objects inactive in the hierarchy only
    // when asked), parents first, until it returns false.
    bool Walk(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    // The list this object sits in and the walk counter that guards it.
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    void CheckSiblingsNotWalked() const;
    void CheckChildrenNotWalked() const;
    // Sets the scene of this object and of everything below it.
    void SetSceneRecursively(Engine::Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // A new copy waits for the container before its steps.
    bool held_ = false;
    bool destroyMarked_ = false;
    bool dying_ = false;
    SceneObject* parent_ = nullptr;
    Engine::Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    // The transform first.
    std::vector<std::shared_ptr<Component>> components_;
    int childWalks_ = 0;
    int componentWalks_ = 0;
    Core::Liveness liveness_;
};

}  // namespace Tovak::Engine
