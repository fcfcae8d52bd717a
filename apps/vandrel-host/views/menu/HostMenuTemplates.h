#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication::Views {

class ExitToSceneView;
class HostMenuView;
class RecognitionModeView;

// The host's menu panel and the recognition-mode screen, built in code at the 1080 x 1920 reference on an
// object the caller places (its rectangle sized to the view's width and height).
namespace HostMenuTemplates {

inline constexpr float MenuWidth = 900;
inline constexpr float MenuHeight = 1240;
// The panel: the room's name, the threshold slider with its value, music and sound switches, the copy,
// mail and copy-id buttons, the way into recognition mode and the window sizes. Hidden until the menu button
// shows it.
HostMenuView& BuildHostMenuView(Engine::SceneObject& object);

// Over the whole object: the mode's notice and its back button; hidden while the mode is off.
RecognitionModeView& BuildRecognitionModeView(Engine::SceneObject& object);

// Over the whole object: Escape shows, for five seconds, a prompt in the middle with the exit panel's room
// switch and a button that leaves for the start screen.
inline constexpr float ExitPromptWidth = 800;
inline constexpr float ExitPromptHeight = 460;
ExitToSceneView& BuildExitToSceneView(Engine::SceneObject& object);

}  // namespace HostMenuTemplates

}  // namespace Tovak::HostApplication::Views
