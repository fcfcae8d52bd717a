#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/RenderTesting.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient::Testing {

// The room's scene as built, on a 1080 x 1920 frame, its game over the room model's fake at the reels' given
// stops, the machine's and the bonus round's views injected as the room's installer would, initialized, and
// the model's configuration applied after one frame of the given length. The scene tests and the room's
// frame-time benchmark stand on it.
struct ComposedRoom {
    explicit ComposedRoom(std::vector<int> stops, Core::TimeSpan firstFrame = Core::TestDriver::DefaultFrame)
        : model(OrchardRoomModel(std::move(stops))) {
        OrchardmaniaScene::Build(render.scene);
        game = OrchardmaniaScene::FindGame(render.scene);
        game->Init(nullptr, model, audio, std::make_shared<Application::FakeRewardViewModel>(),
                   std::make_shared<Application::FakeCollectionsService>(),
                   std::make_shared<Framework::FakeApplicationService>(),
                   std::make_shared<Framework::FakeKeyValueStorage>(),
                   std::make_shared<FakeSlotLimitService>(), std::make_shared<SymbolViewPoolFactory>());
        bonus = Root().GetComponentInChildren<OrchardBonusView>(true);
        bonus->Init(Di::Optional<Framework::IAudioService>(audio));
        bonus->_slotView->Init(Di::Optional<Framework::IAudioService>(audio));
        shared = Engine::Shared(game);
        bonus->InitBonus(shared, shared);
        InjectMachineViews(Root(), shared, model, audio, std::make_shared<FakeFlyingTokens>());
        game->Initialize();
        render.driver.Step(firstFrame);
        model->initialized.Raise();
    }
    ~ComposedRoom() { game->Dispose(); }
    ComposedRoom(const ComposedRoom&) = delete;
    ComposedRoom& operator=(const ComposedRoom&) = delete;
    Engine::SceneObject& Root() { return *render.scene.FindRoot(OrchardmaniaScene::RootName); }

    Engine::Testing::RenderFixture render{1080, 1920};
    const std::shared_ptr<FakeSlotViewModel> model;
    const std::shared_ptr<Framework::FakeAudioService> audio =
        std::make_shared<Framework::FakeAudioService>();
    OrchardmaniaSlotGameService* game = nullptr;
    OrchardBonusView* bonus = nullptr;
    std::shared_ptr<OrchardmaniaSlotGameService> shared;
};

}  // namespace Tovak::SlotClient::Testing
