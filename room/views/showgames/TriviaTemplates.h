#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tovak::Engine {
class RectTransform;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::TriviaTemplates {

inline constexpr int AnswerItems = 4;

// A template whose root has a rect transform, filled by the function.
std::shared_ptr<Engine::SceneTemplate> CanvasTemplate(std::string name,
                                                      const std::function<void(Engine::SceneObject&)>& build);
inline constexpr float WinnerWidth = 200;
inline constexpr float WinnerHeight = 270;

// A row of winner entries, centred side by side, its top `top` below the panel's.
Engine::RectTransform& WinnerRow(Engine::SceneObject& panel, const char* name, float top);
// One winner: the avatar in its ring with the level on a badge, the name under it.
std::shared_ptr<Engine::SceneTemplate> BuildWinnerItem();
// The trivia game over the whole canvas: the dimming backdrop, and the panel with the question, the
// countdown ring, four answers, the notice and tooltip for non-participants (game state) and the winners'
// two rows (reward state).
std::shared_ptr<Engine::SceneTemplate> BuildTriviaGame(std::shared_ptr<Engine::SceneTemplate> winnerItem);

}  // namespace Tovak::Application::Views::TriviaTemplates
