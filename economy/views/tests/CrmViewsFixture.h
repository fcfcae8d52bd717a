/*
 * Sets up a scene in which the CRM pop-ups can be made from templates, run on a manual clock and
 * captured as pictures. CrmViewsFixture owns the scene, the canvas and the fakes, binds each fake
 * to its interface and then starts the context. Show makes a pop-up with those bindings, Pass
 * moves the clock and Shoot writes a picture. Tests set the public fakes up before the view needs
 * them and read their records afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "economy/contracts/testing/FakeChainOfferViewModel.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Context.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/contracts/IHostViewModel.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Views::Testing {

// Pictures by address: a sky with balls for any address but "missing" and the empty one, which give none.
class TestPictures final : public Framework::NullImageViewModel {
public:
    // Answers within the call: the callback has run before this returns, so the Disposable it
    // gives back has nothing to cancel.
    Rx::Disposable RequestTexture2D(const std::string& uri,
                                    std::function<void(std::shared_ptr<Engine::Texture>)> callback) override {
        // Recorded before the check, so requests that give no picture are listed too.
        asked.push_back(uri);
        if (uri.empty() || uri == "missing") {
            callback(nullptr);
            return Rx::Disposable();
        }
        auto texture = Engine::Texture::Create(360, 440, uri);
        for (int y = 0; y < 440; ++y) {
            for (int x = 0; x < 360; ++x) {
                const float t = static_cast<float>(y) / 440;
                // The picture is cut into cells of 120 x 146 pixels, and dx and dy are measured
                // from a cell's middle at 60 and 73. A ball is a disc of radius 40, as 40 * 40 =
                // 1600, in every second cell like a chessboard: x 60, y 73 is the middle of cell 0
                // + 0 and white, while x 180, y 73 lies in cell 1 + 0, which is odd and stays sky.
                const int dx = x % 120 - 60;
                const int dy = y % 146 - 73;
                const bool ball = dx * dx + dy * dy < 1600 && (x / 120 + y / 146) % 2 == 0;
                texture->SetPixel(
                    x, y,
                    ball ? Engine::Color::White()
                         : Engine::Color(0.42f + 0.5f * t, 0.17f + 0.1f * t, 0.85f - 0.3f * t, 1));
            }
        }
        callback(texture);
        return Rx::Disposable();
    }
    std::vector<std::string> asked;
};

// A host with a fixed id and the name given to it, without pictures and not loading. A show
// schedule has to name "h1" to mean this host.
class TestHost final : public IHostViewModel {
public:
    explicit TestHost(std::string name) : name_(std::move(name)) {}
    const std::string& Id() const override { return id_; }
    std::optional<std::string> Name() const override { return name_; }
    std::optional<std::vector<std::string>> MetaStrings() const override { return std::nullopt; }
    std::shared_ptr<Framework::IImageHandle> IconHandle() const override { return nullptr; }
    std::shared_ptr<Framework::IImageHandle> ImageHandle() const override { return nullptr; }
    bool IsAvatarLoading() const override { return false; }
    Core::Event<>& Updated() override { return updated_; }

private:
    std::string id_ = "h1";
    std::string name_;
    Core::Event<> updated_;
};

// Records "SetStartValues" and "SpeedUp(0.2)".
class TestFlyingTokens final : public Framework::IFlyingTokenViewModel {
public:
    void SetStartValues() override { calls.emplace_back("SetStartValues"); }
    // Gives its result at once and sends nothing, so code that waits for the volley goes on
    // without any time passing.
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId, Engine::Vector2, int, int, float, float, float,
                                                 float, float) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string&, Api::CollectionItemRarity, Engine::Vector2,
                                 Engine::Vector2) override {}
    void SpeedUp(float duration) override {
        // std::to_string writes six decimals, so 0.2 becomes "0.200000" and its first three
        // characters "0.2". One decimal is kept for durations from 0 to below 10.
        calls.push_back("SpeedUp(" + std::to_string(duration).substr(0, 3) + ")");
    }
    void GrantCoins(int) override {}
    void SetAnimationTarget(Api::ItemId, Engine::SceneObject&) override {}
    void RetainCoins() override {}
    void ReleaseCoins() override {}
    std::vector<std::string> calls;
};

// A portrait canvas at 1080 x 1920 over the lobby's colours on a manual clock, a context of recording fakes
// that injects the pop-ups made from the templates; shots go into the build tree's screenshots/economy.
struct CrmViewsFixture {
    // Declared first, because the screen and the canvas below are built from its world and scene,
    // and members are initialised in the order they are declared.
    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    std::shared_ptr<TestPictures> pictures = std::make_shared<TestPictures>();
    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<FakeShowViewModel> shows = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<TestFlyingTokens> tokens = std::make_shared<TestFlyingTokens>();
    std::shared_ptr<FakeChainOfferViewModel> chains = std::make_shared<FakeChainOfferViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("CrmPopUps");

    CrmViewsFixture() {
        namespace Kit = Framework::ViewKit;
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Engine::RectTransform& lobby = Kit::PlaceFromTop(canvas, "GRP_Lobby", {0, 0}, {1080, 1920});
        // Gives the pop-ups a coloured lobby to lie over in the shots.
        lobby.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
        Kit::AddLabel(Kit::PlaceFromTop(lobby.Object(), "TMP_Rooms", {0, 160}, {1000, 80}), "LIVE ROOMS", 60,
                      Kit::Palette::Gold);
        Di::Container& c = context->Container();
        Bind<Framework::IImageViewModel>(pictures);
        Bind<ICrmViewModel>(crm);
        Bind<IShowViewModel>(shows);
        Bind<IPlayerViewModel>(player);
        Bind<Framework::IApplicationService>(application);
        Bind<Framework::IFlyingTokenViewModel>(tokens);
        Bind<IChainOfferViewModel>(chains);
        Bind<IStoreViewModel>(store);
        Bind<Framework::IAudioService>(audio);
        (void)c;
        // Comes last, when the nine fakes are bound, so that the views made by Show can be given
        // them.
        context->Start();
    }

    // Binds the very object that the test holds, so what a test sets on a fake's field is what the
    // view meets. Interface has to be named, while Fake follows from the argument.
    template <class Interface, class Fake>
    void Bind(const std::shared_ptr<Fake>& fake) {
        context->Container().Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(fake));
    }

    // A copy of the template under the canvas, injected, started after a frame.
    template <class View>
    View& Show(const std::shared_ptr<Engine::SceneTemplate>& popUp) {
        // Keeps the template alive as long as the fixture, along with the view made from it.
        templates.push_back(popUp);
        std::shared_ptr<View> view = context->Container().InstantiateComponent<View>(*popUp, &canvas);
        // Shares ownership of the view, so the reference returned stays valid while the fixture
        // lives.
        views.push_back(view);
        return *view;
    }

    // The seconds pass on the driver's clock, not in real time.
    void Pass(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    void Shoot(const std::string& name) {
        // A shot that fails marks the test as failed but lets it run on.
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("economy") / (name + ".png")));
    }

    // These two lists are declared last and so destroyed first: the views, then the templates, and
    // only then the context, the fakes and the scene.
    std::vector<std::shared_ptr<Engine::SceneTemplate>> templates;
    // A shared_ptr to void still destroys each view as its own type, so one list can hold views of
    // different types.
    std::vector<std::shared_ptr<void>> views;
};

}  // namespace Tovak::Application::Views::Testing
