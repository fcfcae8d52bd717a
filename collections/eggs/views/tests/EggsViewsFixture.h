/*
 * Sets up a scene, a container bound to fakes and a catalogue of the eggs' templates, and offers
 * helpers to make eggs, open views and look into their parts. A test usually hands eggs to the
 * fake view model with `Give`, then makes a view with `Panel` or `Album`, which resolves its
 * services from the same container. The test and the views share the fake objects, so a test can
 * set state on them and read their call logs afterwards. Nothing moves until the driver steps,
 * which is why the helpers that make views step or run it before returning.
 */
#pragma once

// The eggs' views over a context with the eggs, the pop-ups, the rewards, the inventory and the audio faked,
// headless on a 1080 x 1920 canvas and a manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsPopUps.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "collections/contracts/testing/FakeEggsViewModel.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "collections/eggs/views/EggIncubatorStates.h"
#include "collections/eggs/views/EggRarityController.h"
#include "collections/eggs/views/EggsController.h"
#include "collections/eggs/views/EggsIncubatorIntroPopUpView.h"
#include "collections/eggs/views/EggsIncubatorLocked.h"
#include "collections/eggs/views/EggsIncubatorTemplate.h"
#include "collections/eggs/views/EggsViewsFeature.h"
#include "collections/eggs/views/IncubatorController.h"
#include "collections/views/CollectionsAlbumTemplate.h"
#include "collections/views/CollectionsPopUpView.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/Console.h"
#include "platform/core/DateTime.h"
#include "platform/di/Context.h"
#include "platform/engine/animation/Animation.h"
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
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::Testing {

namespace Kit = Framework::ViewKit;

// The panel over a context with the eggs, the pop-ups, the rewards, the inventory and the audio faked, and
// an asset system whose catalogue holds the eggs' views, on a 1080 x 1920 canvas and a manual clock.
class EggsViewsFixture : public ::testing::Test {
protected:
    // `canvas` is a reference to an object created in the scene of `f`, so `f` has to be declared,
    // and thus constructed, before it.
    EggsViewsFixture() : canvas(f.scene.CreateObject<Engine::RectTransform>("Canvas").Object()) {
        assets.AddCatalog(catalog);
        const Feature feature = EggsViewsFeature();
        feature.templates(*catalog);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Di::Container& bindings = context->Container();
        // Each fake is bound as its interface while the fixture keeps the concrete pointer to the
        // same object, so what a test changes or reads there is what the views use.
        bindings.Bind<IEggsViewModel>().FromInstance(std::static_pointer_cast<IEggsViewModel>(eggs));
        bindings.Bind<ICollectionsPopUps>().FromInstance(
            std::static_pointer_cast<ICollectionsPopUps>(popUps));
        bindings.Bind<IRewardViewModel>().FromInstance(std::static_pointer_cast<IRewardViewModel>(rewards));
        bindings.Bind<ICollectionsService>().FromInstance(
            std::static_pointer_cast<ICollectionsService>(collections));
        bindings.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        bindings.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(loading));
        bindings.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        // The context starts once all bindings are in place; a binding a view needs belongs above
        // this line.
        context->Start();
        // The defaults put the player's level 12 above the unlock level 5 with the feature
        // enabled. The config reaches the fake view model only through `Give`.
        config->set_enabled(true);
        config->set_unlock_level(5);
        inventory->level.SetValue(12);
        eggs->tutorialSeen = true;
        eggs->price = 75;
    }
    // The order is explicit because members are destroyed in reverse order of declaration: left to
    // that, the context and the asset system would go before the scene in `f`.
    ~EggsViewsFixture() override {
        // The views go while the asset system they hold assets of still runs.
        canvas.Destroy();
        f.driver.Step();
        context->Dispose();
    }

    // The manual clock's time, not the machine's, so end times computed from it stay in line with
    // what the driver has run.
    Core::DateTime Now() { return f.driver.Clock().UtcNow(); }
    // An egg of the kind; started `startedMinutesAgo` minutes ago when given.
    std::shared_ptr<Api::Egg> Egg(const std::string& id, Api::ItemId kind, int minutes,
                                  std::optional<double> startedMinutesAgo = std::nullopt) {
        auto egg = std::make_shared<Api::Egg>();
        egg->set_egg_id(id);
        egg->set_rarity_type(kind);
        egg->set_incubation_time(minutes);
        egg->set_instant_opening_cost(100);
        // The end lies `minutes - startedMinutesAgo` from now: 60 minutes started 15 ago ends in
        // 45, and started 90 ago it ended 30 minutes back. Zero means started just now, while no
        // value leaves the end time unset, an egg not yet started.
        if (startedMinutesAgo) {
            egg->set_incubation_end_time(
                (Now() + Core::TimeSpan::FromMinutes(minutes - *startedMinutesAgo)).ToIsoString());
        }
        return egg;
    }
    // Replaces the fake's whole list, so a second call drops the eggs of the first, and hands over
    // the fixture's config as well.
    void Give(std::vector<std::shared_ptr<Api::Egg>> list) {
        eggs->config = config;
        eggs->eggs = std::make_shared<IEggsViewModel::EggList>(std::move(list));
    }

    // Builds the template directly, without the catalogue, and puts the panel in a new holder, so
    // each call adds another panel to the canvas.
    EggsController& Panel() {
        templates.push_back(EggsIncubatorTemplate::Build());
        auto& panel = *context->Container().InstantiateComponent<EggsController>(
            *templates.back(), Engine::HandleOf(Holder()).get());
        f.driver.Step();
        return panel;
    }
    // A holder of the album's incubator size where the album has it.
    Engine::SceneObject& Holder() {
        return Kit::PlaceFromTop(canvas, "GRP_EggIncubator", {0, 1580}, {940, 210}).Object();
    }
    // The album, whose incubator holder loads the panel from the catalogue.
    CollectionsPopUpView& Album() {
        // Here the panel comes through the album's own loading; the second of run time is there
        // for it to arrive before `PanelIn` looks for it.
        templates.push_back(CollectionsAlbumTemplate::Build());
        auto& album = *context->Container().InstantiateComponent<CollectionsPopUpView>(
            *templates.back(), Engine::HandleOf(canvas).get());
        album.DoOnOpen();
        album.Open();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        return album;
    }
    // Takes the holder's last child, where the loaded panel is expected behind anything the holder
    // already had. Null when the holder is missing or has no children.
    static EggsController* PanelIn(CollectionsPopUpView& album) {
        Engine::SceneObject* holder = album._panelEggIncubator.Get();
        return holder != nullptr && holder->ChildCount() > 0
                   ? holder->Child(holder->ChildCount() - 1).GetComponent<EggsController>()
                   : nullptr;
    }
    static IncubatorController& Slot(EggsController& panel, std::size_t index) {
        return *panel._incubators.at(index);
    }
    // A missing label reads as "(none)", which keeps it apart from an empty one and lets a
    // comparison fail with a readable text.
    static std::string Text(const Engine::Ref<Engine::Label>& label) {
        return label ? label->Text() : "(none)";
    }
    // The cast is unchecked, so the slot's `_stateIncubating` must really be of this type. The
    // slot need not be in that state at the time.
    static EggIncubatorStateIncubating& Incubating(IncubatorController& slot) {
        return static_cast<EggIncubatorStateIncubating&>(*slot._stateIncubating);
    }
    // The button must be active along with all its parents, as a player could not reach it
    // otherwise. A failed assertion leaves only this helper, not the calling test.
    static void Tap(const Engine::Ref<AEggIncubatorState>& state) {
        ASSERT_TRUE(state->_actionBtn && state->_actionBtn->Object().ActiveInHierarchy());
        state->_actionBtn->Press();
    }
    // Exactly one state object of the slot shows, and it is the state the slot reports.
    static void ExpectOneState(IncubatorController& slot) {
        // The order must match the numbers of the slot's state enum, because the index is compared
        // with `CurrentState()` below: for a slot reporting 3, only `_stateIncubating` may be
        // active.
        const Engine::Ref<AEggIncubatorState>* states[] = {&slot._stateEmpty, &slot._stateReady,
                                                           &slot._stateInstantOpen, &slot._stateIncubating,
                                                           &slot._stateCompleted};
        int shown = 0;
        for (int index = 0; index < 5; ++index) {
            const bool active = (*states[index])->Object().ActiveSelf();
            shown += active ? 1 : 0;
            EXPECT_EQ(active, index == static_cast<int>(slot.CurrentState())) << index;
        }
        // Needed besides the loop: if the slot reported a number outside 0 to 4 and showed
        // nothing, every comparison above would pass, but the count would be 0.
        EXPECT_EQ(shown, 1);
    }
    // Fails the test when the picture cannot be taken; what the picture shows is not compared.
    void Shoot(const std::string& name) {
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("eggs") / (name + ".png")));
    }
    // Returns a copy, so calls logged later do not change what the test holds.
    std::vector<std::string> Calls(const std::shared_ptr<std::vector<std::string>>& calls) const {
        return *calls;
    }

    // Stays the first member: the asset system, the screen and the canvas below are all built from
    // its driver, world and scene.
    Engine::Testing::SceneFixture f;
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    std::shared_ptr<FakeEggsViewModel> eggs = std::make_shared<FakeEggsViewModel>();
    std::shared_ptr<FakeCollectionsPopUps> popUps = std::make_shared<FakeCollectionsPopUps>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeCollectionsService> collections = std::make_shared<FakeCollectionsService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Api::EggFeatureConfig> config = std::make_shared<Api::EggFeatureConfig>();
    // Keeps every template alive for the fixture's lifetime. Growing the list moves only the
    // pointers, so references to the templates themselves stay valid.
    std::vector<std::shared_ptr<Engine::SceneTemplate>> templates;
};

}  // namespace Tovak::Application::Views::Testing
