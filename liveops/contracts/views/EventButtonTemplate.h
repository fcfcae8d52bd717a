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
// their text sizes and their texts' insets.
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
};

// The lobby column's button, and the smaller one of the top bar's icons holder (as wide as it, and short
// enough that two stand under the holder's first icon above a live room's gift button).
inline constexpr Measures Lobby{{190, 240}, 150, 118, {130, 46}, 30, 8, 172, {190, 56}, 30, 10};
inline constexpr Measures TopBar{{100, 116}, 64, 50, {100, 34}, 24, 4, 84, {100, 30}, 20, 4};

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
