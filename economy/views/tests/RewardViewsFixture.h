/*
 * Gives reward view tests a live scene without a window: real flying tokens, two counters for them
 * to land on, a canvas and a dependency container. Constructing the fixture makes the scene
 * objects, fills the container and then starts the tokens, so a test only has to call Make with a
 * template to get an injected view. Time moves only when a test calls Run or Frames, both of which
 * drive the one driver inside tokens. Views, counters and screenshots share that same world.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/views/EconomyTemplates.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/tests/FlyingTokenFixture.h"
#include "framework/time/ITimeService.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views::Testing {

inline Api::RewardItem Item(Api::ItemId id, int amount) {
    Api::RewardItem item;
    item.set_item_id(id);
    item.set_amount(amount);
    return item;
}

// A clock whose seconds the test ticks.
class TickedTime final : public Framework::ITimeService {
public:
    Core::Event<>& OneSecondTicked() override { return ticked; }
    Core::Event<> ticked;
};

// The overlay's real flying tokens with coin and credit counters at the screen's top, a 1080 x 1920
// canvas over them, and a context that injects the economy's views with the fakes below. Shots go into
// the build tree's screenshots/economy.
struct RewardViewsFixture {
    Framework::Testing::FlyingTokenFixture tokens;
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> waiting =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    // Built from the scene inside tokens, as are the two counters below, so tokens has to stay
    // declared above them: members initialise in declaration order.
    Engine::SceneObject& canvas = tokens.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    Framework::FlyingTokenTargetView& coins = tokens.AddTarget("Coins", {-3, 8.5f, 0});
    Framework::FlyingTokenTargetView& credits = tokens.AddTarget("Credits", {3, 8.5f, 0});

    // The optional callback runs after the default bindings and before the tokens start, so
    // whatever a test adds is already in the container at the start.
    explicit RewardViewsFixture(const std::function<void(Di::Container&)>& bind = {}) {
        tokens.world.SetScreenSize(1080, 1920);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        tokens.service._coins = &coins;
        tokens.service._bingoCredits = &credits;
        Di::Container& container = tokens.context->Container();
        // The container gets the same object the fixture holds, cast to its interface, so a test
        // can inspect through waiting what a view did to it.
        container.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(waiting));
        container.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(tokens.audio));
        if (bind) {
            bind(container);
        }
        tokens.Start();
    }

    // A copy of the template on the canvas, injected; its view of type T.
    template <class T>
    T& Make(const std::shared_ptr<Engine::SceneTemplate>& source) {
        // The local pointer ends with this call; the returned reference is good only while the
        // object under the canvas lives.
        const std::shared_ptr<Di::ISceneObject> made = tokens.context->Container().InstantiateTemplate(*source, &canvas);
        T* view = Engine::SceneObject::From(made.get())->GetComponent<T>();
        if (view == nullptr) {
            throw std::logic_error("the template has no such view");
        }
        return *view;
    }

    // The template the economy registers at the address.
    static std::shared_ptr<Engine::SceneTemplate> Registered(std::string_view address) {
        // Both are built anew on each call and dropped at the end; the returned shared pointer
        // keeps the template alive on its own.
        Engine::AssetCatalog catalog;
        EconomyTemplates::Add(catalog);
        Engine::AssetTypeRegistry types;
        Engine::AssetCatalog::Entry* entry = catalog.Find(address);
        if (entry == nullptr) {
            throw std::logic_error("nothing registered at " + std::string(address));
        }
        return std::static_pointer_cast<Engine::SceneTemplate>(entry->Make(Di::TypeOf<Engine::SceneTemplate>(), types));
    }

    void Run(double seconds) { tokens.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    void Frames(int frames) { tokens.driver.StepFrames(frames); }

    void Shoot(const std::string& name) {
        const std::filesystem::path folder = Engine::Testing::ScreenshotFolder("economy");
        // A failed shot is recorded without stopping the test.
        EXPECT_TRUE(Engine::Testing::HeadlessScreen(tokens.world).Shoot(folder / (name + ".png")));
    }
};

}  // namespace Tovak::Application::Views::Testing
