/*
 * Drives the lobby's icon views in a stepped scene and checks their button state, activity and
 * animation counts. Small subclasses count the protected hooks, AddIcon builds an icon with its
 * button, and the scene is started only once an icon's fields are filled. The rewarded video tests
 * push payouts and availability through a fake service and end the collect animation by hand, so
 * each stage between a tap and the updated icon can be checked on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "framework/Config.h"
#include "lobby/contracts/views/AHudIconView.h"
#include "economy/contracts/popups/RewardView.h"
#include "lobby/contracts/views/RewardedVideoView.h"
#include "lobby/views/tests/LobbySceneFixture.h"
#include "platform/di/Binders.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application::Testing {
namespace {

class TestIcon final : public AHudIconView {
public:
    using Level = Di::Level<TestIcon, AHudIconView>;
    int starts = 0;
    int presses = 0;

protected:
    void IconStart() override { ++starts; }
    void OnIconPressed() override { ++presses; }
};

// A payout's collect animation that ends when the test says so.
class TestRewardView final : public RewardView {
public:
    using Level = Di::Level<TestRewardView, RewardView>;
    using RewardView::SetPayout;
    // Without the using declaration above, this override would hide any other overload of the name
    // in the base. Only the number of items is noted, so a payout of one item adds a 1.
    void SetPayout(const std::vector<Framework::InventoryItem>& payout) override { shown.push_back(payout.size()); }

protected:
    // Hands out the same subject at each call, so an animation counts as running until a test
    // completes collected.
    std::vector<Rx::Observable<Rx::Unit>> GatherAllAnimations() override {
        ++animations;
        return {collected};
    }

public:
    std::vector<std::size_t> shown;
    int animations = 0;
    Rx::Subject<Rx::Unit> collected;
};

// Puts the image, the button and the icon on one object and wires the button into the icon. Any
// further field must be set by the caller before the scene starts. The scene owns the icon; the
// reference is only borrowed.
template <class Icon>
Icon& AddIcon(Engine::SceneObject& parent, const std::string& name) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(name);
    rect.SetSizeDelta({140, 140});
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&rect.Object().AddComponent<Engine::Image>());
    auto& icon = rect.Object().AddComponent<Icon>();
    icon._iconButton = &button;
    return icon;
}

TEST(AHudIconView, FollowsThePlayGateOnlyInTheLobby) {
    // The same gate event is raised in both rounds, but only an icon in a scene with a lobby may
    // react to it.
    for (bool inLobby : {true, false}) {
        LobbySceneFixture f;
        TestIcon& icon = AddIcon<TestIcon>(f.canvasObject, "Icon");
        if (inLobby) {
            f.Start();
        } else {
            // A scene without a lobby: the context has none.
            f.context->Container().Bind<Framework::IAudioService>().FromInstance(
                std::static_pointer_cast<Framework::IAudioService>(f.audio));
            Engine::InjectOnStart(*f.context, f.scene);
            f.context->Start();
            f.driver.Step();
        }
        EXPECT_EQ(icon.starts, 1);
        f.lobby->playGameAllowed.Raise(false);
        // False in the lobby, where the closed gate turns the button off, and true elsewhere,
        // where the event must not reach the icon.
        EXPECT_EQ(icon._iconButton->Interactable(), !inLobby);
        f.lobby->playGameAllowed.Raise(true);
        EXPECT_TRUE(icon._iconButton->Interactable());
        icon._iconButton->OnClick().Raise();
        EXPECT_EQ(icon.presses, 1);
    }
}

TEST(AHudIconView, ADelayedIconStartsAfterItsDelayAndCanHideInTheHierarchy) {
    LobbySceneFixture f;
    TestIcon& icon = AddIcon<TestIcon>(f.canvasObject, "Icon");
    // Both flags are set before Start, so the icon already has them when its start is due.
    icon._delayedStart = true;
    icon._needToHideInHierarchy = true;
    auto controller = std::make_shared<Engine::AnimatorController>("Icon");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    controller->AddLayer("Base Layer").AddState("Idle");
    auto& animator = icon.Object().AddComponent<Engine::Animator>(controller);
    icon._animator = &animator;
    f.Start();
    EXPECT_EQ(icon.starts, 0);
    // The two runs bracket the delay: the first stops 0.1 s short of it, the second ends 0.1 s
    // past it.
    f.Run(Framework::Config::HudIconAppearDelay.TotalSeconds() - 0.1);
    EXPECT_EQ(icon.starts, 0);
    f.Run(0.2);
    EXPECT_EQ(icon.starts, 1);

    // With hiding in the hierarchy on, SetActive must change two things together: the object's own
    // active flag and the animator's state, 0 for hidden and 1 for shown.
    icon.SetActive(false);
    EXPECT_FALSE(icon.Object().ActiveSelf());
    EXPECT_EQ(animator.GetInteger("state"), 0);
    icon.SetActive(true);
    EXPECT_TRUE(icon.Object().ActiveSelf());
    EXPECT_EQ(animator.GetInteger("state"), 1);
    EXPECT_TRUE(icon._iconButton->Interactable());
}

// The base builds the canvas first, then the members add the icon and the reward view to it, and
// the constructor body wires them before it starts the scene.
struct RewardedVideoFixture : LobbySceneFixture {
    std::shared_ptr<FakeRewardedVideoService> videos = std::make_shared<FakeRewardedVideoService>();
    RewardedVideoView& icon = AddIcon<RewardedVideoView>(canvasObject, "RewardedVideo");
    TestRewardView& reward = canvasObject.CreateChild<Engine::RectTransform>("Reward").Object().AddComponent<TestRewardView>();

    RewardedVideoFixture() {
        icon._rewardView = &reward;
        icon._placementEventData = "Lobby";
        icon._needToHideInHierarchy = true;
        // Set before Start, so the icon is visible from the beginning without a change of
        // availability.
        videos->available.SetValue(true);
        Start([this](Di::Container& c) {
            c.Bind<IRewardedVideoService>().FromInstance(std::static_pointer_cast<IRewardedVideoService>(videos));
        });
    }
};

TEST(RewardedVideoView, ASecondTapReplacesTheWaitSoOnePayoutPlaysOnce) {
    RewardedVideoFixture f;
    EXPECT_TRUE(f.icon.Object().ActiveSelf());
    f.icon._iconButton->OnClick().Raise();
    EXPECT_FALSE(f.icon._iconButton->Interactable()) << "no taps while the video starts";
    // Raising the event directly reaches the icon even though its button is off, which is how the
    // test gets a second tap in.
    f.icon._iconButton->OnClick().Raise();
    EXPECT_EQ(f.videos->placements, (std::vector<std::string>{"Lobby", "Lobby"}));
    // Two waits left open by the two taps would each take this payout and make the count 2.
    f.videos->rewardReceived.OnNext({Framework::InventoryItem(static_cast<Api::ItemId>(3), 1)});
    EXPECT_EQ(f.reward.animations, 1);
    f.videos->rewardReceived.OnNext({Framework::InventoryItem(static_cast<Api::ItemId>(3), 1)});
    EXPECT_EQ(f.reward.animations, 1) << "the wait took one payout only";
}

TEST(RewardedVideoView, AvailabilityWaitsForTheCollectAnimation) {
    RewardedVideoFixture f;
    f.icon._iconButton->OnClick().Raise();
    f.videos->rewardReceived.OnNext({Framework::InventoryItem(static_cast<Api::ItemId>(3), 1)});
    f.videos->available.SetValue(false);
    EXPECT_TRUE(f.icon.Object().ActiveSelf()) << "unchanged during the animation";
    f.reward.collected.OnCompleted();
    EXPECT_FALSE(f.icon.Object().ActiveSelf()) << "caught up when it ends";
    f.videos->available.SetValue(true);
    EXPECT_TRUE(f.icon.Object().ActiveSelf());
    // A plain field that notifies nobody, so UpdateState has to be called for the icon to read it.
    f.videos->inProgress = true;
    f.icon.UpdateState();
    EXPECT_FALSE(f.icon._iconButton->Interactable());
}

}  // namespace
}  // namespace Tovak::Application::Testing
