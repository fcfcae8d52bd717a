/*
 * Keeps the tree of scene objects: each owns its children, shares ownership of its components and
 * points back to its parent and scene. An object without a scene belongs to a template, so
 * attaching, destroying and reparenting branch on scene_. AdoptChild and SetParent refuse while a
 * list they change is being walked, move the owning pointer, raise the Placement counts and then
 * let Lifecycle::Refresh bring the running state up to date.
 */
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Placement.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/MainThread.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/MissingReferenceException.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObjectHandle.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Whoever still holds a component keeps its memory only: it reads as destroyed.
    for (const auto& component : components_) {
        component->liveness_.Kill();
        component->destroyMarked_ = true;
        component->destroyed_ = true;
        component->object_ = nullptr;
    }
    liveness_.Kill();
}

// The transform goes in first and keeps the first slot, which ReplaceTransform relies on when it
// reads and overwrites components_.front().
std::unique_ptr<SceneObject> SceneObject::Make(std::string name,
                                               std::shared_ptr<Engine::Transform> transform) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    transform->object_ = object.get();
    object->components_.push_back(std::move(transform));
    return object;
}

World* SceneObject::World() const {
    return scene_ != nullptr ? &scene_->World() : nullptr;
}

void SceneObject::ThrowTransformClass() const {
    throw std::logic_error("The transform of \"" + Path() + "\" is not of the class asked for");
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Core::Console::Error("Layer " + std::to_string(layer) + " of \"" + Path() + "\" is outside 0 to 31");
        return;
    }
    layer_ = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : children_) {
        child->SetLayerRecursively(layer);
    }
}

void SceneObject::SetActive(bool active) {
    Core::CheckMainThread("SceneObject::SetActive");
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Placement::StructureChanged();
    if (!dying_) {
        Detail::Lifecycle::Refresh(*this);
    }
}

SceneObject& SceneObject::Child(std::size_t index) const {
    return *children_.at(index);
}

std::vector<SceneObject*> SceneObject::Pointers(const std::vector<std::unique_ptr<SceneObject>>& owned) {
    std::vector<SceneObject*> pointers;
    pointers.reserve(owned.size());
    for (const auto& object : owned) {
        pointers.push_back(object.get());
    }
    return pointers;
}

std::vector<SceneObject*> SceneObject::Children() const {
    return Pointers(children_);
}

SceneObject& SceneObject::Root() {
    SceneObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root;
}

// An object counts as a child of itself. SetParent relies on this to refuse both the object and
// anything below it as the new parent.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* level = this; level != nullptr; level = level->parent_) {
        if (level == &ancestor) {
            return true;
        }
    }
    return false;
}

// Takes the first child that matches each name, active or not. With "a/b" the first pass looks for
// a and leaves "b", the second looks for b and leaves nothing. An empty path gives this object, a
// trailing slash is ignored, and a leading one looks for a child with an empty name.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto found = std::find_if(current->children_.begin(), current->children_.end(),
                                        [name](const auto& child) { return child->name_ == name; });
        if (found == current->children_.end()) {
            return nullptr;
        }
        current = found->get();
    }
    return const_cast<SceneObject*>(current);
}

// Starts with the root's own name, unlike the path Find takes: c under b under a gives "a/b/c",
// while Find on a wants "b/c".
std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* level = parent_; level != nullptr; level = level->parent_) {
        path = level->name_ + "/" + path;
    }
    return path;
}

// The vector that owns this object, so callers can reorder it or move the object out. A template's
// root has none and throws, which is why SiblingIndex, SetSiblingIndex and SetAsLastSibling test
// for that case first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    if (parent_ != nullptr) {
        return parent_->children_;
    }
    if (scene_ != nullptr) {
        return scene_->roots_;
    }
    throw std::logic_error("The root \"" + name_ + "\" of a template has no siblings");
}

void SceneObject::CheckChildrenNotWalked() const {
    if (childWalks_ > 0) {
        throw std::logic_error("Cannot change the children of \"" + Path() +
                               "\" while they are being walked (activation, deactivation or destruction)");
    }
}

void SceneObject::CheckSiblingsNotWalked() const {
    if (parent_ != nullptr) {
        parent_->CheckChildrenNotWalked();
    } else if (scene_ != nullptr && scene_->rootWalks_ > 0) {
        throw std::logic_error("Cannot change the roots of the scene \"" + scene_->Name() +
                               "\" while they are being walked");
    }
}

std::size_t SceneObject::SiblingIndex() const {
    if (parent_ == nullptr && scene_ == nullptr) {
        return 0;
    }
    const auto& siblings = Siblings();
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    Core::CheckMainThread("SceneObject::SetSiblingIndex");
    if (parent_ == nullptr && scene_ == nullptr) {
        return;
    }
    CheckSiblingsNotWalked();
    auto& siblings = Siblings();
    const std::size_t from = SiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap. An index past the end means
    // the last place.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from != to) {
        // The drawing order, which decides what a point hits.
        Placement::HitsChanged();
    }
    // The objects in between shift by one and keep their order. In A B C D, moving B from 1 to 3
    // rotates B C D to C D B, giving A C D B.
    if (from < to) {
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (from > to) {
        // The other way, moving D from 3 to 1 rotates B C D to D B C, giving A D B C.
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    if (parent_ == nullptr && scene_ == nullptr) {
        return;
    }
    SetSiblingIndex(Siblings().size() - 1);
}

void SceneObject::SetSceneRecursively(Engine::Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) {
        child->SetSceneRecursively(scene);
    }
}

// Moves the object with its subtree to the end of the new parent's children, or of its own scene's
// roots when parent is null. The checks come before the first change, so a refused move leaves the
// tree as it was. Asking for the current parent does nothing, not even a reorder.
void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    Core::CheckMainThread("SceneObject::SetParent");
    if (parent == parent_) {
        return;
    }
    if (dying_) {
        throw std::logic_error("Cannot move \"" + Path() + "\": it is being destroyed");
    }
    if (parent != nullptr) {
        if (parent->IsChildOf(*this)) {
            throw std::logic_error("Cannot move \"" + Path() + "\" under itself");
        }
        if (parent->dying_) {
            throw std::logic_error("Cannot move \"" + Path() + "\" under \"" + parent->Path() +
                                   "\": it is being destroyed");
        }
        // Both sides must lie outside scenes, or both in scenes of one World. A move between two
        // scenes of the same World is allowed; the subtree's scene pointers follow below.
        if ((parent->scene_ == nullptr) != (scene_ == nullptr) ||
            (scene_ != nullptr && &parent->scene_->World() != &scene_->World())) {
            throw std::logic_error("Cannot move \"" + Path() + "\" between a scene and a template");
        }
        parent->CheckChildrenNotWalked();
    } else {
        if (scene_ == nullptr) {
            throw std::logic_error("The object \"" + Path() + "\" of a template cannot become a root");
        }
        if (scene_->rootWalks_ > 0) {
            throw std::logic_error("Cannot change the roots of the scene \"" + scene_->Name() +
                                   "\" while they are being walked");
        }
    }
    CheckSiblingsNotWalked();

    Engine::Transform& transform = Transform();
    // World values are read while the old parent still applies; after the move the same local
    // values can give other world ones.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();

    auto& from = Siblings();
    const auto found =
        std::find_if(from.begin(), from.end(), [this](const auto& sibling) { return sibling.get() == this; });
    // Taking the pointer out first leaves an empty slot, so erasing it does not destroy the
    // object.
    std::unique_ptr<SceneObject> self = std::move(*found);
    from.erase(found);
    Engine::Scene* scene = parent != nullptr ? parent->scene_ : scene_;
    parent_ = parent;
    (parent != nullptr ? parent->children_ : scene->roots_).push_back(std::move(self));
    Placement::StructureChanged();
    Detail::Lifecycle::NoteDrawingBelow(*this);
    if (scene != scene_) {
        SetSceneRecursively(scene);
    }

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vector3 parentScale = parent != nullptr ? parent->Transform().LossyScale() : Vector3::One();
        // World scale 6 under a parent scaled 2 gives a local scale of 3. An axis on which the
        // parent's scale is 0 has no quotient and takes the world value.
        auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
        transform.SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    // Comes last, once parent, scene and transform are settled: the new parent may be active where
    // the old one was not, or the reverse.
    Detail::Lifecycle::Refresh(*this);
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    Core::CheckMainThread("SceneObject::CreateChild");
    CheckChildrenNotWalked();
    SceneObject& adopted = *child;
    adopted.parent_ = this;
    adopted.SetSceneRecursively(scene_);
    children_.push_back(std::move(child));
    Placement::StructureChanged();
    Detail::Lifecycle::NoteDrawingBelow(adopted);
    Detail::Lifecycle::Refresh(adopted);
    return adopted;
}

// An object has one transform, so a component of that kind replaces the old one instead of being
// appended.
void SceneObject::Attach(std::shared_ptr<Component> component, const ComponentType& type,
                         const std::function<void(Component&)>& beforeCreation) {
    Core::CheckMainThread("SceneObject::AddComponent");
    component->type_ = &type;
    component->object_ = this;
    if (auto transform = std::dynamic_pointer_cast<Engine::Transform>(component)) {
        ReplaceTransform(std::move(transform), type);
        return;
    }
    Component& added = *component;
    components_.push_back(std::move(component));
    Placement::StructureChanged();
    Detail::Lifecycle::NoteDrawing(added);
    // The callback sees the component attached but not yet refreshed, so it can set fields ahead
    // of that step. If it throws, the component leaves the list, RefreshComponent is not reached
    // and the exception goes on to the caller.
    if (beforeCreation) {
        try {
            beforeCreation(added);
        } catch (...) {
            std::erase_if(components_, [&added](const auto& owned) { return owned.get() == &added; });
            added.object_ = nullptr;
            throw;
        }
    }
    if (scene_ != nullptr) {
        Detail::Lifecycle::RefreshComponent(added, Detail::Lifecycle::CanStart(*this));
    }
}

// Swaps the transform within its slot and carries the local values over, so the object does not
// jump.
void SceneObject::ReplaceTransform(std::shared_ptr<Engine::Transform> transform, const ComponentType& type) {
    Core::CheckMainThread("SceneObject::AddComponent");
    if (componentWalks_ > 0) {
        throw std::logic_error("Cannot replace the transform of \"" + Path() +
                               "\" while its components are being walked");
    }
    transform->type_ = &type;
    transform->object_ = this;
    // This shared pointer keeps the old transform in memory once its slot is overwritten, for the
    // marks below and for Bury.
    const std::shared_ptr<Component> old = components_.front();
    transform->CopyLocalValues(static_cast<const Engine::Transform&>(*old));
    components_.front() = transform;
    Placement::StructureChanged();
    old->destroyMarked_ = true;
    old->destroyed_ = true;
    old->liveness_.Kill();
    old->object_ = nullptr;
    if (scene_ != nullptr) {
        scene_->World().Bury(old);
        Detail::Lifecycle::RefreshComponent(*transform, Detail::Lifecycle::CanStart(*this));
    }
}

// Visits depth first, an object's own components before its children. A false from visit ends the
// whole walk through each level, while skipping an inactive object returns true, so its siblings
// are still visited. The visitor must not add or remove components or children of the objects
// being walked, since the loops iterate the live vectors.
bool SceneObject::Walk(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return true;
    }
    for (const auto& component : components_) {
        if (!visit(*component)) {
            return false;
        }
    }
    for (const auto& child : children_) {
        if (!child->Walk(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

// In a scene this marks the object and leaves the rest to the World's queue; the mark makes a
// second call return early, so the object is not queued twice. A template's object has no World to
// queue it and is destroyed at once.
void SceneObject::Destroy() {
    Core::CheckMainThread("SceneObject::Destroy");
    if (destroyMarked_) {
        return;
    }
    if (scene_ == nullptr) {
        Detail::Lifecycle::DestroyNow(*this);
        return;
    }
    destroyMarked_ = true;
    Placement::StructureChanged();
    scene_->World().QueueDestroy(*this);
}

// Destroy marks the top object alone, so the parents are searched too: a child reads as destroyed
// as soon as one above it is marked.
bool SceneObject::IsDestroyed() const {
    for (const SceneObject* level = this; level != nullptr; level = level->parent_) {
        if (level->destroyMarked_) {
            return true;
        }
    }
    return false;
}

// Moves the whole root, even when called on a deep child: for "a/b/c", a call on c keeps a and b
// too.
void SceneObject::DontDestroyOnLoad() {
    SceneObject& root = Root();
    if (root.scene_ == nullptr) {
        throw std::logic_error("The object \"" + Path() + "\" of a template cannot survive scene loads");
    }
    if (root.dying_) {
        throw std::logic_error("Cannot keep \"" + Path() + "\": it is being destroyed");
    }
    Engine::Scene& survivors = root.scene_->World().MakeSurvivorScene();
    if (root.scene_ == &survivors) {
        return;
    }
    root.CheckSiblingsNotWalked();
    if (survivors.rootWalks_ > 0) {
        throw std::logic_error("Cannot keep \"" + Path() +
                               "\" while the roots of the survivors' scene are being walked");
    }
    auto& from = root.scene_->roots_;
    const auto found = std::find_if(from.begin(), from.end(),
                                    [&root](const auto& sibling) { return sibling.get() == &root; });
    std::unique_ptr<SceneObject> moved = std::move(*found);
    from.erase(found);
    survivors.roots_.push_back(std::move(moved));
    root.SetSceneRecursively(&survivors);
    // The survivors' scene holds nothing back: a root of a scene still being built catches up now.
    Detail::Lifecycle::Refresh(root);
}

void SceneObject::DestroyImmediate() {
    Core::CheckMainThread("SceneObject::DestroyImmediate");
    Detail::Lifecycle::DestroyNow(*this);
}

// Null comes back for a null pointer and also for an unknown implementation, so a caller that must
// tell the two apart checks its argument as well, as Instantiate does.
SceneObject* SceneObject::From(Di::ISceneObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* direct = dynamic_cast<SceneObject*>(object)) {
        return direct;
    }
    if (auto* handle = dynamic_cast<SceneObjectHandle*>(object)) {
        return handle->Target();
    }
    return nullptr;
}

// Lists this object's components, then each child's subtree in order, whether active or not.
std::vector<Di::Injectable> SceneObject::Components() {
    std::vector<Di::Injectable> all;
    for (const auto& component : components_) {
        all.push_back(component->type_->injectable(component, this));
    }
    for (const auto& child : children_) {
        for (Di::Injectable& injectable : child->Components()) {
            all.push_back(std::move(injectable));
        }
    }
    return all;
}

// Looks at this object alone, unlike Components. The pointers do not own, so they hold only while
// the components live.
std::vector<Di::IInstaller*> SceneObject::Installers() {
    std::vector<Di::IInstaller*> installers;
    for (const auto& component : components_) {
        if (auto* installer = dynamic_cast<Di::IInstaller*>(component.get())) {
            installers.push_back(installer);
        }
    }
    return installers;
}

// A null parent sends the copy to the default scene; one that is given but yields no object throws
// instead of quietly landing there.
std::shared_ptr<Di::ISceneObject> SceneObject::Instantiate(
    Di::ISceneObject* parent, const std::function<void(Di::ISceneObject&)>& beforeCreation) {
    SceneObject* under = From(parent);
    if (parent != nullptr && under == nullptr) {
        throw MissingReferenceException("The parent for a copy of \"" + Path() + "\" has been destroyed");
    }
    BeforeCreation before;
    // The wrapper captures beforeCreation by reference, so it must not be used after this call
    // returns.
    if (beforeCreation) {
        before = [&beforeCreation](SceneObject& copy) { beforeCreation(copy); };
    }
    SceneObject& copy = under != nullptr ? Engine::Instantiate(*this, *under, before)
                                         : Engine::Instantiate(*this, DefaultSceneFor(*this), before);
    // The caller gets a handle, since the tree owns the copy.
    return std::make_shared<SceneObjectHandle>(copy);
}

}  // namespace Tovak::Engine
