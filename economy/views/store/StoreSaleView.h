#pragma once

#include <memory>

#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/StoreType.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application::Views {

// A "SALE" mark: hidden until the catalogue is in, then shown while the store (Any) or its tab has a sale.
class StoreSaleView : public Framework::ADisposableView {
public:
    Framework::StoreType _storeType = Framework::StoreType::Any;
    using Level = Di::Level<StoreSaleView, Framework::ADisposableView>;
    void Init(std::shared_ptr<IStoreViewModel> storeViewModel) { storeViewModel_ = std::move(storeViewModel); }
    using Injection = Di::Method<&StoreSaleView::Init>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Update();

    std::shared_ptr<IStoreViewModel> storeViewModel_;
    Engine::NotCopied<Core::EventConnection> catalogInitialized_;
};

}  // namespace Tovak::Application::Views
