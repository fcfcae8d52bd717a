/*
 * Holds the list of joined toggles and settles which of them stays on. Toggle::Set calls
 * NotifyToggleOn, which calls Set on the other toggles in turn; that recursion ends because a
 * toggle already off returns at once. Loops that change toggles run over a copy from Toggles(), so
 * a listener may make toggles join or leave without invalidating the iteration.
 */
#include "platform/engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Engine {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Without this check, a toggle outside the list would switch members off in favour of one the
    // group does not hold.
    const auto& toggles = *toggles_;
    if (std::none_of(toggles.begin(), toggles.end(),
                     [&toggle](const Ref<Toggle>& t) { return t == &toggle; })) {
        Core::Console::Error("The toggle is not in the toggle group");
        return;
    }
    for (Toggle* other : Toggles()) {
        if (other == &toggle) {
            continue;
        }
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    auto& toggles = *toggles_;
    // Entries whose toggle is gone are dropped here, and a toggle already listed keeps its place
    // instead of being added twice.
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(toggles.begin(), toggles.end(),
                     [&toggle](const Ref<Toggle>& t) { return t == &toggle; })) {
        toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(*toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> toggles = Toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(*toggles.front());
    }
    const std::vector<Toggle*> on = ActiveToggles();
    // Starting at 1 keeps the first one on, which also means that turning off the rest is not
    // refused. With A and C on, C goes off.
    for (std::size_t i = 1; i < on.size(); ++i) {
        on[i]->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    const std::vector<Toggle*> toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* t) { return !t->IsOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // With the flag false, an active group makes Toggle::Set refuse to turn off the last toggle
    // that is on, so it is raised for the loop and then restored.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& toggle : *toggles_) {
        if (Toggle* t = toggle.Get()) {
            toggles.push_back(t);
        }
    }
    return toggles;
}

}  // namespace Tovak::Engine
