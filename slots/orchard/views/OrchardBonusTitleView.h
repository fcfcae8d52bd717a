#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Animator;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The bonus round's title banner over the wheel and the card: its animator's "state" 1 shown, 0 hidden.
class OrchardBonusTitleView final : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<OrchardBonusTitleView>;
    using References = Engine::References<&OrchardBonusTitleView::_animator>;

    static int AnimatorStateHash();

    void Show();
    void Hide();
};

}  // namespace Tovak::SlotClient
