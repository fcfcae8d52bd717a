/*
 * Connects the banner's button from OnStart to OnDestroy; a tap plays the tap sound and opens the
 * web shop, each only if its service is there.
 */
#include "economy/views/store/StoreWebLinkBannerView.h"

#include "framework/contracts/AudioItem.h"

namespace Tovak::Application::Views {

void StoreWebLinkBannerView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::Button* button = _webStoreButton.Get()) {
        *click_ = button->OnClick().Connect([this] {
            if (AudioService) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
            if (xsollaViewModel_) {
                xsollaViewModel_->OpenWebShop();
            }
        });
    }
}

// The click handler captures this, so its connection is dropped before the base class ends.
void StoreWebLinkBannerView::OnDestroy() {
    *click_ = {};
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::Application::Views
