#pragma once

#include <memory>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::BingoClient {

// Loads the purchase panel from the asset catalogue and places an injected copy under itself, holding the
// player's count of contents still loading up meanwhile. However the load ends (done, failed, its copy
// failing, or the container destroyed first) the count comes down once, so the join never waits for it for
// ever; without a panel the failure is logged and the room has no purchase panel.
class BuyCardsContainer final : public Framework::ADisposableView {
public:
    void Init(std::shared_ptr<Application::IPlayerViewModel> player,
              std::shared_ptr<Di::Instantiator> instantiator) {
        player_ = std::move(player);
        instantiator_ = std::move(instantiator);
    }
    using Level = Di::Level<BuyCardsContainer, Framework::ADisposableView>;
    using Injection = Di::Method<&BuyCardsContainer::Init>;

    Engine::AssetReference<Engine::SceneTemplate> _buyCardsViewReference{"Bingo/BuyCardsView"};

    // The panel's copy, null until loaded or after a failed load.
    Engine::SceneObject* Instance() const { return instance_.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Tasks::Task<void> Load();
    void EndLoading();

    std::shared_ptr<Application::IPlayerViewModel> player_;
    std::shared_ptr<Di::Instantiator> instantiator_;
    Engine::Ref<Engine::SceneObject> instance_;
    Engine::NotCopied<std::shared_ptr<Engine::SceneTemplate>> template_;
    Engine::NotCopied<bool> loading_;
};

}  // namespace Tovak::BingoClient
