#pragma once

#include "framework/ui/WheelPickerItem.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// One entry of the age wheel: the age of its index, as a plain number.
class AgePickerItem final : public Framework::WheelPickerItem {
public:
    Engine::Ref<Engine::Label> _ageText;
    using Level = Di::Level<AgePickerItem>;
    using References = Engine::References<&AgePickerItem::_ageText>;

    void Fill(int index) override;
};

}  // namespace Tovak::Application::Views
