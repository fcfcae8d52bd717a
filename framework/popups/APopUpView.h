#pragma once

#include <functional>
#include <string_view>

#include "framework/contracts/AudioItem.h"
#include "framework/views/AClosableView.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework {

class PopUpTextView;

// The base of every pop-up: buttons that close or confirm it, an animator whose int "state" is 1 while it
// is open and 0 while it is closed, and the events its gatekeeper listens to. Closing runs once per
// opening; the close animation is, for the rest of the system, 0.17 s and one frame long, after which the
// close-animation-finished event fires.
class APopUpView : public AClosableView {
public:
    static constexpr std::string_view StateParameterName = "state";
    static constexpr float CloseAnimationDuration = 0.17f;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _closeButtonAlternative;
    Engine::Ref<Engine::Button> _confirmButtonAlternative;
    // Found on the same object in the creation step; may be absent.
    Engine::Ref<PopUpTextView> Text;
    bool CloseOnConfirm = true;
    // One-shot, forgotten when the close animation starts.
    std::function<void()> DoOnClose;

    using Level = Di::Level<APopUpView>;
    using References = Engine::References<&APopUpView::_closeButton, &APopUpView::_confirmButton,
                                          &APopUpView::_closeButtonAlternative,
                                          &APopUpView::_confirmButtonAlternative, &APopUpView::Text>;

    Rx::Observable<Rx::Unit> OpenedAsObservable();
    Rx::Observable<Rx::Unit> ClosedAsObservable();
    Rx::Observable<Rx::Unit> ConfirmedAsObservable();
    Rx::Observable<Rx::Unit> CloseAnimationFinishedAsObservable();
    // Fires once, in the destroy step, before the handlers of the other events are dropped.
    Rx::Observable<Rx::Unit> DestroyedAsObservable();

    virtual AudioItem AppearanceSound() const { return AudioItem::PopupAppearance; }

    void SetDoOnConfirm(std::function<void()> action) { confirmAction_ = std::move(action); }
    void SetDoOnClose(std::function<void()> action) { DoOnClose = std::move(action); }

    virtual void Open();
    void Close() override;
    virtual void Confirm();
    virtual void PlayCloseAnimation();
    virtual void ClearActions();
    virtual void CloseAnimationActions();
    virtual void OnCloseAnimationFinished();
    virtual void SetPopupActive(bool active);
    virtual void SetInputActive(bool active);
    void SetButtonsActive(bool active);

    // Closed when made, and from each Close (or closing confirm) on.
    bool IsClosed() const { return closed_; }
    Engine::Animator* Animator() const { return animator_.Get(); }

protected:
    APopUpView() = default;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ForEachButton(const std::function<void(Engine::Button&)>& action) const;

    int stateHash_ = 0;
    Engine::Ref<Engine::Animator> animator_;
    bool closed_ = true;
    std::function<void()> confirmAction_;
    Engine::NotCopied<Core::Event<>> opened_;
    Engine::NotCopied<Core::Event<>> closedEvent_;
    Engine::NotCopied<Core::Event<>> confirmed_;
    Engine::NotCopied<Core::Event<>> closeAnimationFinished_;
    Engine::NotCopied<Core::Event<>> destroyed_;
    Engine::NotCopied<Rx::SerialDisposable> closeAnimationWait_;
};

}  // namespace Tovak::Framework
