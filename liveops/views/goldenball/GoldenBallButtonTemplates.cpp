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

constexpr Color Token = Color::FromBytes(0xFF, 0xC4, 0x00);

// A button's measures: its size, the disc, the ball on it, the balance's pill and the countdown's pill (each
// from the top), and their text sizes.
struct Measures {
    Engine::Vector2 size;
    float disc;
    float ball;
    float balanceTop;
    Engine::Vector2 balance;
    float balanceText;
    float balanceInset;
    float timerTop;
    Engine::Vector2 timer;
    float timerText;
    float timerInset;
};

constexpr Measures Lobby{{190, 240}, 150, 96, 118, {130, 46}, 30, 8, 172, {190, 56}, 30, 10};
constexpr Measures TopBar{{100, 150}, 84, 54, 66, {100, 38}, 26, 4, 110, {100, 36}, 22, 4};

std::shared_ptr<Engine::SceneTemplate> Holder(const char* name, const Measures& measures,
                                              const char* button) {
    auto holder = Engine::SceneTemplate::Create<RectTransform>(name);
    Engine::SceneObject& root = holder->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({measures.size.x, measures.size.y});
    // The place that loads the holder stacks it at its preferred height.
    root.AddComponent<Engine::LayoutElement>().SetPreferredHeight(measures.size.y);
    root.AddComponent<GoldenBallAddressableButtonView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(button);
    return holder;
}

std::shared_ptr<Engine::SceneTemplate> Button(const char* name, const Measures& measures) {
    auto button = Engine::SceneTemplate::Create<RectTransform>(name);
    Engine::SceneObject& root = button->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({measures.size.x, measures.size.y});
    auto& view = root.AddComponent<GoldenBallDropButtonView>();
    RectTransform& disc = Kit::PlaceFromTop(root, "BTN_GoldenBall", {0, 0}, {measures.disc, measures.disc});
    Engine::Image& face = Kit::AddImage(disc, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {measures.disc, measures.disc}), "UI/Ring",
                  Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    RectTransform& ball = Kit::Centred(disc.Object(), "IMG_Ball", {measures.ball, measures.ball});
    Kit::AddImage(ball, "UI/Circle", Token, Engine::ImageType::Simple).SetRaycastTarget(false);
    const float gleamSize = measures.ball * 28 / 96;
    RectTransform& gleam = Kit::Place(ball.Object(), "IMG_Gleam", {0.3f, 0.7f}, {0.3f, 0.7f}, {0.5f, 0.5f},
                                      {0, 0}, {gleamSize, gleamSize});
    Kit::AddImage(gleam, "UI/Circle", Color(1, 1, 1, 0.8f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& tap = disc.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&face);
    view._button = &tap;

    RectTransform& balance = Kit::PlaceFromTop(root, "Balance", {0, measures.balanceTop}, measures.balance);
    Kit::AddImage(balance, "UI/Pill", Kit::Palette::Panel);
    Engine::Label& amount = Kit::AddLabel(Kit::Inset(balance.Object(), "TMP_Balls", measures.balanceInset),
                                          "0", measures.balanceText, Token);
    amount.SetWordWrapping(false);
    view._ballsAmountText = &amount;
    balance.Object().AddComponent<GoldenBallTokenTargetView>()._target = &balance;
    view._flyingTokenTargetView = &balance.Object();

    RectTransform& timer = Kit::PlaceFromTop(root, "Timer", {0, measures.timerTop}, measures.timer);
    Kit::AddImage(timer, "UI/Pill", Color(0, 0, 0, 0.55f));
    Engine::Label& left = Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", measures.timerInset), "",
                                        measures.timerText, Color::White());
    left.SetWordWrapping(false);
    auto& countdown = timer.Object().AddComponent<Application::EventIconTimerView>();
    countdown._timerText = &left;
    view._eventIconTimer = &countdown;
    return button;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildHolder() {
    return Holder("GoldenBallButtonHolder", Lobby, Application::EventIconAddresses::LobbyGoldenBallButton);
}

std::shared_ptr<Engine::SceneTemplate> BuildButton() {
    return Button("GoldenBallDropButton", Lobby);
}

std::shared_ptr<Engine::SceneTemplate> BuildTopBarHolder() {
    return Holder("TopBarGoldenBallButtonHolder", TopBar,
                  Application::EventIconAddresses::TopBarGoldenBallButton);
}

std::shared_ptr<Engine::SceneTemplate> BuildTopBarButton() {
    return Button("TopBarGoldenBallDropButton", TopBar);
}

}  // namespace Tovak::Views::GoldenBallButtonTemplates
