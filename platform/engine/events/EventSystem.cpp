/*
 * Keeps the enabled event systems in one shared list whose front is the current one, and lets that
 * one's pointer module process each input phase. Enabling registers a phase handler and creates
 * the module on first use; disabling removes the handler, deactivates the module and clears the
 * selection before leaving the list. A raycast tests the world's cached graphics and sprite
 * renderers against the screen point and sorts the hits from top to bottom. Selection changes run
 * one at a time under a flag.
 */
#include "platform/engine/events/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/BaseEventData.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/events/GraphicRaycast.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/events/PointerInputModule.h"
#include "platform/engine/events/SpriteRaycast.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Graphic.h"

namespace Tovak::Engine {

namespace {

// The enabled event systems, in the order they were enabled; the first is current.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Hits on the same plane compare by drawing order: distances are compared to a thousandth of a unit.
long long DistanceBucket(float distance) {
    // Whole buckets keep equality transitive, as std::sort requires, where a tolerance test would
    // not: 4.9996 and 5.0004 both give 5000, while 5.0006 gives 5001.
    return std::llround(static_cast<double>(distance) * 1000.0);
}

// Whether a is drawn above b (see RaycastAll).
bool DrawnAbove(const RaycastResult& a, const RaycastResult& b) {
    const Camera* first = a.camera.Get();
    const Camera* second = b.camera.Get();
    // When just one hit has no camera, that hit wins; when neither has one, the camera depth is
    // skipped and the sorting order comes next.
    if ((first == nullptr) != (second == nullptr)) {
        return first == nullptr;
    }
    if (first != nullptr && first->Depth() != second->Depth()) {
        return first->Depth() > second->Depth();
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    // Distance is compared before depth, so a nearer graphic beats one later in the walk. Graphics
    // without a camera all carry distance 0, which leaves them to depth.
    if (DistanceBucket(a.distance) != DistanceBucket(b.distance)) {
        return DistanceBucket(a.distance) < DistanceBucket(b.distance);
    }
    if (a.depth != b.depth) {
        return a.depth > b.depth;
    }
    // The order in which hits were found settles the last tie, because std::sort does not keep
    // equal elements in place.
    return a.index < b.index;
}

// What a cast looks at, in the order of the walk: each active object's graphics and sprite renderers.
struct Castable {
    // One of the two pointers is set and the other stays null; RaycastAll picks the raycast by
    // testing graphic.
    const Graphic* graphic = nullptr;
    const SpriteRenderer* sprite = nullptr;
};

// Walks depth first, an object's own components before its children, so later entries are later in
// the hierarchy. An inactive object cuts off its whole subtree.
void CollectCastables(SceneObject& object, std::vector<Castable>& castables) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
            castables.push_back({graphic, nullptr});
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
            castables.push_back({nullptr, sprite});
        }
    }
    for (SceneObject* child : object.Children()) {
        CollectCastables(*child, castables);
    }
}

// The world's castables, walked again only when what it holds changed (Placement::Structure counts objects
// made, destroyed, shown or hidden and components added, removed, enabled or disabled) or a sibling order
// (Placement::Hits).
const std::vector<Castable>& CastablesOf(const World& world) {
    struct Found {
        const World* world = nullptr;
        std::uint64_t structure = 0;
        std::uint64_t hits = 0;
        std::vector<Castable> castables;
    };
    // One cache serves all callers and holds a single world, so asking for another world rebuilds
    // it. The returned reference shows the new contents after a rebuild.
    static Found found;
    if (found.world != &world || found.structure != Placement::Structure() ||
        found.hits != Placement::Hits()) {
        found.castables.clear();
        for (Scene* scene : world.Scenes()) {
            for (SceneObject* root : scene->Roots()) {
                CollectCastables(*root, found.castables);
            }
        }
        found.world = &world;
        found.structure = Placement::Structure();
        found.hits = Placement::Hits();
    }
    return found.castables;
}

}  // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() {
    // Does nothing when OnDisable has already taken this system off the list.
    std::erase(EnabledSystems(), this);
}

EventSystem* EventSystem::Current() {
    return EnabledSystems().empty() ? nullptr : EnabledSystems().front();
}

void EventSystem::SetCurrent(EventSystem& system) {
    auto& systems = EnabledSystems();
    const auto found = std::find(systems.begin(), systems.end(), &system);
    if (found == systems.end()) {
        Core::Console::Error("Only an enabled event system can be made current");
        return;
    }
    EventSystem* before = systems.front();
    // Moves the system to the front and keeps the others in order: making C current turns A, B, C
    // into C, A, B.
    std::rotate(systems.begin(), found, found + 1);
    if (before != &system) {
        (*before->module_)->Deactivate();
    }
}

void EventSystem::SetFirstSelectedGameObject(SceneObject* object) {
    firstSelected_ = object;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData) {
    // Handlers run inside the change below, so a nested call would otherwise alter the selection
    // halfway through it.
    if (*selecting_) {
        Core::Console::Error("Attempting to select " + (selected != nullptr ? selected->Name() : "nothing") +
                             " while already selecting an object");
        return;
    }
    if (selected != nullptr && selected->IsDestroyed()) {
        selected = nullptr;
    }
    if (selected_->Get() == selected) {
        return;
    }
    // Owns the fresh data until both events are sent; eventData is only a raw pointer to it.
    std::shared_ptr<BaseEventData> fresh;
    if (eventData == nullptr) {
        fresh = std::make_shared<BaseEventData>(this);
        eventData = fresh.get();
    }
    *selecting_ = true;
    // Sent before the selection is replaced, so OnDeselect still sees the old object as selected
    // while OnSelect sees the new one. Execute catches what handlers throw, so the flag is cleared
    // afterwards.
    ExecuteEvents::Execute(selected_->Get(), *eventData, &IDeselectHandler::OnDeselect);
    *selected_ = selected;
    ExecuteEvents::Execute(selected, *eventData, &ISelectHandler::OnSelect);
    *selecting_ = false;
}

const PointerEventData* EventSystem::PointerData() const {
    return *module_ != nullptr ? (*module_)->Pointer().get() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    const PointerEventData* pointer = PointerData();
    return pointer != nullptr && static_cast<bool>(pointer->pointerEnter);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    const World* world = Object().World();
    if (world == nullptr) {
        return hits;
    }
    int depth = 0;
    for (const Castable& castable : CastablesOf(*world)) {
        // The depth counter advances for each graphic tested, hit or not, and never for a sprite:
        // graphic, sprite, graphic gives the graphics depths 0 and 1.
        std::optional<RaycastResult> hit =
            castable.graphic != nullptr ? GraphicRaycast::Raycast(*castable.graphic, screenPoint, depth++)
                                        : SpriteRaycast::Raycast(*castable.sprite, screenPoint);
        if (hit) {
            hit->index = static_cast<int>(hits.size());
            hits.push_back(std::move(*hit));
        }
    }
    std::sort(hits.begin(), hits.end(), DrawnAbove);
    return hits;
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    if (*module_ == nullptr) {
        *module_ = std::make_shared<PointerInputModule>(*this);
    }
    *phaseHandler_ = Object().World()->Loop().AddPhaseHandler(Core::FramePhase::Input, [this] {
        // Every enabled system registers a handler, so this check keeps all but the current one
        // idle and lets another take over without registering again.
        if (Current() == this) {
            Process();
        }
    });
    if (SceneObject* first = firstSelected_.Get();
        first != nullptr && CurrentSelectedGameObject() == nullptr) {
        SetSelectedGameObject(first);
    }
}

void EventSystem::OnDisable() {
    // The handler captures this, so it must not outlive the enabled state.
    Object().World()->Loop().RemovePhaseHandler(Core::FramePhase::Input, *phaseHandler_);
    *phaseHandler_ = 0;
    (*module_)->Deactivate();
    // When a select or deselect handler disables the system, a nested selection change would be
    // refused with an error, so it is skipped.
    if (!*selecting_) {
        SetSelectedGameObject(nullptr);
    }
    std::erase(EnabledSystems(), this);
}

void EventSystem::Process() {
    const World& world = *Object().World();
    (*module_)->Process(world.Input(), world.Loop().UnscaledTime());
}

}  // namespace Tovak::Engine
