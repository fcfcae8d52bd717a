#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// A version label that removes its own object when it starts: no version label is shown.
class AppVersionView final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _textVersion;
    using Level = Di::Level<AppVersionView>;
    using References = Engine::References<&AppVersionView::_textVersion>;

protected:
    void OnStart() override;
};

}  // namespace Tovak::Application::Views
