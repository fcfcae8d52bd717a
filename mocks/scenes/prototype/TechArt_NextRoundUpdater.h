#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Mock {

// The prototype's next-round countdown: from a random start of 10 to 22, one less every second with
// "update" and the arrow turned 20 degrees clockwise; 0.8 s after reaching 0, "disappear".
class TechArt_NextRoundUpdater : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Transform> _arrow;
    using Level = Di::Level<TechArt_NextRoundUpdater>;
    using References =
        Engine::References<&TechArt_NextRoundUpdater::_animator, &TechArt_NextRoundUpdater::_text,
                           &TechArt_NextRoundUpdater::_arrow>;

    int _seconds = 19;

    TechArt_NextRoundUpdater() = default;
    TechArt_NextRoundUpdater(const TechArt_NextRoundUpdater& other);
    ~TechArt_NextRoundUpdater() override;

    void Show();

protected:
    void OnDestroy() override;

private:
    void ShowNumber();
    void Fire(const char* trigger);

    Engine::NotCopied<Rx::Disposable> countdown_;
};

}  // namespace Tovak::Mock
