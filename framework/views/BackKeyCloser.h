#pragma once

#include <memory>

#include "framework/contracts/IClosable.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework {

// On a panel that is not a pop-up but has a close button (a player card, an information panel): while the
// panel is shown it is the back key's closable, and the back key presses its close button, so the key closes
// the panel on top rather than what lies under it (the room itself).
class BackKeyCloser final : public Engine::Component, public IClosable {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Button> _closeButton;

    void Init(Di::Optional<IClosableManagerViewModel> closableManager);
    using Level = Di::Level<BackKeyCloser>;
    using Injection = Di::Method<&BackKeyCloser::Init>;
    using References = Engine::References<&BackKeyCloser::_closeButton>;

    void Close() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register(bool active);

    std::shared_ptr<IClosableManagerViewModel> closableManager_;
    std::weak_ptr<IClosable> self_;
    bool registered_ = false;
};

}  // namespace Tovak::Framework
