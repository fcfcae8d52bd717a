#pragma once

#include <functional>

#include "platform/engine/scene/ReferenceMap.h"
#include "platform/engine/scene/SceneObject.h"

// How a component is copied (from a template, or from a live object):
// - A component is copied with its class's copy constructor (the implicit one, as a rule), inside a
//   Core::FreshCopyScope. Every component class can be copied: one that cannot does not compile where it is
//   first added to an object, and the compiler names the member that stops it.
// - Plain values (numbers, texts, settings, colours) are copied as they stand.
// - Handles to run-time state are not shared with the template or its other copies: in the scope a copy of
//   a Rx::Subject is a new subject, a ReactiveProperty, ReactiveCollection or ReactiveDictionary a new one
//   holding the same value or items, and a Rx::Disposable holds nothing. A copy's subscribers hear only the
//   copy.
// - What cannot be copied (Core::Event, Tasks::Task, TaskCompletionSource, CancellationTokenSource,
//   CompositeDisposable, SerialDisposable) is held in Engine::NotCopied, which gives the copy a new one; a
//   class that needs more writes its copy constructor.
// - References into the copied hierarchy (Ref members) are declared with Engine::References and point
//   into the copy; other references stay where they pointed.
namespace Tovak::Engine {

class Scene;

// Runs once a copy sits in its place and before any of its steps: the container injects it there.
using BeforeCreation = std::function<void(SceneObject& copy)>;

// Copies an object with everything below it (a template's hierarchy or a live one) as the last child of the
// parent or the last root of the scene. The copy keeps the names, active flags, layers, tags and local
// transform values, and copies every component with its class's copy constructor; the references that the
// components declare point into the copy where their targets were copied, and stay elsewhere. Then
// beforeCreation runs, then the creation and enable steps of the copy's active objects; starts come in the
// next Update phase. If beforeCreation throws, the copy is destroyed and the error goes on to the caller; if
// a copy constructor throws, nothing is placed.
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent,
                         const BeforeCreation& beforeCreation = {});
SceneObject& Instantiate(const SceneObject& original, Scene& scene,
                         const BeforeCreation& beforeCreation = {});
// Into the active scene of the original's world, or of the current world for a template.
SceneObject& Instantiate(const SceneObject& original);

// The copy of the component's object under the parent; returns the copy of the component.
template <class T>
T& Instantiate(const T& component, SceneObject& parent, const BeforeCreation& beforeCreation = {});

// The active scene of the original's world, or of the current world for a template; throws std::logic_error
// when there is none.
Scene& DefaultSceneFor(const SceneObject& original);

namespace Detail {

struct Copier {
    // parent or scene is null.
    static SceneObject& Copy(const SceneObject& original, SceneObject* parent, Scene* scene,
                             const BeforeCreation& beforeCreation, ReferenceMap& map);

private:
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, ReferenceMap& map);
    static void Remap(SceneObject& copy, const ReferenceMap& map);
};

}  // namespace Detail

template <class T>
T& Instantiate(const T& component, SceneObject& parent, const BeforeCreation& beforeCreation) {
    ReferenceMap map;
    Detail::Copier::Copy(component.Object(), &parent, nullptr, beforeCreation, map);
    return *map.CopyOfComponent(&component);
}

}  // namespace Tovak::Engine
