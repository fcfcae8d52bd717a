/*
 * Builds the scene templates for the golden ball event button in two sizes, lobby and top bar,
 * each as a light holder and the button it loads. The four public functions only choose a name, a
 * set of measures and, for a holder, an address; Holder and Button do the work, so a change in
 * either reaches both sizes. A holder knows its button by address alone, while Button assembles
 * the hierarchy and hands its parts to the view.
 */
#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventButtonTemplate.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/goldenball/GoldenBallTokenTargetView.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::GoldenBallButtonTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Shape = Application::EventButtonTemplate;
using Engine::Color;
using Engine::RectTransform;

// Both the ball and the colour handed to Shape::Build come from here, so the two stay the same.
constexpr Color Token = Color::FromBytes(0xFF, 0xC4, 0x00);

std::shared_ptr<Engine::SceneTemplate> Holder(const char* name, const Shape::Measures& measures,
                                              const char* button) {
    auto holder = Shape::Holder(name, measures);
    // Only the address is stored, so the button's template is not built here; it has to be the
    // address of the button of the same size.
    holder->Root().AddComponent<GoldenBallAddressableButtonView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(button);
    return holder;
}

// A golden ball on a purple disc with a gold ring; tokens land on the balance.
std::shared_ptr<Engine::SceneTemplate> Button(const char* name, const Shape::Measures& measures) {
    auto button = Engine::SceneTemplate::Create<RectTransform>(name);
    Engine::SceneObject& root = button->Root();
    auto& view = root.AddComponent<GoldenBallDropButtonView>();
    const Shape::Parts parts =
        Shape::Build(root, measures, {"BTN_GoldenBall", Kit::Palette::Purple, "TMP_Balls", Token});
    Kit::AddImage(Kit::Centred(parts.disc.Object(), "Ring", {measures.disc, measures.disc}), "UI/Ring",
                  Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // Sizes follow the disc, so both variants keep their proportions: a disc of 150 gives a ball
    // of 96 and a gleam of 28.
    const float ballSize = measures.disc * 0.64f;
    RectTransform& ball = Kit::Centred(parts.disc.Object(), "IMG_Ball", {ballSize, ballSize});
    Kit::AddImage(ball, "UI/Circle", Token, Engine::ImageType::Simple).SetRaycastTarget(false);
    // Multiplying first keeps this in floating point; 28 / 96 on its own would be integer division
    // and give 0.
    const float gleamSize = ballSize * 28 / 96;
    RectTransform& gleam = Kit::Place(ball.Object(), "IMG_Gleam", {0.3f, 0.7f}, {0.3f, 0.7f}, {0.5f, 0.5f},
                                      {0, 0}, {gleamSize, gleamSize});
    Kit::AddImage(gleam, "UI/Circle", Color(1, 1, 1, 0.8f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The view uses the button, the amount and the countdown without a null check, so these three
    // have to be set.
    view._button = &parts.tap;
    view._ballsAmountText = &parts.amount;
    parts.balance.Object().AddComponent<GoldenBallTokenTargetView>()._target = &parts.balance;
    view._flyingTokenTargetView = &parts.balance.Object();
    view._eventIconTimer = &parts.countdown;
    return button;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildHolder() {
    return Holder("GoldenBallButtonHolder", Shape::Lobby,
                  Application::EventIconAddresses::LobbyGoldenBallButton);
}

std::shared_ptr<Engine::SceneTemplate> BuildButton() {
    return Button("GoldenBallDropButton", Shape::Lobby);
}

std::shared_ptr<Engine::SceneTemplate> BuildTopBarHolder() {
    return Holder("TopBarGoldenBallButtonHolder", Shape::TopBar,
                  Application::EventIconAddresses::TopBarGoldenBallButton);
}

std::shared_ptr<Engine::SceneTemplate> BuildTopBarButton() {
    return Button("TopBarGoldenBallDropButton", Shape::TopBar);
}

}  // namespace Tovak::Views::GoldenBallButtonTemplates
