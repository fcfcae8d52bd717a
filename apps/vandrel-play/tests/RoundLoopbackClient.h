#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "app/testing/ApplicationFixture.h"
#include "backend/LocalBackend.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ShowGameModel.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/HeadlessScreen.h"

namespace Tovak::Engine {
class Camera;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class GenericPopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Native {
class IKeystore;
}  // namespace Tovak::Native

namespace Tovak::Purchasing {
class IPurchasingSdk;
}  // namespace Tovak::Purchasing

namespace Tovak::BingoClient {
class BingoService;
class IBingoViewModel;
}  // namespace Tovak::BingoClient

namespace Tovak::RoundLoopback::Testing {

// The configuration's named test environment, pointing at the back end, while it lives.
class TestEnvironmentScope {
public:
    explicit TestEnvironmentScope(const Framework::TestEnvironment& environment);
    ~TestEnvironmentScope();
    TestEnvironmentScope(const TestEnvironmentScope&) = delete;
    TestEnvironmentScope& operator=(const TestEnvironmentScope&) = delete;
};

// The client as the game composes it, against the back end: the app-wide and session-wide compositions'
// production branch over the outside services' fakes, the real HTTP layer (trusting the back end's
// certificate), REST session and room socket, the log-in scene's service, and the bingo room scenes with
// the round screen. The manual clock moves a frame at a time; loopback I/O is waited for by PumpIo only.
class RoundLoopbackClient {
public:
    explicit RoundLoopbackClient(Backend::LocalBackend& backend);
    ~RoundLoopbackClient();
    RoundLoopbackClient(const RoundLoopbackClient&) = delete;
    RoundLoopbackClient& operator=(const RoundLoopbackClient&) = delete;

    // Starts the program's first scene.
    void Start();
    // Runs frames, each followed by the loopback I/O it started, until the condition holds (at most the
    // frames given); then a few settling frames. Returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000);
    // Moves the clock by the span, a frame at a time, with the loopback I/O after each frame.
    void RunFor(Core::TimeSpan span);
    // One frame and its I/O.
    void Frame();
    // Waits for loopback I/O, the clock standing still, until the condition holds; false after the wall-clock
    // cap. For what the back end sends on its own (a ball, a frame).
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds wallLimit = std::chrono::seconds(10));

    std::shared_ptr<Framework::IApplicationService> Navigator();
    // Whether the navigator is up and in that state.
    bool InState(Framework::ApplicationState state);
    // The back end's round room as the lobby lists it.
    Framework::ShowGameModel BackendRoom() const;
    // The room scene's round service; null outside a room.
    std::shared_ptr<BingoClient::BingoService> Round();
    // A service of the room scene's context; null outside a room.
    template <class T>
    std::shared_ptr<T> RoomService() {
        Di::Context* room = RoomContext();
        return room != nullptr ? room->Container().TryResolve<T>() : nullptr;
    }

    // The regular room's scene; null outside it.
    Engine::Scene* RoomScene();
    // A tap at the card's cell, at its point on the screen through the round screen's camera; false without
    // the cards panel.
    bool TapCell(int cardIndex, int cellIndex);
    // A tap on the card's bingo button, likewise.
    bool TapBingoButton(int cardIndex);
    // A tap on the card purchase panel's Play, likewise; false while the panel is not shown.
    bool TapPlayButton();
    // From the lobby into the back end's round room, as a player first sees it: its round known and the
    // host's loading screen gone. Test failures on the way are fatal (wrap the call in
    // ASSERT_NO_FATAL_FAILURE).
    void EnterTheRoom();
    // Whether a host's loading screen shows.
    bool HostLoadingShown() const;
    // From the lobby into the back end's round room: a card package bought, the round run to its start,
    // the first card's top row called and daubed, and the bingo claimed until the card has its place.
    // Test failures on the way are fatal (wrap the call in ASSERT_NO_FATAL_FAILURE).
    void PlayAndWinARound();
    // The generic pop-ups open now (the side menu keeps its closed confirmation in the scene).
    std::vector<Framework::GenericPopUpView*> OpenPopUps() const;
    // The open pop-up of type T in the overlay scene; none while no such pop-up is open (a closing one,
    // still playing its close animation, is not open).
    template <class T>
    T* OpenPopUp() const {
        Engine::Scene* overlay = OverlayScene();
        if (overlay == nullptr) {
            return nullptr;
        }
        for (Engine::SceneObject* root : overlay->Roots()) {
            for (T* view : root->GetComponentsInChildren<T>(false)) {
                if (!view->IsClosed()) {
                    return view;
                }
            }
        }
        return nullptr;
    }
    // The overlay scene; none before the log-in has added it.
    Engine::Scene* OverlayScene() const;
    // Draws the frame headless at 1080 x 1920 into the build tree's screenshots folder of the subject.
    void Shoot(const std::string& name, const std::string& subject = "round-loopback");
    // Draws the frame headless at 1080 x 1920 and reads the colour drawn at the screen point (pixels from the
    // lower left): red, green and blue.
    std::array<std::uint8_t, 3> DrawnAt(Engine::Vector2 screen);
    // Every text the client handed out of the process: the log's lines, the crash reporter's keys and user,
    // and the analytics events with their text parameters.
    std::vector<std::string> OutgoingTexts(const Application::Testing::AppLogCapture& log) const;
    // Expects none of those texts to hold the session token, a device secret the back end saw, "token=" or
    // "game_id=".
    void ExpectNoSecretLeft(const Application::Testing::AppLogCapture& log) const;
    // The log's last lines, for a failure's message.
    static std::string Tail(const Application::Testing::AppLogCapture& log, std::size_t count = 40);

    Core::TestDriver& Driver() { return app.driver; }
    // Called after every frame and every drain of the main-thread queue while the I/O settles, so that a
    // test sees states that last only while replies come in.
    std::function<void()> watch;
    Application::Testing::ApplicationFixture app;
    // The platform store the client buys through, set before Start; none keeps the fixture's scripted one.
    std::shared_ptr<Purchasing::IPurchasingSdk> purchasing;
    // The keystore the stored secrets are sealed with, set before Start (a second run of the game on the same
    // data has the same one); none keeps the fixture's own.
    std::shared_ptr<Native::IKeystore> keystore;
    // Set before Start: the lobby is the game's own screen rather than the placeholder.
    bool lobbyScreen = false;
    // Makes the platform store the local one over the back end's prices, buying at once with receipts the
    // back end trusts; before Start.
    void BuyThroughLocalPlatformStore();
    // A tap at that point of the screen (pixels from the lower left): pressed one frame, released the next.
    void TapAt(Engine::Vector3 screen);

private:
    Di::Context* RoomContext();
    // Draws the frame headless at 1080 x 1920.
    void Draw();
    // Nothing pending on the main thread and no I/O in flight but the open room socket.
    bool Settled();

    Backend::LocalBackend& backend_;
    // Made at the first drawing.
    std::unique_ptr<Engine::Testing::HeadlessScreen> screen_;
};

}  // namespace Tovak::RoundLoopback::Testing
