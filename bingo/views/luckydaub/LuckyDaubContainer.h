#pragma once

#include <memory>

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/views/luckydaub/LuckyDaubTemplates.h"
#include "bingo/views/luckydaub/LuckyDaubView.h"
#include "framework/ui/TransformSnap.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// Holds the lucky-rocket offer: loads the offer's view from its address when the scene starts (the player's
// loading mark up meanwhile, lowered however the load ends) and, while the offer runs, keeps the anchors of
// the rockets and of their landing bursts on the cards, so both move with the cards.
class LuckyDaubContainer : public Framework::ADisposableView {
public:
    Engine::AssetReference<Engine::SceneTemplate> _assetReference{LuckyDaubTemplates::OfferView};
    // Set only where a scene places the offer itself; then nothing is loaded.
    Engine::Ref<LuckyDaubView> _assetView;
    Engine::Ref<Engine::Transform> _cardsContainer;
    Engine::Ref<Framework::TransformSnap> _flyingTokensSnap;
    Engine::Ref<Framework::TransformSnap> _landingFxsSnap;
    using Level = Di::Level<LuckyDaubContainer, Framework::ADisposableView>;
    using References =
        Engine::References<&LuckyDaubContainer::_assetView, &LuckyDaubContainer::_cardsContainer,
                           &LuckyDaubContainer::_flyingTokensSnap, &LuckyDaubContainer::_landingFxsSnap>;

    void Init(std::shared_ptr<ILuckyDaubService> luckyDaubService,
              std::shared_ptr<Application::IPlayerViewModel> playerViewModel,
              std::shared_ptr<Di::Instantiator> instantiator);
    using Injection = Di::Method<&LuckyDaubContainer::Init>;

    void LoadView();
    void UpdateLuckyDaubState(bool active);

    // The offer's view once loaded (or placed), else null.
    LuckyDaubView* AssetView() const { return _assetView.Get(); }
    bool IsLoading() const { return loading_; }
    // The objects the rockets' and their bursts' pools go under.
    Engine::SceneObject* FlyingTokensAnchor() const;
    Engine::SceneObject* LandingFxsAnchor() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Loaded(const std::shared_ptr<Engine::SceneTemplate>& asset);
    void EndLoading();

    std::shared_ptr<ILuckyDaubService> _luckyDaubService;
    std::shared_ptr<Application::IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    Engine::NotCopied<Rx::Disposable> _loadingOperationDisposable;
    // The offer's object made from the loaded template.
    Engine::NotCopied<Engine::Ref<Engine::SceneObject>> instance_;
    bool loading_ = false;
};

}  // namespace Tovak::BingoClient
