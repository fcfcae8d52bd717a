/*
 * Builds the two message pop-ups as scene templates and registers their builders in the asset
 * catalogue. A builder creates the root, adds the view component, has MessageFrame lay out the
 * panel, then creates the widgets and stores their addresses in the view's fields. Texts stay
 * blank here, and parts that depend on the message or on playback mostly start hidden, since the
 * view fills and switches them once it has its data. The shared base view tests its widget fields
 * before use, so the host's pop-up can leave the picture, the hotline buttons and the fitted panel
 * unset.
 */
#include "social/views/messages/MessagePopUpTemplates.h"

#include <string>

#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "social/contracts/popups/SocialPopUpAddresses.h"
#include "social/views/messages/HostCameoPopUpView.h"
#include "social/views/messages/PlayerMessagePopUpView.h"
#include "social/views/popups/SocialPopUpKit.h"

namespace Tovak::Application::Views::MessagePopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

constexpr float PanelWidth = 900;

// The frame's title and close button become the view's.
template <class View>
SceneObject& MessageFrame(Engine::SceneTemplate& popUp, View& view, Engine::Vector2 size) {
    SceneObject& panel = SocialPopUpKit::Frame(popUp, size, "", view);
    view._title = panel.Find("Header/TMP_Title")->template GetComponent<Engine::Label>();
    view._title->SetFontSize(44);
    // Frame has to run first: _closeButton is dereferenced here. SetCloseButtonUIActive then shows
    // or hides this object as a whole.
    view._closeButtonUI = &view._closeButton->Object();
    return panel;
}

// A spinning-free loader: a dim disc with three dots, over the content while something loads.
SceneObject& Loader(SceneObject& parent, Engine::Vector2 at) {
    RectTransform& loader = Kit::PlaceFromTop(parent, "GRP_Loader", at, {140, 140});
    // The disc takes no taps, so it can lie over a button without blocking it.
    Kit::AddImage(loader, "UI/Circle", Color(0, 0, 0, 0.5f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    SocialPopUpKit::Text(loader, "...", 60, Color::White());
    // Hidden at first, matching the view's hold count of 0; SetLoaderActive shows it when the
    // first hold is taken.
    loader.Object().SetActive(false);
    return loader.Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildPlayerMessagePopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("PlayerMessagePopUp");
    auto& view = popUp->Root().AddComponent<PlayerMessagePopUpView>();
    SceneObject& panel = MessageFrame(*popUp, view, {PanelWidth, 1240});
    // The view fits the panel's height to what it shows; the rim follows the panel.
    auto& rim = panel.Find("Rim")->TransformAs<RectTransform>();
    // Anchored to the panel's corners with no size of its own, the rim keeps the panel's size
    // whenever FitPanel changes the height.
    rim.SetAnchors({0, 0}, {1, 1});
    rim.SetSizeDelta({0, 0});
    view._panel = &panel;
    // Also the height a very short message gets: FitPanel never goes below it.
    view._panelMinHeight = 320;

    // The picture and the text stack from the top, so a message without a picture leaves no gap.
    RectTransform& body = Kit::PlaceFromTop(panel, "GRP_Body", {0, 170}, {780, 720});
    view._body = &body.Object();
    auto& stack = body.Object().AddComponent<Engine::VerticalLayoutGroup>();
    stack.SetSpacing(30);
    stack.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The group only positions its children. Their sizes come from FitPanel (the text) and from
    // the sprite callback (the picture), and a group that controlled sizes would overwrite them.
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    RectTransform& picture = Kit::PlaceFromTop(body.Object(), "IMG_Picture", {0, 0}, {780, 390});
    view._image = &Kit::AddImage(picture, "UI/Panel", Color::White(), Engine::ImageType::Simple);
    picture.Object().SetActive(false);
    // The picture starts from the 780 width given above. A 2:1 picture would then stand 390 high,
    // over this limit, so the view narrows it to 760 x 380.
    view._pictureMaxHeight = 380;
    RectTransform& text = Kit::PlaceFromTop(body.Object(), "TMP_Description", {0, 0}, {780, 300});
    view._description =
        &Kit::AddLabel(text, "", 40, Color::White(), Engine::FontStyle::Normal, Engine::TextAlignment::Top);
    view._description->SetRichText(true);
    view._loader = &Loader(panel, {0, 170});

    // The 960 is only a starting place: FitPanel moves the group under the body when the
    // contact-us button shows. It uses the height given here, so that must match the button's 120.
    RectTransform& usual = Kit::PlaceFromTop(panel, "GRP_DefaultButtons", {0, 960}, {780, 120});
    view._confirmButton = &SocialPopUpKit::Button(usual.Object(), "BTN_ContactUs", "CONTACT US", {0, 0},
                                                  {460, 120}, Palette::Green);
    view._defaultButtons = &usual.Object();

    // The height covers both buttons: 110, a gap of 15, and 110 more make 235. FitPanel adds this
    // height to find where the close button goes, so a change to the buttons needs a change here.
    RectTransform& emergency = Kit::PlaceFromTop(panel, "GRP_EmergencyButtons", {0, 850}, {780, 235});
    view._nationalHotlineButton = &SocialPopUpKit::Button(
        emergency.Object(), "BTN_NationalHotline", "CALL THE HELPLINE", {0, 0}, {600, 110}, Palette::Pink);
    view._localHotlineButton = &SocialPopUpKit::Button(
        emergency.Object(), "BTN_LocalHotline", "FIND LOCAL HELP", {0, 125}, {600, 110}, Palette::Blue);
    emergency.Object().SetActive(false);
    view._emergencyButtons = &emergency.Object();
    // A child of the panel and not of the emergency group, because FitPanel places it as a block
    // of its own under that group.
    Engine::Button& closeX =
        SocialPopUpKit::Button(panel, "BTN_CloseEmergency", "CLOSE", {0, 1110}, {300, 90}, Palette::Purple);
    closeX.Object().SetActive(false);
    view._closeButtonX = &closeX;
    return popUp;
}

// Sets neither _panel nor _body, so FitPanel returns at once and the frame keeps its fixed size.
std::shared_ptr<Engine::SceneTemplate> BuildHostCameoPopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("HostCameoPopUp");
    auto& view = popUp->Root().AddComponent<HostCameoPopUpView>();
    SceneObject& panel = MessageFrame(*popUp, view, Kit::NearFullScreenPopUp);

    RectTransform& screen = Kit::PlaceFromTop(panel, "GRP_Video", {0, 150}, {900, 1600});
    Kit::AddImage(screen, "UI/Panel", Color(0, 0, 0, 1)).SetRaycastTarget(false);
    RectTransform& video = Kit::Centred(screen.Object(), "RAW_Video", HostCameoPopUpView::PortraitSize);
    // The picture surface and the player share one object, so turning or resizing it for a
    // landscape clip moves both together.
    view._rawImage = &video.Object().AddComponent<Engine::RawImage>();
    view._videoPlayer = &video.Object().AddComponent<Engine::VideoPlayer>();
    // The tap area is a sibling of the video, not a child, so it stays 900 x 1600 when the video
    // is turned or resized.
    RectTransform& tap = Kit::Centred(screen.Object(), "BTN_Video", {900, 1600});
    Engine::Image& hit = tap.Object().AddComponent<Engine::Image>();
    // Fully transparent, but still the graphic that gives the button an area to be tapped.
    hit.SetColor(Color(0, 0, 0, 0));
    auto& toggle = tap.Object().AddComponent<Engine::Button>();
    toggle.SetTargetGraphic(&hit);
    view._onVideoButton = &toggle;

    // Created after the tap area and so drawn over it; the band's image ignores raycasts to let
    // taps reach the video button.
    RectTransform& band = Kit::PlaceFromTop(screen.Object(), "GRP_Description", {0, 30}, {820, 130});
    Kit::AddImage(band, "UI/Panel", Color(0, 0, 0, 0.45f)).SetRaycastTarget(false);
    view._description =
        &Kit::AddLabel(Kit::Inset(band.Object(), "TMP_Description", 24), "", 38, Color::White(),
                       Engine::FontStyle::Normal, Engine::TextAlignment::Center);

    RectTransform& paused = Kit::Centred(screen.Object(), "GRP_Pause", {220, 220});
    Kit::AddImage(paused, "UI/Circle", Color(0, 0, 0, 0.55f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(paused.Object(), "IMG_Play", {110, 110}), "Icons/Play", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    paused.Object().SetActive(false);
    view._pauseUI = &paused.Object();

    RectTransform& error = Kit::Centred(screen.Object(), "GRP_Error", {760, 200});
    Kit::AddImage(error, "UI/Panel", Color(0, 0, 0, 0.7f)).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(error.Object(), "TMP_Error", 24), "The video could not be played. Try again!",
                  40, Color::White());
    error.Object().SetActive(false);
    view._errorUI = &error.Object();
    // Centred in the screen's height: (1600 - 140) / 2 = 730.
    view._loader = &Loader(screen.Object(), {0, 730});

    // Play and stop share one spot, 6 below the video's lower edge (150 + 1600 = 1750). Stop
    // starts hidden, so the two must be switched together.
    view._playButton = &SocialPopUpKit::Button(panel, "BTN_Play", "PLAY", {0, 1756}, {260, 90},
                                               Palette::Green, "Icons/Play");
    view._stopButton = &SocialPopUpKit::Button(panel, "BTN_Stop", "STOP", {0, 1756}, {260, 90}, Palette::Pink,
                                               "Icons/Close");
    view._stopButton->Object().SetActive(false);
    return popUp;
}

// Registers the builders under their addresses; the lambdas put off the building until the
// catalogue calls them.
void Add(Engine::AssetCatalog& catalog) {
    namespace Addresses = SocialPopUpAddresses;
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::PlayerMessagePopUp),
                                       [] { return BuildPlayerMessagePopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::HostCameoPopUp),
                                       [] { return BuildHostCameoPopUp(); });
}

}  // namespace Tovak::Application::Views::MessagePopUpTemplates
