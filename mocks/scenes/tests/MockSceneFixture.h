/*
 * Boots the application in mock mode for a scene test and leaves one mock scene loaded. Open first
 * registers assets, view templates and scenes, then starts the composition with its mock bindings,
 * asks for the scene and runs the driver until it is there. The scene pointer, the scene's
 * container and the screenshots are meant for use after Open, because the pointer is null until
 * then.
 */
#pragma once

#include <memory>
#include <string_view>

#include "app/overlaypopups/OverlayPopUpTemplates.h"
#include "app/testing/ApplicationFixture.h"
#include "bingo/testing/MemoryLog.h"
#include "bingo/views/RoundScreenComposition.h"
#include "collections/eggs/views/EggsViewsFeature.h"
#include "collections/views/CollectionsViewsFeature.h"
#include "economy/views/EconomyTemplates.h"
#include "liveops/views/LiveOpsTemplates.h"
#include "lobby/views/popups/LobbyViewTemplates.h"
#include "mocks/MockFacebookService.h"
#include "mocks/MockSupportService.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/manual/ManualTestScenes.h"
#include "partners/views/PartnersTemplates.h"
#include "platform/di/Context.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "room/views/chat/ChatMutePopupView.h"
#include "room/views/gifts/GiftTemplates.h"
#include "room/views/leagues/LeagueTemplates.h"

namespace Tovak::Mock {

// The program's mock mode on the manual clock: the app-wide composition's mock branch, then the mock game
// scene loaded alone under it.
struct MockSceneFixture : Application::Testing::ApplicationFixture {
    // Declared before log, whose initialiser takes it by reference: members are built in this
    // order and destroyed in reverse.
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log = BingoClient::Testing::LogToMemory(driver, logScope);
    Rx::Disposable opening;
    // Not owned, and set only by Open. A test that loads another scene in its place has to look
    // that one up by name.
    Engine::Scene* scene = nullptr;

    void Open(std::string_view address) {
        // The pictures and templates the program registers in mock mode too.
        Engine::RegisterGraphicsAssets(*types);
        Application::OverlayPopUpTemplates::Add(*catalog);
        BingoClient::RoundScreenComposition::AddTemplates(*catalog);
        Application::Views::ChatMutePopupView::AddTemplates(*catalog);
        Application::Views::GiftTemplates::AddTemplates(*catalog);
        Application::Views::LeagueTemplates::AddTemplates(*catalog);
        Application::Views::LobbyViewTemplates::Add(*catalog);
        Application::Views::PartnersTemplates::Add(*catalog);
        Application::Views::LiveOpsTemplates::Add(*catalog);
        // The lobby loads the collections' and the eggs' icons by address, as the program registers them.
        Application::Views::CollectionsViewsFeature().templates(*catalog);
        Application::Views::EggsViewsFeature().templates(*catalog);
        Application::Views::EconomyTemplates::Add(*catalog,
                                                  Application::Views::GiftTemplates::BuildGiftCollection());
        AddMockScenes(registry);
        AddManualTestScenes(registry);
        // The callback fills in the composition's hooks; the templates and scenes above are
        // registered before this call.
        Start(false, [](Application::ApplicationComposition& composition) {
            composition.mockSupportDesk = [](Di::Container& container) {
                container.BindInterfacesTo<MockSupportService>().AsSingle();
            };
            composition.mockFacebook = [](Di::Container& container) {
                container.BindInterfacesTo<MockFacebookService>().AsSingle();
            };
            // No request gets through, so whatever a scene shows has to come from mocks or local
            // resources.
            composition.httpTransportOptions.refuseEveryRequest = true;
        });
        opening = OpenMockSceneWhenComposed(*project, address);
        // Loading takes frames, so the driver runs until the scene can be found by the same string
        // that was used to open it. On a timeout the assertion prints the logged lines and returns
        // from Open alone, with the scene pointer still null.
        ASSERT_TRUE(
            driver.RunUntil([&] { return project->Scenes().GetSceneByName(address) != nullptr; }, 120))
            << ::testing::PrintToString(log->Texts());
        scene = project->Scenes().GetSceneByName(address);
    }
    // This is the container of the scene's own context, which is where tests reach the services as
    // the scene resolves them.
    Di::Container& SceneContainer() { return project->Scenes().ContextOf(*scene)->Container(); }
    // The world as it is now, at the phone's size, in the build tree's screenshots/mocks/.
    void Shoot(const char* name) {
        // An expectation rather than an assertion, so a picture that fails marks the test as
        // failed and the checks after it still run.
        EXPECT_TRUE(
            Engine::Testing::HeadlessScreen(world).Shoot(Engine::Testing::ScreenshotFolder("mocks") / name));
    }
    // This body runs before the members and the base fixture are torn down, so the opening is
    // cancelled while the project still exists.
    ~MockSceneFixture() { opening.Dispose(); }
};

}  // namespace Tovak::Mock
