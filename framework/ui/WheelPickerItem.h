#pragma once

#include "platform/engine/scene/Component.h"

namespace Tovak::Framework {

// One visible slot of a wheel picker: the picker asks it to show the entry of an index as it scrolls.
class WheelPickerItem : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    virtual void Fill(int index) = 0;

protected:
    WheelPickerItem() = default;
    WheelPickerItem(const WheelPickerItem& other) = default;
};

}  // namespace Tovak::Framework
