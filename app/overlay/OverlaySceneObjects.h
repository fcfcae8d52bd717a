#pragma once

#include <memory>

#include "app/overlaypopups/OverlayPopUpService.h"
#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/contracts/IPlayerLevelView.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "framework/hands/HandService.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application {

// What the overlay scene's builder sets for its composition: the scene's own services (the feature pop-ups'
// catalogue among them), the template and root of the flying-token pool, and the top bar's level view and
// collection bar when the scene has them.
class OverlaySceneObjects final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Framework::FlyingTokenService> _flyingTokenService;
    Engine::Ref<Framework::HandService> handService;
    Engine::Ref<OverlayPopUpService> _overlayPopUpService;
    Engine::Ref<Engine::SceneObject> _flyingTokenViewPoolRoot;
    std::shared_ptr<Engine::SceneTemplate> flyingTokenViewTemplate;
    std::shared_ptr<Framework::IPlayerLevelView> playerLevelView;
    std::shared_ptr<Framework::ICollectionTopHudView> collectionTopHudView;
};

}  // namespace Tovak::Application
