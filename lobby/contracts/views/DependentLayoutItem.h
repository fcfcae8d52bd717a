#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"

namespace Tovak::Application {

// A content-size fitter that, once it has fitted its content, asks the sizer following it to measure again.
class DependentLayoutItem : public Engine::ContentSizeFitter {
public:
    // The sizer's rect; set by the sizer when it is enabled.
    Engine::Ref<Engine::RectTransform> layoutListener;
    using Level = Di::Level<DependentLayoutItem>;
    using References = Engine::References<&DependentLayoutItem::layoutListener>;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Tovak::Application
