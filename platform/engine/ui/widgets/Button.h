#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/widgets/Selectable.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {

// A selectable that clicks: a click of the primary button on it, or the submit key while it is selected,
// runs the click's listeners in the order they were added, when it is active and interactable. A submit
// also shows the pressed look for the colour block's fade duration. Listeners are run-time state: a copy
// starts with none.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Core::Event<>& OnClick() { return *onClick_; }
    // The click as a stream, bound to the widget's life: it completes when the widget is destroyed.
    Rx::Observable<Rx::Unit> OnClickAsObservable() { return Rx::Observable<>::FromEvent(*onClick_, Token()); }

    // Runs the listeners, when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct SubmitFade {
        bool active = false;
        float elapsed = 0;
        float duration = 0;
        std::int64_t startFrame = 0;
    };

    NotCopied<Core::Event<>> onClick_;
    NotCopied<SubmitFade> submitFade_;
};

}  // namespace Tovak::Engine
