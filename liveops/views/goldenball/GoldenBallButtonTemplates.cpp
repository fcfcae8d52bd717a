#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/goldenball/GoldenBallTokenTargetView.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::GoldenBallButtonTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr Engine::Vector2 Size{190, 240};
constexpr Color Token = Color::FromBytes(0xFF, 0xC4, 0x00);

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildHolder() {
    auto holder = Engine::SceneTemplate::Create<RectTransform>("GoldenBallButtonHolder");
    Engine::SceneObject& root = holder->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({Size.x, Size.y});
    // The lobby's icon column stacks its containers at their preferred heights.
    root.AddComponent<Engine::LayoutElement>().SetPreferredHeight(Size.y);
    root.AddComponent<GoldenBallAddressableButtonView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(Application::EventIconAddresses::LobbyGoldenBallButton);
    return holder;
}

std::shared_ptr<Engine::SceneTemplate> BuildButton() {
    auto button = Engine::SceneTemplate::Create<RectTransform>("GoldenBallDropButton");
    Engine::SceneObject& root = button->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({Size.x, Size.y});
    auto& view = root.AddComponent<GoldenBallDropButtonView>();
    RectTransform& disc = Kit::PlaceFromTop(root, "BTN_GoldenBall", {0, 0}, {150, 150});
    Engine::Image& face = Kit::AddImage(disc, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {150, 150}), "UI/Ring", Kit::Palette::Gold,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    RectTransform& ball = Kit::Centred(disc.Object(), "IMG_Ball", {96, 96});
    Kit::AddImage(ball, "UI/Circle", Token, Engine::ImageType::Simple).SetRaycastTarget(false);
    RectTransform& gleam =
        Kit::Place(ball.Object(), "IMG_Gleam", {0.3f, 0.7f}, {0.3f, 0.7f}, {0.5f, 0.5f}, {0, 0}, {28, 28});
    Kit::AddImage(gleam, "UI/Circle", Color(1, 1, 1, 0.8f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& tap = disc.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&face);
    view._button = &tap;

    RectTransform& balance = Kit::PlaceFromTop(root, "Balance", {0, 118}, {130, 46});
    Kit::AddImage(balance, "UI/Pill", Kit::Palette::Panel);
    Engine::Label& amount = Kit::AddLabel(Kit::Inset(balance.Object(), "TMP_Balls", 8), "0", 30, Token);
    amount.SetWordWrapping(false);
    view._ballsAmountText = &amount;
    balance.Object().AddComponent<GoldenBallTokenTargetView>()._target = &balance;
    view._flyingTokenTargetView = &balance.Object();

    RectTransform& timer = Kit::PlaceFromTop(root, "Timer", {0, 172}, {190, 56});
    Kit::AddImage(timer, "UI/Pill", Color(0, 0, 0, 0.55f));
    Engine::Label& left = Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", 10), "", 30, Color::White());
    left.SetWordWrapping(false);
    auto& countdown = timer.Object().AddComponent<Application::EventIconTimerView>();
    countdown._timerText = &left;
    view._eventIconTimer = &countdown;
    return button;
}

}  // namespace Tovak::Views::GoldenBallButtonTemplates
