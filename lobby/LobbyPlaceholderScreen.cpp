/*
 * Builds a plain lobby scene in code and wires its PLAY button to the lobby's view model. The
 * builder creates the camera and canvas, hangs the texts, panel and button on the canvas, then
 * adds the view and hands it the button. Init must supply the view model before the view starts,
 * because OnStart joins the two. From then on the lobby's allowed flag drives the button, and a
 * click goes back to the lobby as a request for room 0.
 */
#include "lobby/LobbyPlaceholderScreen.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application {

namespace ViewKit = Framework::ViewKit;
namespace Palette = Framework::ViewKit::Palette;

void LobbyPlaceholderView::Init(std::shared_ptr<ILobbyViewModel> lobby) {
    lobby_ = std::move(lobby);
}

void LobbyPlaceholderView::OnStart() {
    ADisposableView::OnStart();
    // With no view model or no button nothing is connected, and OnDestroy then clears an empty
    // list.
    if (lobby_ == nullptr || _playButton.Get() == nullptr) {
        return;
    }
    Engine::Button* button = _playButton.Get();
    // Disabled until PlayGameAllowed delivers true, so a tap during the lobby's start-up chain
    // enters no room.
    button->SetInteractable(false);
    connections_->push_back(lobby_->PlayGameAllowed().Connect(
        [button](bool allowed) { button->SetInteractable(allowed); }));
    // The handler uses this view's lobby_, so the connection is kept in connections_ and must not
    // outlast the view.
    connections_->push_back(button->OnClick().Connect([this] { lobby_->PlayGame(0); }));
}

void LobbyPlaceholderView::OnDestroy() {
    // Dropped before the base's teardown, as the handlers hold the bare button pointer and this
    // view.
    connections_->clear();
    ADisposableView::OnDestroy();
}

void BuildLobbyPlaceholder(Engine::Scene& scene) {
    Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    cameraObject.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(Palette::Background);

    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();

    ViewKit::AddLabel(ViewKit::PlaceFromTop(canvas, "TMP_Title", {0, 260}, {1000, 180}),
                      "<uppercase>Lobby</uppercase>", 140, Palette::Gold);
    ViewKit::AddLabel(ViewKit::PlaceFromTop(canvas, "TMP_Tagline", {0, 450}, {1000, 80}),
                      "<i>Live bingo rooms with real hosts</i>", 46, Palette::Soft, Engine::FontStyle::Normal);

    Engine::RectTransform& panel = ViewKit::PlaceFromTop(canvas, "Panel", {0, 640}, {900, 560});
    ViewKit::AddImage(panel, "UI/Panel", Palette::Panel);
    ViewKit::AddLabel(ViewKit::PlaceFromTop(panel.Object(), "TMP_Heading", {0, 60}, {800, 80}), "Rooms", 60,
                      Engine::Color::White());
    ViewKit::AddLabel(ViewKit::PlaceFromTop(panel.Object(), "TMP_Rooms", {0, 180}, {780, 300}),
                      "The main room is open and its rounds run all day.\nTap PLAY to join the next round.", 44,
                      Palette::Soft, Engine::FontStyle::Normal);

    Engine::RectTransform& play = ViewKit::PlaceFromTop(canvas, "BTN_Play", {0, 1360}, {620, 170});
    Engine::Image& background = ViewKit::AddImage(play, "UI/Button", Palette::Green);
    auto& button = play.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    ViewKit::AddLabel(ViewKit::Inset(play.Object(), "TMP_Play", 20), "PLAY", 80, Engine::Color::White());

    auto& view = canvas.AddComponent<LobbyPlaceholderView>();
    // OnStart reads this reference, so it has to be set before the view starts; otherwise PLAY
    // stays unconnected.
    view._playButton = &button;
}

}  // namespace Tovak::Application
