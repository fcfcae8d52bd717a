#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/layout/LayoutSignature.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

class Component;
class RectTransform;

// Runs the UI layout of a world (World::Layout()). A layout pass over a root rect transform works out the
// layout inputs of all widths (children first), sets all widths (parents first: on one object its self
// controllers, such as a content size fitter, before its groups), then does the same for the heights (see
// ILayoutElement and ILayoutController). Only objects active in the hierarchy and components active and
// enabled take part.
//
// Roots marked for a rebuild are laid out in FramePhase::Layout, shallowest first, each once a frame; a
// root marked again during the pass is laid out in the same pass unless it has been already, in which case
// it waits for the next frame. In the same phase, before the pass, each layout controller the rebuilder
// knows of (the groups and fitters, and every controller a pass has reached) is marked when what its layout
// depends on has changed since the last pass: the size of its rectangle, its own layout inputs, or its
// children (added, removed, reordered, shown, hidden, resized, or their inputs changed: a text, a sprite, a
// layout element's values). So a label's new text resizes its row and its list in the frame it is set. In a
// frame in which nothing was placed anew and no sibling order changed (Placement::Version, Placement::Hits),
// only the inputs that change without saying so (texts, images, layout elements other than LayoutElement and
// the groups) are read again.
class LayoutRebuilder {
public:
    explicit LayoutRebuilder(Core::FrameLoop& loop);
    ~LayoutRebuilder();
    LayoutRebuilder(const LayoutRebuilder&) = delete;
    LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

    // Marks the layout that the rectangle takes part in for this frame's pass: its root is the topmost of
    // the unbroken line of parents with an active layout group, or the rectangle itself when it has an
    // active layout controller (and nothing when it has none). A template's rectangle is not laid out.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The same for the rect transform of the component's object; nothing for a plain transform.
    static void MarkLayoutForRebuildOf(const Component& component);
    // Lays out the rectangle and what is under it now, with it as the root. A template's hierarchy is laid
    // out once copied into a scene (its components are not active before).
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);

    bool IsRebuildingLayout() const { return rebuilding_; }
    // What the Layout phase does: marks the watched controllers whose inputs changed, then lays out the
    // roots marked so far. Nothing from inside a pass.
    void RebuildPending();
    // Keeps the controller's layout up to date with what it depends on (see above); once is enough.
    void Watch(Component& controller);

private:
    struct Watched {
        Ref<Component> controller;
        Detail::LayoutInputs inputs;
    };

    void Mark(RectTransform& root);
    void Rebuild(RectTransform& root);
    void CheckWatched();
    void SnapshotWatched();

    Core::FrameLoop& loop_;
    Core::EventHandlerId handler_ = 0;
    std::vector<Ref<RectTransform>> queue_;
    // Roots laid out in the pass under way, and roots marked again after they were.
    std::vector<const RectTransform*> done_;
    std::vector<Ref<RectTransform>> nextFrame_;
    bool rebuilding_ = false;
    std::vector<Watched> watched_;
};

}  // namespace Tovak::Engine
