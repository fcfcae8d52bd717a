/*
 * Fills a new template through a builder function and leaves copying to the root object.
 */
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Engine {

std::shared_ptr<SceneTemplate> SceneTemplate::Build(std::string rootName,
                                                    const std::function<void(SceneObject&)>& build) {
    std::shared_ptr<SceneTemplate> made = Create(std::move(rootName));
    // An empty function leaves the root with just its transform.
    if (build) {
        build(made->Root());
    }
    return made;
}

SceneTemplate::~SceneTemplate() = default;

std::shared_ptr<Di::ISceneObject> SceneTemplate::Instantiate(
    Di::ISceneObject* parent, const std::function<void(Di::ISceneObject& copy)>& beforeCreation) {
    // SceneObject overrides Instantiate privately, so the call goes through the interface.
    return static_cast<Di::ISceneTemplate&>(*root_).Instantiate(parent, beforeCreation);
}

}  // namespace Tovak::Engine
