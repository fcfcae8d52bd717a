/*
 * Destroys the object that carries this component as soon as it starts.
 */
#include "lobby/views/menu/AppVersionView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void AppVersionView::OnStart() {
    Object().Destroy();
}

}  // namespace Tovak::Application::Views
