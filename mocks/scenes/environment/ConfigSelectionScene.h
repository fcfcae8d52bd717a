#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

// The first scene of development builds: ConfigSelectionPanelView on a 1080 x 1920 canvas, with the event
// system that turns clicks and typing into the widgets' events. The panel's parts are injected from the
// scene's context, which finds the preferences and the data paths in its parents.
inline constexpr std::string_view ConfigSelectionSceneName = "ConfigSelection";
Engine::SceneDefinition ConfigSelectionScene();

}  // namespace Tovak::Mock
