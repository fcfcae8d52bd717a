/*
 * Describes the partners test scene as a definition that pairs a build function with an installer
 * type. The builder lays out the camera, overlay objects, canvas, lobby button holder and status
 * line, then attaches the tester that the buttons call. Order matters: the canvas needs the
 * camera, and the label and buttons need the tester.
 */
#include "mocks/scenes/partners/PartnersScene.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "mocks/scenes/partners/MockPartnersMonoInstaller.h"
#include "mocks/scenes/partners/PartnersSceneTester.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

// Start of the button grid, clear of the status line placed at 900 with a height of 120.
constexpr float ButtonsTop = 1300;

void BuildPartnersScene(Engine::Scene& scene) {
    Engine::Camera& camera = AddSceneCamera(scene, Palette::Background);
    MockSceneRows::BuildOverlayObjects(scene);
    Engine::SceneObject& canvas = AddBackdropCanvas(scene, "Canvas_Testers", camera, Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Title", {0, 120}, {1000, 80}), "PARTNERS", 60, Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Hint", {0, 200}, {1000, 60}),
                  "The partners event played without a server", 34, Palette::Soft, Engine::FontStyle::Normal);

    // Where the lobby button is placed; its view lands with the partners screens.
    Engine::RectTransform& holder =
        Kit::PlaceFromTop(canvas, std::string(PartnersLobbyButtonHolderName), {0, 420}, {360, 360});
    // The circle and its caption only mark the place; they hang under the holder, as the lobby
    // button is meant to.
    Kit::AddImage(holder, "UI/Circle", Palette::Panel, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::Centred(holder.Object(), "Caption", {320, 60}), "LOBBY BUTTON", 34, Palette::Soft);

    // Added before the status label and the buttons, since the label is stored in it and each
    // button binds one of its methods.
    auto& tester = canvas.AddComponent<PartnersSceneTester>();
    // The starting text equals what Status() returns without an event, so the line reads the same
    // before and after a first refresh.
    tester._statusLabel = &Kit::AddLabel(Kit::PlaceFromTop(canvas, "Status", {0, 900}, {1000, 120}),
                                         "No partners event", 30, Palette::Cell, Engine::FontStyle::Normal);
    using Tester = PartnersSceneTester;
    AddGridButton<Tester>(canvas, ButtonsTop, 0, "OPEN HUB", Palette::Green, tester, &Tester::OpenHub);
    AddGridButton<Tester>(canvas, ButtonsTop, 1, "ACCEPT REQUEST", Palette::Blue, tester,
                          &Tester::AcceptRequest);
    AddGridButton<Tester>(canvas, ButtonsTop, 2, "SPIN x1", Palette::Pink, tester, &Tester::Spin);
}

}  // namespace

// Passes the builder as a pointer and the installer as a type; calling this builds no scene
// objects by itself.
Engine::SceneDefinition PartnersScene() {
    return Engine::SceneDefinition{std::string(PartnersSceneName), "", &BuildPartnersScene,
                                   Engine::SceneInstaller<MockPartnersMonoInstaller>()};
}

}  // namespace Tovak::Mock
