/*
 * Declares a banner view that ties one button to one optional view model and holds the click
 * connection while the view lives.
 */
#pragma once

#include <memory>

#include "economy/contracts/IXsollaViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The offers panel's web-shop banner: its button opens the web shop.
class StoreWebLinkBannerView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _webStoreButton;
    using Level = Di::Level<StoreWebLinkBannerView, Framework::ADisposableView>;
    using References = Engine::References<&StoreWebLinkBannerView::_webStoreButton>;

    // The view model may be absent: xsollaViewModel_ then stays null, which is why it is tested at
    // each tap and the button is connected either way.
    void Init(Di::Optional<IXsollaViewModel> xsollaViewModel) { xsollaViewModel_ = std::move(xsollaViewModel); }
    using Injection = Di::Method<&StoreWebLinkBannerView::Init>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IXsollaViewModel> xsollaViewModel_;
    // One slot is enough, as OnStart makes a single connection; OnDestroy empties it.
    Engine::NotCopied<Core::EventConnection> click_;
};

}  // namespace Tovak::Application::Views
