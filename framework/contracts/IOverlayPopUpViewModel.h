#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/di/TypeId.h"
#include "platform/engine/math/Rect.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

class APopUpView;

// A pop-up view's class as a request names it: its type name (for the log) and how to find the view on a
// copy of its template (its own class may derive from it).
struct PopUpViewKind {
    std::string typeName;
    std::function<APopUpView*(Engine::SceneObject&)> find;

    template <class T>
    static PopUpViewKind Of() {
        return {Di::TypeName<T>(),
                [](auto& object) -> APopUpView* { return object.template GetComponent<T>(); }};
    }
};

// The one gatekeeper of the pop-ups over the lobby and the game: it keeps their queue (one open at a time,
// in the order asked, unless one opens on top), their locks and their count. The features' pop-up openers
// each ask it for the pop-up at an address. Every stream is cold: each subscription queues one showing, and
// the stream yields once when its pop-up is closed (or confirmed, when it closes on confirm); it fails when
// the pop-up's view cannot be made (its address holds no template, or the template no view of the kind).
// Actions are put on the view and run by it. Main thread only.
class IOverlayPopUpViewModel {
public:
    using Action = std::function<void()>;
    // Run when the player collects; the pop-up closes a frame after its stream completes.
    using CollectAction = std::function<Rx::Observable<Rx::Unit>()>;
    using Stream = Rx::Observable<Rx::Unit>;

    virtual ~IOverlayPopUpViewModel() = default;

    virtual bool IsAnyPopupOpened() const = 0;
    virtual bool ArePopUpsLocked() const = 0;
    // Adds or removes one lock; a lock holds back pop-ups not shown yet.
    virtual void SetPopUpsLocked(bool isLocked) = 0;
    // Yields at once when no pop-up is open, else a frame after a close animation leaves none open.
    virtual Stream WaitForAllPopUps() = 0;
    // The box round what the open pop-ups draw on the screen (overlay pixels, y up), less the dims they lay
    // over all of it: their panels with whatever stands out of them. None while no pop-up is open, and from
    // a gatekeeper that cannot tell.
    virtual std::optional<Engine::Rect> OpenPopUpsContentRect() const { return std::nullopt; }

    // Shows a copy of the template at the address whose view is a T, filled by doBeforeOpen before it opens;
    // onTop opens it over an open pop-up and a lock.
    template <class T>
    Stream ShowPopUpAt(std::string_view address, std::function<void(T&)> doBeforeOpen = {},
                       bool onTop = false) {
        static_assert(std::is_base_of_v<APopUpView, T>, "A pop-up's view is an APopUpView");
        std::function<void(APopUpView&)> prepare;
        if (doBeforeOpen) {
            prepare = [doBeforeOpen = std::move(doBeforeOpen)](APopUpView& view) {
                doBeforeOpen(static_cast<T&>(view));
            };
        }
        return ShowPopUpOfKind(std::string(address), PopUpViewKind::Of<T>(), std::move(prepare), onTop);
    }

    // ShowPopUpAt for a pop-up that needs what `ready` brings (its data) before it is made: it takes its
    // place in the queue at once, and once its turn has come it holds it, no other pop-up opening, until
    // `ready` yields; then it is made, filled and opened. It gives its turn up unopened when `ready` ends
    // without a value, and fails as `ready` fails.
    template <class T>
    Stream ShowPopUpAtWhenReady(std::string_view address, Stream ready,
                                std::function<void(T&)> doBeforeOpen = {}) {
        static_assert(std::is_base_of_v<APopUpView, T>, "A pop-up's view is an APopUpView");
        std::function<void(APopUpView&)> prepare;
        if (doBeforeOpen) {
            prepare = [doBeforeOpen = std::move(doBeforeOpen)](APopUpView& view) {
                doBeforeOpen(static_cast<T&>(view));
            };
        }
        return ShowPopUpOfKindWhenReady(std::string(address), PopUpViewKind::Of<T>(), std::move(ready),
                                        std::move(prepare));
    }

    // ShowPopUpAt for a view's class given at run time.
    virtual Stream ShowPopUpOfKind(const std::string& address, const PopUpViewKind& kind,
                                   std::function<void(APopUpView&)> doBeforeOpen, bool onTop) = 0;
    // ShowPopUpAtWhenReady for a view's class given at run time. A gatekeeper without a queue of its own
    // asks for the pop-up once it is ready.
    virtual Stream ShowPopUpOfKindWhenReady(const std::string& address, const PopUpViewKind& kind,
                                            Stream ready, std::function<void(APopUpView&)> doBeforeOpen) {
        return ready.Take(1).SelectMany([this, address, kind, doBeforeOpen](Rx::Unit) {
            return ShowPopUpOfKind(address, kind, doBeforeOpen, false);
        });
    }
};

}  // namespace Tovak::Framework
