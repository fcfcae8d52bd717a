#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The social features' parts of a room scene's composition, one row each, as the program hands them to the
// room scenes.
namespace SocialSceneRows {

// The room's operators' messages handed to the session's inbox (PlayerMessageGameService), made with the
// scene.
void BindPlayerMessageGame(Di::Container& container);

}  // namespace SocialSceneRows

}  // namespace Tovak::Application
