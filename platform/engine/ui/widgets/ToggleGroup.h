#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class Toggle;

// Keeps at most one of its toggles on: the toggles that name it and are active and enabled, in the order
// they joined. Unless switching off is allowed, one of them is always on: when the group is enabled, and
// again when it starts (once the toggles built with it have joined), with none on the first is turned on,
// and with several on all but the first are turned off.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Turns off every toggle but this one (with or without their notifications).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Applies the rule above.
    void EnsureValidState();

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, switching off allowed or not.
    void SetAllTogglesOff(bool sendCallback = true);

    std::vector<Toggle*> Toggles() const;

protected:
    void OnEnable() override { EnsureValidState(); }
    void OnStart() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    NotCopied<std::vector<Ref<Toggle>>> toggles_;
};

}  // namespace Tovak::Engine
