#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/store/StoreView.h"
#include "framework/popups/APopUpView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::BingoClient {

// Offered when the lucky coins do not cover a lucky daub: a store list of lucky-coin packs, filled as the
// pop-up opens. A tap on a pack buys it; the list stays locked until the purchase fails or the bought
// pack's collect has played.
class NotEnoughLuckyCoinsPopUpView : public Framework::APopUpView {
public:
    Engine::Ref<Application::StoreView> _store;
    using Level = Di::Level<NotEnoughLuckyCoinsPopUpView, Framework::APopUpView>;
    using References = Engine::References<&NotEnoughLuckyCoinsPopUpView::_store>;

    void Init(std::shared_ptr<Application::IStoreViewModel> storeViewModel) {
        _storeViewModel = std::move(storeViewModel);
    }
    using Injection = Di::Method<&NotEnoughLuckyCoinsPopUpView::Init>;

    void Open() override;
    void ItemBuy(Application::StoreItemView& item);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetStoreInteractable(bool interactable);

    std::shared_ptr<Application::IStoreViewModel> _storeViewModel;
    Engine::NotCopied<Core::EventConnection> _itemBuy;
};

}  // namespace Tovak::BingoClient
