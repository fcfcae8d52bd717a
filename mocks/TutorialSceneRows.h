#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Mock::TutorialSceneRows {

// The tutorial scene's game controller: MockGameService under the controller, game view model, mini-game,
// show-game and slot interfaces; it joins through the scene's game API at initialisation.
void BindGameService(Di::Container& container);
// The tutorial scene's video breaks: MockVideoBreakService, which starts none.
void BindVideoBreak(Di::Container& container);

}  // namespace Tovak::Mock::TutorialSceneRows
