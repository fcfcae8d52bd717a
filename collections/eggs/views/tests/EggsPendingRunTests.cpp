// The eggs service's pending run over the real full-incubator pop-up: its cross gives an egg up and the next
// one is offered, its back action leaves the egg for later and ends the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/eggs/tests/EggsFixture.h"
#include "collections/eggs/views/EggsFullIncubatorPopUpView.h"
#include "collections/eggs/views/tests/EggsViewsFixture.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;

class EggsPendingRunTest : public EggsViewsFixture {
protected:
    EggsPendingRunTest() {
        fakes.inventory = inventory;
        api->config.set_enabled(true);
        api->config.set_unlock_level(5);
        for (const char* id : {"one", "two"}) {
            *api->lists.add_unallocated_eggs() = Application::Testing::MakeEgg(id);
        }
        service = fakes.MakeService(api);
        service->Initialize();
        // The pop-ups' views take the real service.
        popUpContext->Container().Bind<IEggsViewModel>().FromInstance(
            std::static_pointer_cast<IEggsViewModel>(service));
        popUpContext->Start();
        // The service's full-incubator pop-up is the real one, its stream ending when it closes.
        fakes.collectionsPopUps->fullIncubator = [this](const Api::Egg& egg) {
            offered.push_back(egg.egg_id());
            Engine::AssetCatalog::Entry* entry =
                catalog->Find(CollectionsPopUpAddresses::EggsFullIncubatorPopUp);
            templates.push_back(std::static_pointer_cast<Engine::SceneTemplate>(
                entry->Make(Di::TypeOf<Engine::SceneTemplate>(), *types)));
            shown = popUpContext->Container()
                        .InstantiateComponent<EggsFullIncubatorPopUpView>(*templates.back(),
                                                                          Engine::HandleOf(canvas).get())
                        .get();
            shown->SetData(egg);
            shown->Open();
            return shown->ClosedAsObservable().Take(1);
        };
    }
    ~EggsPendingRunTest() override { service->Dispose(); }

    std::shared_ptr<Application::Testing::FakeEggsApiService> api =
        std::make_shared<Application::Testing::FakeEggsApiService>();
    Application::Testing::EggsServiceFakes fakes;
    std::shared_ptr<EggsService> service;
    std::unique_ptr<Di::Context> popUpContext = context->CreateChild("PopUps");
    std::vector<std::string> offered;
    EggsFullIncubatorPopUpView* shown = nullptr;
};

TEST_F(EggsPendingRunTest, TheCrossGivesTheEggUpAndTheBackActionLeavesItForLater) {
    int finished = 0;
    auto run = service->ShowPendingEggs().Subscribe([&finished](Rx::Unit) { ++finished; });
    f.driver.Step();
    ASSERT_NE(shown, nullptr);
    EXPECT_THAT(offered, ElementsAre("one"));
    shown->_discardButton->Press();
    f.driver.Step();
    EXPECT_THAT(offered, ElementsAre("one", "two"));
    EXPECT_EQ(finished, 0);

    // The back action closes the pop-up as it is: the egg stays and the run ends.
    shown->Close();
    f.driver.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(service->IsSequenceInProgress());
    EXPECT_THAT(offered, ElementsAre("one", "two"));
    ASSERT_EQ(service->UnallocatedEggs()->size(), 1U);
    EXPECT_EQ(service->UnallocatedEggs()->front()->egg_id(), "two");
    EXPECT_EQ(std::count(api->requests.begin(), api->requests.end(), "/eggs/dismiss_unallocated_egg one"), 1);
    EXPECT_EQ(std::count(api->requests.begin(), api->requests.end(), "/eggs/dismiss_unallocated_egg two"), 0);
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
