/*
 * Shows the label at once, then hands back a stream that waits for the clip and hides the label
 * again.
 */
#include "economy/contracts/views/XpRewardView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

Rx::Observable<Rx::Unit> XpRewardView::SetData(int amount) {
    if (amount < 1) {
        return Rx::Observable<>::ReturnUnit();
    }
    Object().SetActive(true);
    if (_text) {
        _text->SetText(Core::Format("+{0}", amount));
    }
    // Without a clip the wait stays 0, so the label hides after the one-frame delay.
    float length = 0;
    if (_animation && _animation->Clip()) {
        length = _animation->Clip()->Length();
        _animation->Stop();
        _animation->Play();
    }
    // The timer can outlast the component, so the callback tests this reference before touching
    // it.
    Engine::Ref<XpRewardView> self(this);
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(length))
        .DelayFrame(1)
        .Select([self](std::int64_t) {
            if (self) {
                self->Object().SetActive(false);
            }
            return Rx::Unit{};
        })
        .Take(1);
}

}  // namespace Tovak::Application
