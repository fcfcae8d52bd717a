/*
 * Builds a partners event in memory, serves it through fakes bound into a dependency injection
 * container, and instantiates the real views under a canvas in a headless world. A test fills the
 * event with AddCollab, opens a view with Make or OpenHub, and then steps the one driver whose
 * loop the world runs on, so frames and time move only when the test says so. The fixture keeps
 * its own pointer to each fake, so a test can steer or inspect the same object that a view reaches
 * through its interface.
 */
#pragma once

// The partners views' tests: a fake event's collabs, an events status with a set end, and an overlay scene
// whose context injects the views with the fakes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/images/NullImageViewModel.h"
#include "net/IEventStatusService.h"
#include "partners/contracts/testing/FakePartnersPopUps.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "partners/views/PartnersTemplates.h"
#include "partners/views/hub/HubPartnerControl.h"
#include "partners/views/hub/PartnersScreen.h"
#include "partners/views/hub/PartnersScreenTemplate.h"
#include "partners/views/popups/PartnersPopUpViews.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "partners/views/wheel/PartnersWheelGame.h"
#include "platform/core/Random.h"
#include "platform/core/TestDriver.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Subject.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"

namespace Tovak::Application::Views::Testing {

// Appends one collab to the event and returns a reference into that event, so a caller can go on
// editing it, for instance to swap a payout. Milestones are added in the order given; callers pass
// them ascending.
inline Api::PartnersCollab& AddCollab(Api::PartnersEventResponse& event, int position, std::string name,
                                      int collected, int partner, std::vector<int> milestones) {
    Api::PartnersCollab& collab = *event.add_collabs();
    collab.set_position_index(position);
    // Ids follow the position, so position 0 gives "collab-0" and "player-0", which tests compare
    // with what the views send or report.
    collab.set_collab_id("collab-" + std::to_string(position));
    collab.set_collected_points(collected);
    collab.set_partner_collected_points(partner);
    // An empty name leaves the partner info unset altogether, which is how a test makes a slot
    // with no partner in it.
    if (!name.empty()) {
        collab.mutable_base_partner_info()->set_display_name(name);
        collab.mutable_base_partner_info()->set_player_id("player-" + std::to_string(position));
    }
    for (int required : milestones) {
        Api::PartnersMilestone& milestone = *collab.add_milestones();
        milestone.set_required_points(required);
        Api::RewardItem& item = *milestone.add_payout();
        item.set_item_id(Api::ItemId::Coins);
        // Integer division ties the payout to the threshold: 2500 points pay 500 coins and 25000
        // pay 5000. A threshold below 5 would pay 0.
        item.set_amount(required / 5);
    }
    return collab;
}

// A shared picture whose load the test ends (Finish), counting its releases.
class FakeAvatarHandle final : public Framework::IImageHandle {
public:
    explicit FakeAvatarHandle(std::string uri) : uri_(std::move(uri)) {}
    const std::string& Uri() const override { return uri_; }
    // Loaded means that a picture is present, not that Finish ran: Finish with null still emits
    // and completes while this stays false.
    bool IsLoaded() const override { return sprite != nullptr; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool) override {}
    std::shared_ptr<Engine::Sprite> Sprite() override { return sprite; }
    std::shared_ptr<Engine::Texture> Texture() const override { return nullptr; }
    // Starts nothing and hands every caller the same subject, which stays silent until Finish, so
    // a test can look at a view while its picture is still pending.
    Rx::Observable<Rx::Unit> Load() override { return loaded; }
    // Counts and keeps the sprite, so a released handle can still be inspected.
    void Release() override { ++releases; }
    // The sprite is stored before the subject emits, because a subscriber may read Sprite() from
    // inside its callback and has to find the picture there.
    void Finish(std::shared_ptr<Engine::Sprite> picture) {
        sprite = std::move(picture);
        loaded.OnNext(Rx::Unit());
        loaded.OnCompleted();
    }

    std::shared_ptr<Engine::Sprite> sprite;
    Rx::Subject<Rx::Unit> loaded;
    int releases = 0;

private:
    std::string uri_;
};

// Pictures by handle, a new fake handle for each request (kept in handles); the rest answers nothing.
class FakeAvatarImages final : public Framework::NullImageViewModel {
public:
    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& uri) override {
        // A repeated address gets a second handle instead of a shared one, so loads and releases
        // are told apart by request. The vector shares ownership, which keeps a handle readable
        // after the view has dropped it.
        return handles.emplace_back(std::make_shared<FakeAvatarHandle>(uri));
    }

    std::vector<std::shared_ptr<FakeAvatarHandle>> handles;
};

// The events status with the partners event's end as the test sets it.
class StatusWithEnd final : public Net::IEventStatusService {
public:
    explicit StatusWithEnd(std::string end = "") { SetEnd(std::move(end)); }
    // Swaps in a new reply instead of editing the old one, so a pointer taken earlier from
    // EventStatus() keeps its old end. The changed event is not raised here; a test that wants
    // listeners told raises it itself.
    void SetEnd(std::string end) {
        auto reply = std::make_shared<Api::EventsStatusResponse>();
        reply->mutable_partners_event_status()->set_end_time(std::move(end));
        status = reply;
    }
    std::shared_ptr<const Api::EventsStatusResponse> EventStatus() const override { return status; }
    Core::Event<const Api::EventsStatusResponse&>& EventStatusChanged() override { return changed; }
    // Emits one unit and leaves the status as it is, so a refresh changes nothing unless the test
    // has called SetEnd.
    Rx::Observable<Rx::Unit> UpdateEventStatus() override { return Rx::Observable<>::ReturnUnit(); }

    std::shared_ptr<const Api::EventsStatusResponse> status;
    Core::Event<const Api::EventsStatusResponse&> changed;
};

// An overlay scene with a 1080 x 1920 canvas and a context that injects the partners views with the fakes.
// The shared generator (the track's glows) and each wheel opened (its spins' easing and stop jitter) are
// seeded, so that a picture is the same from run to run.
struct HubFixture {
    static constexpr std::uint64_t Seed = 17;

    // Declaration order matters from here on: the world is built on the driver's loop, the scene
    // comes from the world and the canvas from the scene. Members die in reverse, so the driver
    // goes last.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Overlay");
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    std::shared_ptr<FakePartnersViewModel> partners = std::make_shared<FakePartnersViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeFriendInviteViewModel> friends = std::make_shared<FakeFriendInviteViewModel>();
    std::shared_ptr<FakePartnersPopUps> popUps = std::make_shared<FakePartnersPopUps>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakeAvatarImages> images = std::make_shared<FakeAvatarImages>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas").Object();

    explicit HubFixture(std::shared_ptr<Net::IEventStatusService> status = nullptr) {
        // The generator is shared by the whole process, so without this the draws made by earlier
        // tests would shift the ones made here.
        Core::Random::Shared().Reseed(Seed);
        world.SetScreenSize(1080, 1920);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        // Event() dereferences this pointer, so it has to be set before a test adds collabs.
        partners->activeEvent = std::make_shared<Api::PartnersEventResponse>();
        partners->hasPartnersEnded = false;
        partners->tokens.SetValue(1250);
        Di::Container& container = context->Container();
        // The cast shares ownership with the fixture's pointer, so views and test work on one and
        // the same fake.
        container.Bind<IPartnersViewModel>().FromInstance(
            std::static_pointer_cast<IPartnersViewModel>(partners));
        container.Bind<IRewardViewModel>().FromInstance(std::static_pointer_cast<IRewardViewModel>(rewards));
        container.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(storage));
        container.Bind<IPartnersPopUps>().FromInstance(std::static_pointer_cast<IPartnersPopUps>(popUps));
        container.Bind<IFriendInviteViewModel>().FromInstance(
            std::static_pointer_cast<IFriendInviteViewModel>(friends));
        container.Bind<Framework::IApplicationService>().FromInstance(
            std::static_pointer_cast<Framework::IApplicationService>(application));
        container.Bind<Framework::IImageViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IImageViewModel>(images));
        container.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        // Without a status the service stays unbound; only tests that depend on the event's end
        // pass one in.
        if (status) {
            container.Bind<Net::IEventStatusService>().FromInstance(std::move(status));
        }
        // Starts the context after the last binding is in, then lets one step run before any view
        // is made.
        context->Start();
        driver.Step();
    }
    // The scene goes first, while the container and the fakes are still alive, so views being torn
    // down can still reach what was injected into them.
    ~HubFixture() {
        world.DestroyScene(scene);
        context.reset();
    }

    // The live event, not a copy: changing it after a view has opened imitates an answer that
    // updates the collab in place.
    Api::PartnersEventResponse& Event() { return *partners->activeEvent; }

    // Instantiates the template under the canvas through the container, which injects the new
    // objects, then runs two frames before handing the view over. The scene owns the view, so the
    // reference ends with the fixture.
    template <class T>
    T& Make(const std::shared_ptr<Engine::SceneTemplate>& source) {
        const std::shared_ptr<Di::ISceneObject> made =
            context->Container().InstantiateTemplate(*source, &canvas);
        T* view = Engine::SceneObject::From(made.get())->GetComponent<T>();
        EXPECT_NE(view, nullptr);
        driver.StepFrames(2);
        return *view;
    }
    PartnersScreen& OpenHub() { return Make<PartnersScreen>(PartnersScreenTemplate::Build()); }
    // Before the wheel's first spin.
    static void SeedWheel(PartnersMiniGameView& view) { view._partnersWheelGame->SetRandom(Seed); }

    // Runs 30 frames before the picture is taken, so simulated time moves on and a timing check
    // placed after a shot has to count them in.
    void Shoot(const std::string& name) {
        driver.StepFrames(30);
        EXPECT_TRUE(Engine::Testing::HeadlessScreen(world).Shoot(
            Engine::Testing::ScreenshotFolder("partners") / (name + ".png")));
    }
};

}  // namespace Tovak::Application::Views::Testing
