/*
 * Makes labelled tester buttons whose click runs a stored callback, kept in a component on the
 * button's own object. The component connects to the click first and receives its callback
 * afterwards, so the handler looks the callback up at each click.
 */
#include "mocks/scenes/manual/TesterButtons.h"

#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Mock {

namespace {

constexpr float CaptionSize = 34;

}  // namespace

void TesterButtonAction::OnCreate() {
    if (auto* button = Object().GetComponent<Engine::Button>()) {
        *clicked_ = button->OnClick().Connect([this] {
            // A click before the action is assigned, or with an empty one, does nothing.
            if (action) {
                action();
            }
        });
    }
}

void TesterButtonAction::OnDestroy() { *clicked_ = {}; }

Engine::Button& AddTesterButton(Engine::SceneObject& parent, std::string caption, Engine::Vector2 at,
                                Engine::Vector2 size, Engine::Color color, std::function<void()> action) {
    // Copies the caption, which is moved from in the next call.
    std::string name = "BTN_" + caption;
    Engine::Button& button = Application::Views::LobbyKit::AddButton(parent, std::move(name), at, size,
                                                                     std::move(caption), color, CaptionSize);
    button.Object().AddComponent<TesterButtonAction>().action = std::move(action);
    return button;
}

}  // namespace Tovak::Mock
