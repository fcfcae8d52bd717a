/*
 * Sets up everything a flying-token test needs: a world on a manually stepped loop, a token
 * camera, fakes for the surrounding services, a pool of tokens and the service that launches them.
 * The fixture's constructor prepares just the scene and camera; Start then binds the fakes, pool,
 * factory and service, starts the context and fetches the pool. Tests reach the same fakes through
 * the fixture's members that the container hands out, so they can prepare answers and read
 * recorded calls. A separate helper builds an animator controller for a pulsing counter.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeFlyingTokenHud.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/flyingtokens/IconFlightTween.h"
#include "framework/images/NullImageViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework::Testing {

// Item icons from a sprite a test gives; nothing else is asked of images by the tokens.
class IconImages final : public NullImageViewModel {
public:
    // The same sprite is returned for whichever item is asked for, and it is null until a test
    // sets one. The request is recorded in mutable fields because the method is const.
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId item) const override {
        ++iconRequests;
        lastItem = item;
        return icon;
    }

    std::shared_ptr<Engine::Sprite> icon;
    mutable int iconRequests = 0;
    mutable Api::ItemId lastItem = Api::ItemId::None;
};

// A controller whose "Update" trigger pulses the counter's scale for 0.1 s.
inline std::shared_ptr<Engine::AnimatorController> CounterPulse() {
    auto pulse = std::make_shared<Engine::AnimationClip>("Pulse");
    for (const char* axis : {"x", "y", "z"}) {
        // Rises from 1 to 1.25 in the first 0.05 s; the key added below brings the scale back to 1
        // at 0.1 s. All three axes share this curve, so the counter keeps its proportions.
        Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 1, 0.05f, 1.25f);
        Engine::Keyframe back;
        back.time = 0.1f;
        back.value = 1;
        curve.AddKey(back);
        pulse->SetCurve("", std::string("localScale.") + axis, curve);
    }
    auto controller = std::make_shared<Engine::AnimatorController>("Counter");
    // Both transitions below name this parameter in their conditions, so the three spellings must
    // agree.
    controller->AddParameter("Update", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    auto& idle = layer.AddState("Idle");
    idle.AddTransition("Pulse").AddCondition(Engine::AnimatorConditionMode::If, 0, "Update");
    auto& pulsing = layer.AddState("Pulse", pulse);
    // A trigger that arrives during a pulse leads back into the same state, so tokens landing in
    // quick succession can each restart it.
    pulsing.AddTransition("Pulse").AddCondition(Engine::AnimatorConditionMode::If, 0, "Update");
    // This transition has no condition: the state returns to Idle once the clip has played
    // through.
    pulsing.AddTransition("Idle").SetExitTime(1);
    return controller;
}

// The overlay's token machinery as its installer binds it: a token camera where a world unit is 100 screen
// pixels (the screen's centre at the origin), the token pool (12 up front) and the volley factory, the
// service on the overlay object and the HUD targets the test adds. Targets report screen points through the
// token camera.
struct FlyingTokenFixture {
    static constexpr int PoolSize = 12;

    // Keep this order of members: the world needs the driver's loop, the scene needs the world,
    // the overlay needs the scene and the service needs the overlay.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Overlay");
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    std::shared_ptr<FakeInventoryViewModel> inventory = std::make_shared<FakeInventoryViewModel>();
    std::shared_ptr<FakeApplicationService> application = std::make_shared<FakeApplicationService>();
    std::shared_ptr<FakeAudioService> audio = std::make_shared<FakeAudioService>();
    std::shared_ptr<FakeCollectionTopHudView> collectionBar = std::make_shared<FakeCollectionTopHudView>();
    std::shared_ptr<FakeFlyingTokenLeaderboardIconView> league =
        std::make_shared<FakeFlyingTokenLeaderboardIconView>();
    std::shared_ptr<FakePlayerLevelView> levelView = std::make_shared<FakePlayerLevelView>();
    std::shared_ptr<IconImages> images = std::make_shared<IconImages>();
    Engine::Camera* camera = nullptr;
    Engine::SceneObject& overlay = scene.CreateObject("FlyingTokens");
    FlyingTokenService& service = overlay.AddComponent<FlyingTokenService>();
    // Null until Start has run.
    std::shared_ptr<FlyingTokenView::Pool> pool;

    FlyingTokenFixture() {
        Engine::SceneObject& cameraObject = scene.CreateObject("TokenCamera");
        // Sets the camera back from the plane z = 0. As the projection is orthographic, this
        // distance does not change the size of anything.
        cameraObject.Transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // This is half the visible height: 2 * 9.6 = 19.2 units, or 1920 pixels at 100 pixels per
        // unit.
        camera->SetOrthographicSize(9.6f);
        camera->SetBackgroundColor(Engine::Color::Clear());
        service._camera = camera;
    }

    // The token template: a trail, the flight on the token's own object, an icon below it.
    static std::shared_ptr<Engine::SceneTemplate> TokenTemplate(float offset) {
        // The offset is captured by value, so the build function does not depend on a parameter of
        // a call that has already returned.
        return Engine::SceneTemplate::Build("FlyingToken", [offset](Engine::SceneObject& root) {
            auto& trail = root.AddComponent<Engine::TrailRenderer>();
            trail.SetTime(0.15f);
            // One below the icon's order of 10, so the icon is drawn over its own trail.
            trail.SetSortingOrder(9);
            auto& flight = root.AddComponent<IconFlightTween>();
            flight._movementSettings.EaseType = Tween::Ease::InOutSine;
            flight._movementSettings.Offset = offset;
            flight._scaleSettings.EaseType = Tween::Ease::InSine;
            // The flight scales the token's root, and the icon below it shrinks along to 0.6.
            flight._scaleSettings.TransformToScale = &root.Transform();
            flight._scaleSettings.TargetScale = {0.6f, 0.6f, 0.6f};
            auto& icon = root.CreateChild("Icon").AddComponent<Engine::SpriteRenderer>();
            icon.SetSortingOrder(10);
            // The view comes last because it is wired to the flight, trail and icon made above.
            auto& token = root.AddComponent<FlyingTokenView>();
            token._iconFlightTween = &flight;
            token._trailRenderer = &trail;
            token._icon = &icon;
        });
    }

    // A target at the world point (x, y), reporting through the token camera.
    FlyingTokenTargetView& AddTarget(const std::string& name, Engine::Vector3 at) {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.Transform().SetPosition(at);
        auto& target = object.AddComponent<FlyingTokenTargetView>();
        // These fields are filled by hand, so a target is usable without being bound in the
        // container. The scene owns the object; the caller gets just a reference.
        target._target = &object.Transform();
        target._camera = camera;
        target.AudioService = audio;
        // A target starts out hidden, so a test can tell whether something has shown it.
        object.SetActive(false);
        return target;
    }

    // The offset goes into the movement settings of each pooled token; the default of 0 adds none.
    // All bindings must be in place before the context starts.
    void Start(float arcOffset = 0) {
        Di::Container& container = context->Container();
        // The cast makes the container receive a pointer of the interface type, matching what is
        // bound, while the fixture keeps the fake's own type. Both share one object.
        container.Bind<IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<IInventoryViewModel>(inventory));
        container.Bind<IApplicationService>().FromInstance(
            std::static_pointer_cast<IApplicationService>(application));
        container.Bind<ICollectionTopHudView>().FromInstance(
            std::static_pointer_cast<ICollectionTopHudView>(collectionBar));
        container.Bind<IFlyingTokenLeaderboardIconView>().FromInstance(
            std::static_pointer_cast<IFlyingTokenLeaderboardIconView>(league));
        container.Bind<IPlayerLevelView>().FromInstance(
            std::static_pointer_cast<IPlayerLevelView>(levelView));
        container.Bind<IImageViewModel>().FromInstance(std::static_pointer_cast<IImageViewModel>(images));
        // Pooled tokens are kept under this child, apart from whatever else hangs on the overlay.
        Engine::SceneObject& poolRoot = overlay.CreateChild("Pool");
        container.BindMemoryPool<FlyingTokenView::Pool>()
            .WithInitialSize(PoolSize)
            .FromComponentInNewTemplate(TokenTemplate(arcOffset), Engine::HandleOf(poolRoot));
        container.BindFactory<FlyingTokenVolley::Factory>();
        // Binds the component that already sits on the overlay, so the service resolved from the
        // container is the one the fixture's reference names.
        container.BindInterfacesAndSelfTo<FlyingTokenService>().FromInstance(Engine::Shared(&service));
        context->Start();
        pool = container.Resolve<FlyingTokenView::Pool>();
    }

    // The screen point of a world point.
    Engine::Vector2 Screen(Engine::Vector3 world) const {
        // Drops the depth, as the tests compare flat screen positions. The world point (1, 2, 0)
        // lies 100 pixels to the right of the screen's centre and 200 above it.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Ends the context while every other member is still alive. Left to the usual reverse order,
    // the pool handle, the service reference and the fakes declared after it would go first.
    ~FlyingTokenFixture() { context.reset(); }
};

}  // namespace Tovak::Framework::Testing
