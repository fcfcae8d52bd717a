/*
 * Records an operation's scene together with the token that tracks its life.
 */
#include "platform/engine/scenes/SceneOperation.h"

#include "platform/engine/scene/Scene.h"

namespace Tovak::Engine {

void SceneOperation::SetScene(Scene& scene) {
    scene_ = &scene;
    alive_ = scene.Token();
}

}  // namespace Tovak::Engine
