/*
 * Queues the roots of layouts that need work and lays them out in the frame's Layout phase,
 * shallowest first. A request climbs from the changed rect to its topmost connected group, and
 * that root is queued once. Laying out a root calculates inputs from the children up and sets
 * sizes from the parents down, first for widths and then for heights. Controllers reached on the
 * way are watched, and their inputs are compared at the start of the phase to find changes nobody
 * requested. While a pass runs, a request for a root it has already handled waits for the next
 * frame.
 */
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ILayoutController.h"
#include "platform/engine/ui/layout/ILayoutElement.h"
#include "platform/engine/ui/layout/IRectTransformDimensionsReceiver.h"
#include "platform/engine/ui/layout/LayoutSignature.h"

namespace Tovak::Engine {

namespace {

// Pairs the component with its interface, as the interfaces cannot tell whether it is enabled, and
// callers ask that again just before a call.
template <class T>
std::vector<std::pair<Component*, T*>> ActiveComponents(const SceneObject& object) {
    std::vector<std::pair<Component*, T*>> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* typed = dynamic_cast<T*>(&component); typed != nullptr && component.IsActiveAndEnabled()) {
            found.emplace_back(&component, typed);
        }
    }
    return found;
}

template <class Step>
void Run(const Step& step) {
    // An exception is logged and goes no further, so one failing component does not stop the rest
    // of the pass.
    try {
        step();
    } catch (...) {
        Core::Console::Exception(std::current_exception());
    }
}

// The children's rects as references: a layout step may destroy a child that is still to be visited, which
// is then left out (its reference reads as missing).
std::vector<Ref<RectTransform>> ActiveRectChildren(const SceneObject& object) {
    std::vector<Ref<RectTransform>> children;
    for (SceneObject* child : object.Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(&child->Transform());
            rect != nullptr && child->ActiveInHierarchy()) {
            children.emplace_back(rect);
        }
    }
    return children;
}

// Asked just before a rect is used, because an earlier step may have destroyed or hidden it.
bool StillActive(const Ref<RectTransform>& rect) {
    return rect && rect->Object().ActiveInHierarchy();
}

// Children first: a parent's inputs come from its children's.
void PerformCalculation(const RectTransform& rect, bool horizontal) {
    const SceneObject& object = rect.Object();
    const auto elements = ActiveComponents<ILayoutElement>(object);
    bool hasGroup = false;
    // A disabled group counts here, unlike in the elements above. An object with neither ends the
    // descent, so nothing below it is calculated.
    for (std::size_t i = 0; i < object.ComponentCount() && !hasGroup; ++i) {
        hasGroup = dynamic_cast<const ILayoutGroup*>(&object.ComponentAt(i)) != nullptr;
    }
    if (elements.empty() && !hasGroup) {
        return;
    }
    for (const Ref<RectTransform>& child : ActiveRectChildren(object)) {
        if (StillActive(child)) {
            PerformCalculation(*child, horizontal);
        }
    }
    for (const auto& [component, element] : elements) {
        if (component->IsActiveAndEnabled()) {
            Run([&] {
                horizontal ? element->CalculateLayoutInputHorizontal()
                           : element->CalculateLayoutInputVertical();
            });
        }
    }
}

// Parents first: children are sized inside their parent's size.
void PerformControl(const RectTransform& rect, bool horizontal,
                    const std::function<void(Component&)>& reached) {
    const SceneObject& object = rect.Object();
    const auto controllers = ActiveComponents<ILayoutController>(object);
    // The descent ends at an object without an active controller; a layout further down needs a
    // root of its own.
    if (controllers.empty()) {
        return;
    }
    // Self controllers go first, so the groups place their children in the size the object ends up
    // with.
    for (const bool self : {true, false}) {
        for (const auto& [component, controller] : controllers) {
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != self ||
                !component->IsActiveAndEnabled()) {
                continue;
            }
            // Reported before it runs, so a controller that throws is watched as well.
            reached(*component);
            Run([&] { horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical(); });
        }
    }
    for (const Ref<RectTransform>& child : ActiveRectChildren(object)) {
        if (StillActive(child)) {
            PerformControl(*child, horizontal, reached);
        }
    }
}

struct SizeBefore {
    Ref<RectTransform> rect;
    Vector2 size;
};

void CollectSizes(RectTransform& rect, std::vector<SizeBefore>& sizes) {
    // Also covers rects below objects without any layout, since a stretched rect changes size with
    // its parent. Adding the parent before its children gives the order in which receivers are
    // told.
    sizes.push_back({&rect, rect.Size()});
    for (const Ref<RectTransform>& child : ActiveRectChildren(rect.Object())) {
        CollectSizes(*child, sizes);
    }
}

// The rectangles whose size the pass changed tell their receivers, parents first.
void SendDimensionsChanged(const std::vector<SizeBefore>& sizes) {
    for (const SizeBefore& before : sizes) {
        if (!StillActive(before.rect)) {
            continue;
        }
        const Vector2 size = before.rect->Size();
        // Compares only the start and the end of the pass; a size that changed and came back tells
        // nobody.
        if (size.x == before.size.x && size.y == before.size.y) {
            continue;
        }
        for (const auto& [component, receiver] :
             ActiveComponents<IRectTransformDimensionsReceiver>(before.rect->Object())) {
            const Ref<Component> held(component);
            if (held && held->IsActiveAndEnabled()) {
                Run([&] { receiver->OnRectTransformDimensionsChange(); });
            }
        }
    }
}

// Widths, then heights; a root that a step destroys or hides is not laid out further.
void LayOut(RectTransform& root, const std::function<void(Component&)>& reached) {
    // Still answers after a step has destroyed the root, which the plain reference could not.
    const Ref<RectTransform> kept(root);
    std::vector<SizeBefore> sizes;
    CollectSizes(root, sizes);
    // Heights are calculated after the widths are set, so an element can base its height on its
    // new width.
    for (const bool horizontal : {true, false}) {
        if (StillActive(kept)) {
            PerformCalculation(root, horizontal);
        }
        if (StillActive(kept)) {
            PerformControl(root, horizontal, reached);
        }
    }
    SendDimensionsChanged(sizes);
}

bool HasActiveController(const SceneObject& object) {
    return !ActiveComponents<ILayoutController>(object).empty();
}

bool HasActiveGroup(const SceneObject& object) {
    return !ActiveComponents<ILayoutGroup>(object).empty();
}

std::size_t Depth(const SceneObject& object) {
    std::size_t depth = 0;
    for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

LayoutRebuilder::LayoutRebuilder(Core::FrameLoop& loop) : loop_(loop) {
    handler_ = loop_.AddPhaseHandler(Core::FramePhase::Layout, [this] { RebuildPending(); });
}

LayoutRebuilder::~LayoutRebuilder() {
    // The handler captures this, so it must be gone before the rebuilder is, and the loop must
    // outlive both.
    loop_.RemovePhaseHandler(Core::FramePhase::Layout, handler_);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    SceneObject& object = rect.Object();
    World* world = object.World();
    if (world == nullptr) {
        return;
    }
    RectTransform* root = &rect;
    // Climbs while the parent has an active group: for a label in a row in a column, the column
    // becomes the root. A parent without one ends the climb, as its size does not come from its
    // children through a group.
    for (SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        auto* parentRect = dynamic_cast<RectTransform*>(&parent->Transform());
        if (parentRect == nullptr || !HasActiveGroup(*parent)) {
            break;
        }
        root = parentRect;
    }
    // Neither a group above nor a controller on the object itself: there is nothing to lay out.
    if (root == &rect && !HasActiveController(object)) {
        return;
    }
    world->Layout().Mark(*root);
}

void LayoutRebuilder::MarkLayoutForRebuildOf(const Component& component) {
    if (auto* rect = dynamic_cast<RectTransform*>(&component.GetTransform())) {
        MarkLayoutForRebuild(*rect);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    if (World* world = layoutRoot.Object().World()) {
        world->Layout().Rebuild(layoutRoot);
    }
}

void LayoutRebuilder::Mark(RectTransform& root) {
    const auto same = [&root](const Ref<RectTransform>& queued) { return queued == &root; };
    if (std::any_of(queue_.begin(), queue_.end(), same)) {
        return;
    }
    // Without this, two layouts that keep marking each other would hold the loop in RebuildPending
    // forever. A root not yet laid out in this pass joins it instead.
    if (rebuilding_ && std::find(done_.begin(), done_.end(), &root) != done_.end()) {
        if (std::none_of(nextFrame_.begin(), nextFrame_.end(), same)) {
            nextFrame_.emplace_back(&root);
        }
        return;
    }
    queue_.emplace_back(&root);
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    // Keeps the outer state, so a rebuild called from within a pass does not end that pass.
    const bool wasRebuilding = rebuilding_;
    rebuilding_ = true;
    LayOut(root, [this](Component& controller) { Watch(controller); });
    rebuilding_ = wasRebuilding;
    if (!wasRebuilding) {
        // A forced rebuild can change the groups' values without placing anything anew: read everything next.
        for (Watched& watched : watched_) {
            watched.inputs.version = 0;
        }
    }
}

void LayoutRebuilder::RebuildPending() {
    // A step that runs the phase again must not start a second pass over the same queue.
    if (rebuilding_) {
        return;
    }
    // Comes before the test for an empty queue, because it may add roots itself.
    CheckWatched();
    if (queue_.empty()) {
        return;
    }
    rebuilding_ = true;
    done_.clear();
    while (!queue_.empty()) {
        // Shallowest first; roots marked during the pass join it.
        const auto next = std::min_element(queue_.begin(), queue_.end(), [](const auto& a, const auto& b) {
            // A missing root counts as depth 0, so it comes out early and is dropped below. A root
            // nested in another is laid out after it, inside the size it was given.
            const std::size_t left = a ? Depth(a->Object()) : 0;
            const std::size_t right = b ? Depth(b->Object()) : 0;
            return left < right;
        });
        // Copied first, since erasing makes the iterator invalid.
        const Ref<RectTransform> root = *next;
        queue_.erase(next);
        if (!root || !root->Object().ActiveInHierarchy()) {
            continue;
        }
        // Entered before the rebuild, so a request the root's own steps make for it already waits
        // for the next frame.
        done_.push_back(root.Get());
        Rebuild(*root);
    }
    done_.clear();
    rebuilding_ = false;
    // The postponed roots become the next phase's queue.
    queue_ = std::move(nextFrame_);
    nextFrame_.clear();
    // Taken after the last placement, so the next check does not mistake the pass's own results
    // for changes.
    SnapshotWatched();
}

void LayoutRebuilder::Watch(Component& controller) {
    const auto same = [&controller](const Watched& watched) { return watched.controller == &controller; };
    if (std::none_of(watched_.begin(), watched_.end(), same)) {
        watched_.push_back({&controller, {}});
    }
}

void LayoutRebuilder::CheckWatched() {
    // Destroyed controllers go first, as the loop below dereferences the rest.
    std::erase_if(watched_, [](const Watched& watched) { return !watched.controller; });
    for (Watched& watched : watched_) {
        Component& controller = *watched.controller;
        // A disabled controller keeps its old inputs and is compared with them once it is enabled
        // again.
        if (!controller.IsActiveAndEnabled()) {
            continue;
        }
        if (watched.inputs.PlacedAsThen() && Detail::StillTheSame(watched.inputs)) {
            continue;
        }
        Detail::LayoutInputs inputs = Detail::LayoutSignature(controller);
        // Compared before the move replaces the old values. The new inputs are stored even when
        // the values match, so the next check starts from the latest state.
        const bool same = inputs.values == watched.inputs.values;
        watched.inputs = std::move(inputs);
        if (!same) {
            MarkLayoutForRebuildOf(controller);
        }
    }
}

void LayoutRebuilder::SnapshotWatched() {
    for (Watched& watched : watched_) {
        if (Component* controller = watched.controller.Get();
            controller != nullptr && controller->IsActiveAndEnabled()) {
            watched.inputs = Detail::LayoutSignature(*controller);
        }
    }
}

}  // namespace Tovak::Engine
