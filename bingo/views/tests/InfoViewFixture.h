#pragma once

#include <memory>

#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeGameViewModel.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/tests/FakeImageViewModel.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient::Testing {

// The round screen with the round's information views under its info group, injected with the fake round,
// game state, lucky daub and images.
struct InfoViewFixture {
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    std::shared_ptr<FakeBingoViewModel> round = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<FakeGameViewModel> game = std::make_shared<FakeGameViewModel>();
    std::shared_ptr<FakeLuckyDaubService> luckyDaub = std::make_shared<FakeLuckyDaubService>();
    std::shared_ptr<FakeImageViewModel> images = std::make_shared<FakeImageViewModel>();
    std::unique_ptr<Di::Context> context = MakeContext();

    std::unique_ptr<Di::Context> MakeContext() {
        auto made = Di::Context::CreateRoot("Bingo");
        Di::Container& bindings = made->Container();
        bindings.Bind<IBingoViewModel>().FromInstance(std::static_pointer_cast<IBingoViewModel>(round));
        bindings.Bind<IGameViewModel>().FromInstance(std::static_pointer_cast<IGameViewModel>(game));
        bindings.Bind<ILuckyDaubService>().FromInstance(
            std::static_pointer_cast<ILuckyDaubService>(luckyDaub));
        bindings.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(
                std::make_shared<Framework::FakeAudioService>()));
        bindings.Bind<Framework::IImageViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IImageViewModel>(images));
        made->Start();
        return made;
    }

    // A child of the info group at a local position, built by the builder, injected and started.
    template <class Build>
    auto& Add(const char* name, Engine::Vector2 position, Build build) {
        Engine::SceneObject& object = screen.info->CreateChild(name);
        object.Transform().SetLocalPosition({position.x, position.y, 0});
        auto& view = build(object);
        context->Container().InjectSceneObject(object);
        f.driver.Step();
        return view;
    }

    // A called ball, newest first as the round keeps them.
    void Call(int number) { round->ballCalls.Insert(0, number); }
};

}  // namespace Tovak::BingoClient::Testing
