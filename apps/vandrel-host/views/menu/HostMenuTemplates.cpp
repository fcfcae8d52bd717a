/*
 * Builds three host screens in code: the menu panel, the recognition-mode notice and the exit
 * prompt. Each builder adds its view component to the caller's object, creates the rectangles,
 * images and labels below it, and stores pointers to the controls in the view's fields; no
 * handlers are connected here. Two local helpers make the buttons and switches. The order of
 * creation matters where children overlap, as with the opened room list.
 */
#include "apps/vandrel-host/views/menu/HostMenuTemplates.h"

#include <string>
#include <tuple>

#include "apps/vandrel-host/views/menu/HostMenuView.h"
#include "apps/vandrel-host/views/window/ExitPanelView.h"
#include "apps/vandrel-host/views/window/ExitToSceneView.h"
#include "apps/vandrel-host/views/window/RecognitionModeView.h"
#include "apps/vandrel-host/views/window/ResolutionView.h"
#include "framework/ui/Dropdown.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::HostApplication::Views::HostMenuTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

// Makes a button 100 high, placed from the parent's top. The background image doubles as the
// target graphic, and the label sits 14 inside the edges. The returned reference points at a
// component of the new child object, so it must not be used after that object is gone.
Engine::Button& AddButton(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at,
                          float width, const char* text, Color color) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, name, at, {width, 100});
    Engine::Image& back = Kit::AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Text", 14), text, 36, Color::White());
    return button;
}

// Makes a switch from one background and two children. The background is the target graphic, while
// the check mark is the toggle's own graphic, the part that shows whether it is on.
Engine::Toggle& AddSwitch(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at,
                          const char* text) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, name, at, {380, 100});
    Engine::Image& back = Kit::AddImage(rect, "UI/Button", Kit::Palette::Purple);
    auto& toggle = rect.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&back);
    Engine::RectTransform& mark =
        Kit::Place(rect.Object(), "IMG_On", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {60, 60});
    toggle.SetGraphic(&Kit::AddImage(mark, "Icons/Check", Kit::Palette::Gold, Engine::ImageType::Simple));
    // The label stretches with the switch but gives up 100 of its width and shifts right by 40: in
    // a 380-wide switch it runs from 90 to 370, clear of the mark, which covers 20 to 80.
    Kit::AddLabel(Kit::Place(rect.Object(), "TMP_Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-100, 0}),
                  text, 36, Color::White());
    // This is only the starting position: HostMenuView::OnStart replaces it with the stored switch
    // when it has an audio state, and otherwise the toggle stays on.
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}

}  // namespace

// Rows sit at fixed offsets from the top, not in a layout group, so a new row means moving the
// ones below it by hand. The last row starts at 1090 and ends at 1190, inside the MenuHeight of
// 1240.
HostMenuView& BuildHostMenuView(Engine::SceneObject& object) {
    Kit::AddImage(Kit::Inset(object, "IMG_Back", 0), "UI/Panel", Kit::Palette::Panel);
    Kit::AddImage(Kit::Inset(object, "IMG_Border", 0), "UI/Frame", Kit::Palette::Gold);
    Engine::LayoutIntent::Declare(object, Engine::LayoutIntent::LiesOver,
                                  "the menu opens over the main screen and takes the taps while open");
    // Added before the controls, because each one is stored in a field of the view as it is built.
    auto& view = object.AddComponent<HostMenuView>();
    Kit::AddLabel(Kit::PlaceFromTop(object, "TMP_Title", {0, 30}, {800, 70}), "HOST MENU", 52,
                  Kit::Palette::Gold);
    Engine::RectTransform& room = Kit::PlaceFromTop(object, "TMP_Room", {0, 110}, {800, 60});
    // Left empty here; the view writes the name at its start or when the room changes.
    view._roomName = &Kit::AddLabel(room, "", 40, Color::White());

    Kit::AddLabel(Kit::PlaceFromTop(object, "TMP_LowLevel", {-120, 340}, {560, 60}), "Newcomers up to level",
                  36, Kit::Palette::Soft, Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    view._lowLevelText = &Kit::AddLabel(Kit::PlaceFromTop(object, "TMP_LowLevelValue", {300, 340}, {160, 60}),
                                        "", 44, Kit::Palette::Gold);
    Engine::RectTransform& slider = Kit::PlaceFromTop(object, "SLD_LowLevel", {0, 430}, {780, 50});
    Kit::AddImage(slider, "UI/Pill", Color(0, 0, 0, 0.4f));
    Engine::RectTransform& fill =
        Kit::Place(slider.Object(), "Fill", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Kit::AddImage(fill, "UI/Pill", Kit::Palette::Pink);
    // The inset of 30 is half the handle's width of 60, so at either end of the range the handle's
    // edge meets the slider's end instead of hanging over it.
    Engine::RectTransform& area = Kit::Inset(slider.Object(), "HandleArea", 30);
    Engine::RectTransform& handle = Kit::Centred(area.Object(), "Handle", {60, 60});
    Kit::AddImage(handle, "UI/Circle", Color::White(), Engine::ImageType::Simple);
    auto& sliderView = slider.Object().AddComponent<Engine::Slider>();
    sliderView.SetFillRect(&fill);
    sliderView.SetHandleRect(&handle);
    // The host can pick a threshold from 0 to 30 in whole steps. HostMenuView::OnUpdate reads the
    // slider as an integer and stores it, so these limits also bound what the menu can write.
    sliderView.SetMinValue(0);
    sliderView.SetMaxValue(30);
    sliderView.SetWholeNumbers(true);
    view._lowLevelSlider = &sliderView;

    // Two controls 380 wide at -200 and 200 leave a gap of 20 and together span 780, the width of
    // the single buttons further down. The copy buttons and window sizes follow the same grid.
    view._toggleMusic = &AddSwitch(object, "TGL_Music", {-200, 530}, "MUSIC");
    view._toggleSound = &AddSwitch(object, "TGL_Sound", {200, 530}, "SOUNDS");
    view._copyButton =
        &AddButton(object, "BTN_Copy", {-200, 670}, 380, "COPY DIAGNOSTICS", Kit::Palette::Blue);
    view._copyDeviceIdButton =
        &AddButton(object, "BTN_CopyId", {200, 670}, 380, "COPY PLAYER ID", Kit::Palette::Blue);
    view._mailButton = &AddButton(object, "BTN_Mail", {0, 810}, 780, "WRITE TO SUPPORT", Kit::Palette::Teal);
    view._recognitionModeButton =
        &AddButton(object, "BTN_Recognition", {0, 950}, 780, "RECOGNITION MODE", Kit::Palette::Pink);
    // The studio's window sizes, each a tall window of the phone's shape.
    auto& resolutions = Kit::Inset(object, "GRP_Resolutions", 0).Object().AddComponent<ResolutionView>();
    for (const auto& [name, text, at, width, height] :
         {std::tuple{"BTN_Window1080", "1080 x 1920", -200.0f, 1080, 1920},
          std::tuple{"BTN_Window540", "540 x 960", 200.0f, 540, 960}}) {
        ResolutionButtonView button;
        // The group fills the panel without an inset, so 1090 counts from the panel's top as for
        // the other rows. Each entry keeps its button together with its size: BTN_Window540
        // carries 540 and 960.
        button.button = &AddButton(resolutions.Object(), name, {at, 1090}, 380, text, Kit::Palette::Purple);
        button.resolutionWidth = width;
        button.resolutionHeight = height;
        resolutions.resolutionButtons.push_back(button);
    }
    // The room switch under the watched room's name: the show's rooms (its list opens down over the
    // menu's buttons, so it is built last) and the button that switches to the selected one.
    view._changeRoomDropdown =
        &Framework::Dropdown::Build(Kit::PlaceFromTop(object, "DRP_Rooms", {-110, 200}, {560, 100}).Object());
    view._changeRoomButton =
        &AddButton(object, "BTN_ChangeRoom", {280, 200}, 200, "SWITCH", Kit::Palette::Green);
    object.SetActive(false);
    return view;
}

// Stacks the notice and the way back over a background that fills the object: the title takes 200
// to 400 and the button starts at 440.
RecognitionModeView& BuildRecognitionModeView(Engine::SceneObject& object) {
    Kit::AddImage(Kit::Inset(object, "IMG_Back", 0), "UI/Panel", Kit::Palette::Background);
    auto& view = object.AddComponent<RecognitionModeView>();
    Engine::RectTransform& title = Kit::PlaceFromTop(object, "TMP_Title", {0, 200}, {900, 200});
    // The text has its own line break; wrapping also folds a line that is wider than the 900 of
    // the title.
    Kit::AddLabel(title, "RECOGNITION MODE\nGifts and the info panel are paused", 48, Kit::Palette::Gold)
        .SetWordWrapping(true);
    Engine::RectTransform& back = Kit::PlaceFromTop(object, "BTN_Back", {0, 440}, {500, 110});
    Engine::Image& image = Kit::AddImage(back, "UI/Button", Kit::Palette::Pink);
    view._backButton = &back.Object().AddComponent<Engine::Button>();
    view._backButton->SetTargetGraphic(&image);
    Kit::AddLabel(Kit::Inset(back.Object(), "TMP_Back", 14), "BACK TO THE SHOW", 40, Color::White());
    // Hidden until the mode turns on, from the scene's first frame.
    object.SetActive(false);
    return view;
}

// The view sits on the caller's object while all that is visible hangs under the prompt. Only the
// prompt is handed over as the active object, so it can be switched without switching off the
// component that holds the exit keys.
ExitToSceneView& BuildExitToSceneView(Engine::SceneObject& object) {
    auto& view = object.AddComponent<ExitToSceneView>();
    view._exitKeys = {Engine::Key::Escape};
    Engine::RectTransform& prompt =
        Kit::Centred(object, "GRP_ExitPrompt", {ExitPromptWidth, ExitPromptHeight});
    Kit::AddImage(Kit::Inset(prompt.Object(), "IMG_Back", 0), "UI/Panel", Kit::Palette::Panel);
    Kit::AddImage(Kit::Inset(prompt.Object(), "IMG_Border", 0), "UI/Frame", Kit::Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(prompt.Object(), "TMP_Title", {0, 40}, {700, 70}), "LEAVE THE SHOW?", 52,
                  Kit::Palette::Gold);
    // The exit panel's room switch: a room picked there is watched at once.
    auto& panel = Kit::PlaceFromTop(prompt.Object(), "GRP_ExitPanel", {0, 150}, {620, 100})
                      .Object()
                      .AddComponent<ExitPanelView>();
    panel._changeRoomDropdown = &Framework::Dropdown::Build(panel.Object());
    // The button and the scene name below belong together: the name tells which scene this button
    // leads to. The row ends at 400, within the prompt's height of 460.
    view._loadSceneView.button = &AddButton(prompt.Object(), "BTN_LoadScene", {0, 300}, 620,
                                            "TO THE START SCREEN", Kit::Palette::Pink);
    view._loadSceneView.sceneName = ExitToSceneView::StartSceneName;
    view._activeObject = &prompt.Object();
    return view;
}

}  // namespace Tovak::HostApplication::Views::HostMenuTemplates
