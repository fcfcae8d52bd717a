/*
 * Installs the bingo views into a context and checks what the contracts resolve to. The same
 * set-up runs twice, once with the scene's pop-up object handed to the installer and once without
 * it. The contracts that the views need are bound to fakes first, then the installer adds its own
 * bindings, and the context starts before the resolving begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bingo/contracts/ICardsView.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakePowerUpsStore.h"
#include "bingo/testing/FakeBingoApiService.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/autobuy/AutoBuyService.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::BingoClient {
namespace {

// T is named as the interface at the call, so the pointer to a new fake converts to the interface
// pointer that FromInstance is given.
template <class T>
std::shared_ptr<T> Fake(std::shared_ptr<T> made) {
    return made;
}

TEST(BingoViewsInstallerTests, BindsTheScenesPopUpsOrANullOneAndAutomaticBuying) {
    for (const bool withPopUps : {true, false}) {
        Engine::Testing::SceneFixture f;
        Engine::SceneObject& popUpsObject = f.scene.CreateObject("BingoPopUpService");
        // The service exists in the scene in both runs; what differs is whether the installer is
        // told of its object.
        auto& service = popUpsObject.AddComponent<BingoPopUpService>();
        // The field is filled by hand, with the service's own object serving as the container.
        service._popUpsContainer = &popUpsObject;
        auto context = Di::Context::CreateRoot("Bingo");
        Di::Container& c = context->Container();
        c.Bind<IBingoViewModel>().FromInstance(Fake<IBingoViewModel>(std::make_shared<FakeBingoViewModel>()));
        c.Bind<Framework::IKeyValueStorage>().FromInstance(
            Fake<Framework::IKeyValueStorage>(std::make_shared<Framework::FakeKeyValueStorage>()));
        c.Bind<Framework::IInventoryViewModel>().FromInstance(
            Fake<Framework::IInventoryViewModel>(std::make_shared<Framework::FakeInventoryViewModel>()));
        c.Bind<IPowerUpsStore>().FromInstance(Fake<IPowerUpsStore>(std::make_shared<FakePowerUpsStore>()));
        c.Bind<Framework::IAudioService>().FromInstance(
            Fake<Framework::IAudioService>(std::make_shared<Framework::FakeAudioService>()));
        c.Bind<Net::IBingoApiService>().FromInstance(
            Fake<Net::IBingoApiService>(std::make_shared<Testing::FakeBingoApiService>()));
        c.Bind<Framework::IGenericPopUpViewModel>().FromInstance(Fake<Framework::IGenericPopUpViewModel>(
            std::make_shared<Framework::FakeGenericPopUpViewModel>()));
        // The second scene object is null in both runs.
        BingoViewsInstaller installer(BingoViewsObjects{withPopUps ? &popUpsObject : nullptr, nullptr});
        c.Install(installer);
        context->Start();

        const auto popUps = c.Resolve<IBingoPopUpViewModel>();
        if (withPopUps) {
            // The same address proves that the scene's component itself was bound and not a second
            // service. The cast is needed because the interface part of the object may lie at
            // another address than the whole.
            EXPECT_EQ(popUps.get(), static_cast<IBingoPopUpViewModel*>(&service));
        } else {
            // Without a scene object the contract still resolves, to an object that is not null,
            // so code that injects it needs no check of its own.
            EXPECT_NE(std::dynamic_pointer_cast<NullBingoPopUpViewModel>(popUps), nullptr);
        }
        EXPECT_NE(std::dynamic_pointer_cast<AutoBuyService>(c.Resolve<IAutoBuyService>()), nullptr);
        // TryResolve gives null for a contract that has no binding, which is what is expected
        // here.
        EXPECT_EQ(c.TryResolve<ICardsView>(), nullptr);
        // The context is ended inside the loop, while the scene and the component it was given are
        // still alive.
        context->Dispose();
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
