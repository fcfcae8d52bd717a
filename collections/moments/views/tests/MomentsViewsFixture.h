/*
 * Holds everything a test of the moments' views needs in one place. The constructor sets up the
 * log, fills the catalogue, binds the fakes, starts the context and then gives the moments fake
 * one album of nine cards. A test builds a view with Make(), steps the driver in f, and reads the
 * outcome from the fakes it shares with the view or, through Analytics(), from the log. The
 * destructor takes this down in a fixed order, views before services and services before the log.
 */
#pragma once

// The moments' views over a context with the moments, the album loader, the loading screen and the audio
// faked, an asset system whose catalogue holds the feature's views and pictures, headless
// on a 1080 x 1920 canvas and a manual clock, its log and analytics in memory.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/contracts/MomentsAlbum.h"
#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "collections/contracts/testing/FakeMomentsAlbumLoader.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsPackRewardPopUpView.h"
#include "collections/moments/views/MomentsViewTemplates.h"
#include "collections/moments/views/MomentsViewsFeature.h"
#include "collections/moments/views/ReceivingPacksDummy.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/logging/LogScope.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/logging/MemoryAppender.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsSet.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Application::Views::Testing {

// Members are built in the order they are declared, so f comes first: the asset system, the screen
// and the canvas all take something from it, and it is destroyed after them.
class MomentsViewsFixture : public ::testing::Test {
protected:
    // The canvas is created in the initializer list because a reference member has to be bound
    // there. The body runs once all members exist, so the fakes are ready to be bound.
    MomentsViewsFixture() : canvas(f.scene.CreateObject<Engine::RectTransform>("Canvas").Object()) {
        // Both loggers write to the one appender, so ordinary messages and analytics events arrive
        // mixed in the order they were logged, and Analytics() has to sort them out by message
        // type.
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                         &f.driver.Loop(), &f.driver.Clock());
        // The name must match the appender's name in the configuration above.
        log = logScope->Appender<Logging::MemoryAppender>("memory");
        assets.AddCatalog(catalog);
        // The feature writes its templates into the same catalogue that Make() searches by
        // address.
        MomentsViewsFeature().templates(*catalog);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Di::Container& bindings = context->Container();
        // Each fake is bound under its interface while the fixture keeps the concrete pointer to
        // the same object. A test can therefore change a fake and the views that were injected
        // with it see the change.
        bindings.Bind<IMomentsViewModel>().FromInstance(std::static_pointer_cast<IMomentsViewModel>(moments));
        bindings.Bind<IMomentsAlbumLoader>().FromInstance(
            std::static_pointer_cast<IMomentsAlbumLoader>(albums));
        bindings.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(loading));
        bindings.Bind<Framework::IApplicationService>().FromInstance(
            std::static_pointer_cast<Framework::IApplicationService>(application));
        bindings.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        bindings.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        bindings.Bind<IStoreViewModel>().FromInstance(std::static_pointer_cast<IStoreViewModel>(store));
        // The context starts after the last binding, so a new fake should be bound above this
        // line.
        context->Start();
        Api::MomentsAlbumResponse album;
        album.set_album_id("album-summer");
        Api::MomentsSet& set = *album.add_sets();
        set.set_set_id("set-stage");
        // The cards run from set-stage-1 to set-stage-9, and the id, name, position and address of
        // each carry the same number.
        for (int c = 1; c <= 9; ++c) {
            Api::MomentsCard& card = *set.add_cards();
            card.set_card_id("set-stage-" + std::to_string(c));
            card.set_display_name("Card " + std::to_string(c));
            card.set_display_position(c);
            card.set_prefab_address("Moments/Cards/set-stage-" + std::to_string(c));
            // The rating cycles with the remainder: card 1 gets 2, card 2 gets 3, card 3 gets 1
            // and card 4 gets 2 again, so each rating from 1 to 3 occurs three times.
            card.set_star_rating(1 + c % 3);
            // Card 8 is the one gold card and card 9 the one ace, which gives a test a known card
            // for each rarity.
            card.set_rarity_type(c == 8   ? Api::moment_rarity_gold
                                 : c == 9 ? Api::moment_rarity_ace
                                          : Api::moment_rarity_common);
            // Card 2 alone counts as collected, once; the other eight start at zero.
            card.set_collected_counter(c == 2 ? 1 : 0);
        }
        moments->album = MomentsAlbum::From(album);
    }
    // The canvas goes first, and the step after it lets the loop run while the context is still
    // whole. The log scope closes last so that the steps before it can still log.
    ~MomentsViewsFixture() override {
        canvas.Destroy();
        f.driver.Step();
        context->Dispose();
        logScope.reset();
    }

    // A copy of the catalogue's template at the address, injected from the overlay's context, on the canvas.
    template <class T>
    T& Make(std::string_view address) {
        Engine::AssetCatalog::Entry* entry = catalog->Find(address);
        EXPECT_NE(entry, nullptr);
        // The template is stored in the fixture, so it stays alive as long as the views copied
        // from it may need it.
        templates.push_back(std::static_pointer_cast<Engine::SceneTemplate>(
            entry->Make(Di::TypeOf<Engine::SceneTemplate>(), *types)));
        return *context->Container().InstantiateComponent<T>(*templates.back(),
                                                             Engine::HandleOf(canvas).get());
    }
    // Goes through the whole log since the fixture was built and keeps the events of one hook,
    // oldest first. An event without data adds an empty entry, so the size of the result is the
    // number of events sent.
    std::vector<Framework::AnalyticsData> Analytics(Framework::AnalyticsHook hook) const {
        std::vector<Framework::AnalyticsData> sent;
        for (const auto& entry : log->Entries()) {
            const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
            if (event != nullptr && event->Hook == hook) {
                sent.push_back(event->Data.value_or(Framework::AnalyticsData()));
            }
        }
        return sent;
    }
    // A missing key reads as "(none)", so a comparison with the expected text fails with a
    // readable message.
    static std::string Value(const Framework::AnalyticsData& data, const std::string& key) {
        const Framework::AnalyticsValue* value = data.Find(key);
        return value ? value->ToString() : "(none)";
    }
    // The name comes without its extension: "album" is saved as album.png. A failed shot is
    // reported but does not stop the test.
    void Shoot(const std::string& name) {
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("moments") / (name + ".png")));
    }

    Engine::Testing::SceneFixture f;
    // Optional because the constructor opens the scope and the destructor closes it at a chosen
    // point, not at the end of the members' lifetime.
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    // Shared by the asset system and by Make(), so it is declared before assets.
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    Engine::Testing::HeadlessScreen screen{f.world};
    // The scene owns this object; the fixture only refers to it and destroys it explicitly.
    Engine::SceneObject& canvas;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    std::shared_ptr<FakeMomentsViewModel> moments = std::make_shared<FakeMomentsViewModel>();
    std::shared_ptr<FakeMomentsAlbumLoader> albums = std::make_shared<FakeMomentsAlbumLoader>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::vector<std::shared_ptr<Engine::SceneTemplate>> templates;
    int collected = 0;
};

}  // namespace Tovak::Application::Views::Testing
