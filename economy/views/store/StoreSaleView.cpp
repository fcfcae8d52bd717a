/*
 * Switches its own object on or off by the store's sale flags, at the start and again at each
 * signal that the catalogue is in.
 */
#include "economy/views/store/StoreSaleView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void StoreSaleView::OnStart() {
    ADisposableView::OnStart();
    Object().SetActive(false);
    *catalogInitialized_ = storeViewModel_->OnCatalogInitialized().Connect([this] { Update(); });
    // The catalogue may be in before this view starts; the signal alone would then leave the mark
    // hidden.
    if (storeViewModel_->IsCatalogInitialized()) {
        Update();
    }
}

void StoreSaleView::OnDestroy() {
    *catalogInitialized_ = {};
    ADisposableView::OnDestroy();
}

void StoreSaleView::Update() {
    Object().SetActive(_storeType == Framework::StoreType::Any ? storeViewModel_->GetSale()
                                                                : storeViewModel_->GetSaleByStoreType(_storeType));
}

}  // namespace Tovak::Application::Views
