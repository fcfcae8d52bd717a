#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "platform/core/Liveness.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

// The base of a feature's pop-up opener: each of its pop-ups is asked of the one gatekeeper by address,
// filled before it opens. Callbacks that a view runs later check Alive() before they touch the opener.
class APopUpOpener {
public:
    using Action = IOverlayPopUpViewModel::Action;
    using CollectAction = IOverlayPopUpViewModel::CollectAction;
    using Stream = IOverlayPopUpViewModel::Stream;

protected:
    explicit APopUpOpener(std::shared_ptr<IOverlayPopUpViewModel> gatekeeper)
        : gatekeeper_(std::move(gatekeeper)) {}
    ~APopUpOpener() = default;
    APopUpOpener(const APopUpOpener&) = delete;
    APopUpOpener& operator=(const APopUpOpener&) = delete;

    // Shows a copy of the template at the address whose view is a T.
    template <class T>
    Stream Show(std::string_view address, std::function<void(T&)> doBeforeOpen = {}, bool onTop = false) {
        return gatekeeper_->ShowPopUpAt<T>(address, std::move(doBeforeOpen), onTop);
    }
    // Shows it as Show does once `ready` yields, holding its place in the queue from the call.
    template <class T>
    Stream ShowWhenReady(std::string_view address, Stream ready, std::function<void(T&)> doBeforeOpen = {}) {
        return gatekeeper_->ShowPopUpAtWhenReady<T>(address, std::move(ready), std::move(doBeforeOpen));
    }
    Core::LivenessToken Alive() const { return alive_.Token(); }

private:
    std::shared_ptr<IOverlayPopUpViewModel> gatekeeper_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Framework
