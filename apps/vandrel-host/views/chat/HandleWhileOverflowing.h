#pragma once

#include "platform/engine/scene/Component.h"

namespace Tovak::HostApplication::Views {

// On a scroll area: its vertical scrollbar's handle shows only while the content is taller than the view,
// so an empty list, or one whose rows all fit, shows no handle.
class HandleWhileOverflowing final : public Engine::Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace Tovak::HostApplication::Views
