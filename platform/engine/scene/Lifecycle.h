#pragma once

namespace Tovak::Engine {

class Component;
class SceneObject;

namespace Detail {

// The lifecycle steps of components, as SceneObject, Scene, World and the copier drive them.
struct Lifecycle {
    // Whether creation and enable steps may run for the object's components now: it is in a scene that holds
    // none back, and no copy it belongs to waits for the container.
    static bool CanStart(const SceneObject& object);
    // Recomputes active-in-hierarchy for the object and everything below it, and brings each component's
    // steps in line with it (creation and enable only when canStart).
    static void Refresh(SceneObject& object, bool canStart);
    static void Refresh(SceneObject& object);
    static void RefreshComponent(Component& component, bool canStart);
    // The immediate destruction of an object with everything below it, or of one component.
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    using Step = void (Component::*)();
    // Runs one step; a failure is reported on the console with the step, class and object.
    static void Invoke(Component& component, Step step, const char* name);

    // Counts a change in Placement::Drawing when the component is of a class the renderer looks for
    // across the world; the second, when the object or anything below it holds one (other than except),
    // and tells whether it did.
    static void NoteDrawing(const Component& component);
    static bool NoteDrawingBelow(const SceneObject& object, const Component* except = nullptr);

private:
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void DestroySteps(SceneObject& object);
    static void Kill(SceneObject& object);
};

}  // namespace Detail

}  // namespace Tovak::Engine
