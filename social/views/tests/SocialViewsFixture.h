/*
 * Gives the social view tests a scene, a canvas, fakes and an in-memory log, joined by one
 * injection context. A test or derived fixture first sets up its fakes and adds its own bindings,
 * then calls Instantiate, which starts the context on first use and puts the view under the
 * canvas. After that, time passes only through the driver, by Step or Run. What the views did is
 * read back from the fakes, the recorded image requests and the log.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bingo/testing/MemoryLog.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/LogScope.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Binders.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "protocol/common/Friend.pb.h"
#include "social/contracts/testing/FakeFriendInviteService.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"
#include "social/contracts/testing/FakeSocialPopUps.h"

namespace Tovak::Application::Testing {

// Players named so, with ids "p-<name>" and pictures of their own.
inline std::vector<Api::Friend> Friends(const std::vector<std::string>& names) {
    std::vector<Api::Friend> friends;
    for (const std::string& name : names) {
        Api::Friend& entry = friends.emplace_back();
        // Everything follows from the name: "Ann" gets the id "p-Ann" and a picture address ending
        // in "Ann.png". Repeating a name therefore gives two friends with the same id.
        entry.set_player_id("p-" + name);
        entry.set_display_name(name);
        entry.set_profile_picture("https://img.example/" + name + ".png");
    }
    return friends;
}

// Avatars in a colour of their own per address; the addresses asked for, in order.
class TestImages final : public Framework::NullImageViewModel {
public:
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override {
        // Noted before the callback runs, so the order holds even if the callback asks for another
        // image.
        asked.push_back(uri);
        // The remainder is 0 to 74, so adding 1 gives a ball from 1 to 75: a hash of 150 gives
        // ball 1. An address keeps its ball throughout a run, but two addresses can share one, and
        // std::hash may differ between standard libraries.
        const auto hash = static_cast<unsigned>(std::hash<std::string>{}(uri));
        // Answers before RequestSprite returns, so views get their picture at once and the empty
        // disposable has nothing to cancel.
        callback(Engine::DrawnSprites::Ball(1 + static_cast<int>(hash % 75)));
        return Rx::Disposable();
    }
    // Coins and credits as the game draws them; nothing for other items.
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId item) const override {
        return item == Api::Coins          ? Engine::DrawnSprites::Find("Icons/Coin")
               : item == Api::BingoCredits ? Engine::DrawnSprites::Find("Icons/Credits")
                                           : nullptr;
    }
    std::vector<std::string> asked;
};

// A portrait canvas at 1080 x 1920 on a manual clock with the social views' fakes in a context that injects
// everything under the canvas at Start; shots go into the build tree's screenshots/social.
struct SocialViewsFixture {
    // Declared first because the screen, the canvas and the log below are all made from it; it is
    // also the last to be destroyed.
    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    std::shared_ptr<FakeFriendInviteService> service = std::make_shared<FakeFriendInviteService>();
    std::shared_ptr<FakeFriendInviteViewModel> viewModel = std::make_shared<FakeFriendInviteViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<TestImages> images = std::make_shared<TestImages>();
    std::shared_ptr<FakeSocialPopUps> popUps = std::make_shared<FakeSocialPopUps>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    // Must stay above log, whose initialiser is handed this optional.
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log = BingoClient::Testing::LogToMemory(f.driver, logScope);
    // Declared after the fakes, so it is destroyed before the fixture lets go of them.
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Social");

    SocialViewsFixture() {
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        namespace Kit = Framework::ViewKit;
        Engine::RectTransform& back = Kit::PlaceFromTop(canvas, "IMG_Backdrop", {0, 0}, {1080, 1920});
        back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
    }

    // Binds the shared fakes, then starts injection. It runs at most once through Instantiate; a
    // test that calls it directly must do so before the first Instantiate and not repeat it, or
    // the same interfaces would be bound twice.
    void Start() {
        started_ = true;
        Di::Container& c = context->Container();
        c.Bind<IFriendInviteService>().FromInstance(std::static_pointer_cast<IFriendInviteService>(service));
        c.Bind<IFriendInviteViewModel>().FromInstance(
            std::static_pointer_cast<IFriendInviteViewModel>(viewModel));
        c.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        c.Bind<Framework::IImageViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IImageViewModel>(images));
        c.Bind<ISocialPopUps>().FromInstance(std::static_pointer_cast<ISocialPopUps>(popUps));
        c.Bind<IRewardViewModel>().FromInstance(std::static_pointer_cast<IRewardViewModel>(rewards));
        c.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(loading));
        // Hooked up before the context starts, and the step afterwards lets that start take effect
        // in the scene.
        Engine::InjectOnStart(*context, f.scene);
        context->Start();
        f.driver.Step();
    }

    // A copy of the template under the canvas, injected by the context (started first).
    template <class View>
    View& Instantiate(const std::shared_ptr<Engine::SceneTemplate>& source) {
        // Starting this late leaves room for a derived constructor, such as one that binds further
        // fakes, to finish first. Bindings added after the first view are too late for that view.
        if (!started_) {
            Start();
        }
        return *context->Container().InstantiateComponent<View>(*source, Engine::HandleOf(canvas).get());
    }

    // Ends the log capture and clears the global logging context, which would otherwise outlive
    // the fixture and carry over into the next test. This body runs while all the members still
    // exist.
    ~SocialViewsFixture() {
        logScope.reset();
        Logging::GlobalContext::Clear();
    }

    // The names of the analytics events sent, in order.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> sent;
        for (const auto& entry : log->Entries()) {
            // The log holds ordinary lines too; As gives null for any entry whose message is not
            // an analytics event, and those are passed over.
            if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
                sent.push_back(event->ToString());
            }
        }
        return sent;
    }

    // Moves the manual clock, so half a second here does not mean waiting half a second.
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

    void Shoot(const std::string& name) {
        // One more step, so that changes made just before the call are in the picture. A shot that
        // cannot be taken fails the test but lets it go on.
        f.driver.Step();
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("social") / (name + ".png")));
    }

    bool started_ = false;
};

}  // namespace Tovak::Application::Testing
