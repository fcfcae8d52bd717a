/*
 * Sets up the scene that the lobby's view tests share: a fixed UTC time, a backdrop and a
 * container filled with fakes. The constructor prepares the clock, time zone and canvas; the test
 * then builds its views and calls Start, which binds, injects and runs one frame. The local time
 * zone is static state, so the destructor puts it back for the tests that follow.
 */
#include "lobby/views/tests/LobbySceneFixture.h"

#include "framework/ui/ViewKit.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/di/Binders.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application::Testing {

// Calls back before it returns, so a caller must be ready for the sprite at once. For an empty
// address the callback never runs.
Rx::Disposable TestImages::RequestSprite(const std::string& uri,
                                         std::function<void(std::shared_ptr<Engine::Sprite>)> callback) {
    if (!uri.empty()) {
        // A colour of its own for each address.
        const auto hash = static_cast<unsigned>(std::hash<std::string>{}(uri));
        // The remainders stay below 200 and 120 and so fit a byte. A hash of 530 gives green 130
        // in the first colour and blue 50 in the second.
        callback(Views::LobbyKit::BannerArt(
            Engine::Color::FromBytes(0x1E, static_cast<std::uint8_t>(hash % 200), 0xE5),
            Engine::Color::FromBytes(0x00, 0x89, static_cast<std::uint8_t>(hash % 120))));
    }
    return Rx::Disposable();
}

LobbySceneFixture::LobbySceneFixture() {
    driver.Clock().SetUtcNow(Core::DateTime(2026, 3, 14, 12, 0, 0, Core::DateTimeKind::Utc));
    Core::TimeZone::SetLocal(Core::TimeZone::Utc());
    auto& back = AddRect(canvasObject, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    back.Object().AddComponent<Engine::Image>().SetColor(Framework::ViewKit::Palette::Background);
}

LobbySceneFixture::~LobbySceneFixture() {
    // The context goes first, while the screen, the fakes and the UTC setting are still in place.
    context.reset();
    Core::TimeZone::ResetLocal();
}

void LobbySceneFixture::Start(const std::function<void(Di::Container&)>& bind) {
    Di::Container& c = context->Container();
    c.Bind<IShowViewModel>().FromInstance(std::static_pointer_cast<IShowViewModel>(show));
    c.Bind<ILobbyViewModel>().FromInstance(std::static_pointer_cast<ILobbyViewModel>(lobby));
    c.Bind<Framework::IInventoryViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
    c.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IGenericPopUpViewModel>(popUps));
    c.Bind<Framework::IKeyValueStorage>().FromInstance(
        std::static_pointer_cast<Framework::IKeyValueStorage>(preferences));
    c.Bind<ICrmViewModel>().FromInstance(std::static_pointer_cast<ICrmViewModel>(crm));
    c.Bind<IStoreViewModel>().FromInstance(std::static_pointer_cast<IStoreViewModel>(store));
    c.Bind<Framework::IImageViewModel>().FromInstance(std::static_pointer_cast<Framework::IImageViewModel>(images));
    featurePopUps.Bind(c);
    c.Bind<IMomentsViewModel>().FromInstance(std::static_pointer_cast<IMomentsViewModel>(moments));
    c.Bind<IMomentsAlbumLoader>().FromInstance(std::static_pointer_cast<IMomentsAlbumLoader>(albums));
    c.Bind<ITutorialViewModel>().FromInstance(std::static_pointer_cast<ITutorialViewModel>(tutorial));
    c.Bind<Framework::IAudioService>().FromInstance(std::static_pointer_cast<Framework::IAudioService>(audio));
    c.Bind<Framework::IApplicationService>().FromInstance(
        std::static_pointer_cast<Framework::IApplicationService>(application));
    // Calling an empty std::function would throw, and the parameter is empty by default.
    if (bind) {
        bind(c);
    }
    // Injection is hooked up before the context starts, when all bindings are in; the frame after
    // it lets tests look at started views.
    Engine::InjectOnStart(*context, scene);
    context->Start();
    driver.Step();
}

void LobbySceneFixture::Shoot(const std::string& name) {
    // A failed shot marks the test as failed but lets it run on to its remaining checks.
    EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("lobby") / (name + ".png")));
}

}  // namespace Tovak::Application::Testing
