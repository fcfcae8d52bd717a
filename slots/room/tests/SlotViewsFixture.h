/*
 * Puts slot room views into a test scene with fakes behind them, so a test can drive the game's
 * state and read back what the views did. The constructor binds four fakes into one root context
 * and starts it; a test then shows templates, steps frames or time, and drains the recorded calls
 * and sounds. The container is given the same fakes that the fixture's fields point to, so a state
 * set through a field is the one the views read.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/flyingtokens/testing/FakeFlyingTokens.h"
#include "platform/di/Context.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "protocol/common/enums.pb.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/contracts/testing/PointerPress.h"
#include "slots/room/tests/FakeRoomGameService.h"
#include "slots/room/tests/SlotReelsFixture.h"

namespace Tovak::SlotClient::Testing {

using Framework::FakeFlyingTokens;

// The machine's views copied from their templates and injected from fakes; with a machine, over the landed
// reels on a 1080 x 1920 frame for pictures (a fifth of it otherwise).
struct SlotViewsFixture {
    // Members are built in declaration order before this body runs, so the fakes and the context
    // already exist when it binds them. The small frame keeps the large one's shape: 1080 / 5 =
    // 216 and 1920 / 5 = 384.
    explicit SlotViewsFixture(bool machine = false)
        : reels(9, {8}, machine ? 1080 : 216, machine ? 1920 : 384) {
        if (machine) {
            landed = BuildLandedMachine(reels);
        } else {
            Engine::Camera& camera = reels.render.AddCamera(Engine::Color::FromBytes(0x1B, 0x0B, 0x2E));
            camera.SetOrthographicSize(9);
            camera.Object().SetTag(Engine::Camera::MainCameraTag);
        }
        Di::Container& c = context->Container();
        c.Bind<ISlotGameService>().FromInstance(std::static_pointer_cast<ISlotGameService>(game));
        c.Bind<ISlotViewModel>().FromInstance(std::static_pointer_cast<ISlotViewModel>(model));
        c.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        c.Bind<Framework::IFlyingTokenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IFlyingTokenViewModel>(tokens));
        context->Start();
    }

    // A copy of the template at the world position, injected, started after a frame.
    Engine::SceneObject& Show(const std::shared_ptr<Engine::SceneTemplate>& source, Engine::Vector3 at = {}) {
        sources.push_back(source);
        // The position goes on a parent made for this copy, so the copy's own transform is not
        // touched here.
        Engine::SceneObject& parent = reels.render.scene.CreateObject(source->Root().Name() + "Parent");
        parent.Transform().SetPosition(at);
        copies.push_back(context->Container().InstantiateTemplate(*source, &parent));
        Frame();
        return *Engine::SceneObject::From(copies.back().get());
    }
    // A copy of a UI template on the frame's canvas, injected, started after a frame.
    Engine::SceneObject& ShowOnCanvas(const std::shared_ptr<Engine::SceneTemplate>& source) {
        sources.push_back(source);
        copies.push_back(context->Container().InstantiateTemplate(*source, &reels.render.canvasObject));
        Frame();
        return *Engine::SceneObject::From(copies.back().get());
    }
    void Frame() { reels.render.driver.Step(); }
    void Pass(double seconds) { reels.render.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    void Set(SlotGameState state) {
        game->SetState(state);
        Frame();
    }
    // Returns what was recorded since the last read and empties the log: after two recorded calls,
    // one read gives two entries and an immediate second read gives none.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls = *game->calls;
        game->calls->clear();
        return calls;
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> sounds = audio->calls;
        audio->calls.clear();
        return sounds;
    }
    // Draws first so the picture holds the current scene; a failed write fails the test but lets
    // it run on. The name "idle" gives idle.png in the slots folder.
    void Shoot(const std::string& name) {
        reels.render.Draw();
        EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
            reels.render.world, *reels.render.target,
            Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    }

    // Declared first, so destroyed last: the copies, the templates, the context and the fixture's
    // hold on the fakes all go before it.
    ReelFixture reels;
    bool landed = false;
    std::shared_ptr<FakeRoomGameService> game = std::make_shared<FakeRoomGameService>();
    std::shared_ptr<FakeSlotViewModel> model = std::make_shared<FakeSlotViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeFlyingTokens> tokens = std::make_shared<FakeFlyingTokens>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("SlotViews");
    std::vector<std::shared_ptr<Engine::SceneTemplate>> sources;
    std::vector<std::shared_ptr<Di::ISceneObject>> copies;
};

}  // namespace Tovak::SlotClient::Testing
