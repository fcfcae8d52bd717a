#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Button;
class Label;
class RectTransform;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class EventIconTimerView;

// The shape that the events' buttons share (the golden ball drop's and the pull-tab party's, in the lobby's
// icon column and in the rooms' top bar): an icon disc that takes the tap, the token balance on a pill under
// it and the countdown on a pill under that, over a table of measures.
namespace EventButtonTemplate {

// A button's measures: its size, the disc, the balance's pill and the countdown's pill (each from the top),
// their text sizes and their texts' insets; the disc's and the balance's centres across, from the button's
// middle.
struct Measures {
    Engine::Vector2 size;
    float disc;
    float balanceTop;
    Engine::Vector2 balance;
    float balanceText;
    float balanceInset;
    float timerTop;
    Engine::Vector2 timer;
    float timerText;
    float timerInset;
    float discX = 0;
    float balanceX = 0;
};

// The lobby column's button, from the top: the disc, the balance on a pill under it and the countdown under
// that, each clear of the others and inside the button, as the partners heart in the column stands. And the
// smaller one of the top bar's icons holder: as wide as the holder, the disc at its left with the balance
// beside it and the countdown across the foot, short enough that two stacked stand under the holder's two
// social icons above a live room's gift buttons.
inline constexpr Measures Lobby{{190, 240}, 128, 134, {130, 42}, 28, 6, 182, {190, 54}, 30, 8};
inline constexpr Measures TopBar{{100, 58}, 42, 5, {56, 30}, 22, 4, 38, {100, 20}, 16, 2, -29, 22};

// What a button's view takes from the shape; the icon goes on the disc.
struct Parts {
    Engine::RectTransform& disc;
    Engine::Button& tap;
    Engine::RectTransform& balance;
    Engine::Label& amount;
    EventIconTimerView& countdown;
};

// The names and colours that tell one event's button from another's.
struct Look {
    std::string disc;
    Engine::Color face;
    std::string amount;
    Engine::Color amountColor;
};

// A holder: a template of the button's size that a stacking place lays out at the button's height; the
// caller adds the view that loads the button.
std::shared_ptr<Engine::SceneTemplate> Holder(const std::string& name, const Measures& measures);
// The button's shape on the root of its template, sized.
Parts Build(Engine::SceneObject& root, const Measures& measures, const Look& look);

}  // namespace EventButtonTemplate

}  // namespace Tovak::Application
