/*
 * Builds the loading screen for joining a host's room as a tree of objects, with the views
 * attached and wired to their parts by pointer. The overload that takes a scene creates a canvas
 * and hands it to the other, which does the building and can also be given a canvas the caller
 * already has. The host's card and the off-air group fill the same rectangle, so they overlap
 * unless only one is shown; the view receives both.
 */
#include "lobby/views/loading/HostLoadingScreenTemplate.h"

#include "lobby/contracts/views/HostIconView.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "lobby/views/loading/LoadingScreenTemplate.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {

namespace {

using namespace LobbyKit;
using Engine::Color;

// Fills the whole screen and is also passed to the host's round picture, so a change here
// recolours both.
constexpr Color Background = Color::FromBytes(0x1A, 0x0C, 0x3A);

// The host's card: the picture in a gold rim, the name and two short facts.
HostIconView& AddHostCard(Engine::SceneObject& parent) {
    // The rows add up to the card's 520: the picture takes 0 to 300, the name 330 to 420, and the
    // facts 420 to 470 and 470 to 520. A taller row needs a larger card and the rows below it
    // moved.
    Engine::RectTransform& card = Kit::PlaceFromTop(parent, "GRP_LiveHost", {0, 640}, {800, 520});
    Engine::RectTransform& rim = Kit::PlaceFromTop(card.Object(), "IMG_Rim", {0, 0}, {300, 300});
    Engine::Image& avatar = AddRoundPicture(rim, Kit::Palette::Gold, Background, 10, "IMG_Avatar",
                                            Engine::DrawnSprites::Find("UI/Circle"));
    Engine::RectTransform& noImage = Kit::Centred(rim.Object(), "IMG_NoImage", {200, 200});
    Kit::AddImage(noImage, "Icons/Smile", Kit::Palette::Soft, Engine::ImageType::Simple);
    Engine::Label& name = Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Name", {0, 330}, {800, 90}),
                                        "Host", 72, Color::White());
    // A long name has to stay on one line, since the first fact starts right under its 90 units.
    name.SetWordWrapping(false);
    Engine::Label& first = Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Meta1", {0, 420}, {800, 50}),
                                         "", 40, Kit::Palette::Soft, Engine::FontStyle::Normal);
    Engine::Label& second = Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Meta2", {0, 470}, {800, 50}),
                                          "", 40, Kit::Palette::Soft, Engine::FontStyle::Normal);
    // The component is added before its fields are set, so this relies on the parent being
    // inactive at the time, as BuildHostLoadingScreen arranges.
    auto& icon = card.Object().AddComponent<HostIconView>();
    icon._avatar = &avatar;
    icon._noImage = &noImage.Object();
    icon._name = &name;
    icon._firstMetaString = &first;
    icon._secondMetaString = &second;
    return icon;
}

}  // namespace

HostLoadingScreenView& BuildHostLoadingScreen(Engine::Scene& scene) {
    Engine::SceneObject& canvas =
        scene.CreateObject<Engine::RectTransform>("HostLoadingScreenCanvas").Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(LoadingScreenSortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    return BuildHostLoadingScreen(canvas);
}

HostLoadingScreenView& BuildHostLoadingScreen(Engine::SceneObject& canvas) {
    Engine::RectTransform& rootRect = Stretch(canvas, "HostLoadingScreen");
    Engine::SceneObject& root = rootRect.Object();
    // Built inactive, so that the views' creation steps find their parts set.
    root.SetActive(false);
    auto& view = root.AddComponent<HostLoadingScreenView>();
    Engine::SceneObject& screen = Stretch(root, "GRP_Screen").Object();
    Fill(screen, "IMG_Background", Background);
    Kit::AddLabel(Kit::PlaceFromTop(screen, "TMP_Title", {0, 300}, {1000, 110}), "LIVE SHOW", 96,
                  Kit::Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(screen, "TMP_Joining", {0, 430}, {1000, 70}), "JOINING THE ROOM...", 48,
                  Kit::Palette::Soft, Engine::FontStyle::Normal);
    view._liveHost = &AddHostCard(screen);
    Engine::RectTransform& offAir = Kit::PlaceFromTop(screen, "GRP_OffAir", {0, 640}, {800, 520});
    Engine::RectTransform& disc = Kit::PlaceFromTop(offAir.Object(), "IMG_OffAir", {0, 0}, {300, 300});
    Kit::AddImage(disc, "UI/Circle", Kit::Palette::Panel, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "IMG_Icon", {180, 180}), "Icons/Play", Kit::Palette::Soft,
                  Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(offAir.Object(), "TMP_OffAir", {0, 330}, {800, 90}), "OFF AIR", 72,
                  Color::White());
    Kit::AddLabel(Kit::PlaceFromTop(offAir.Object(), "TMP_Later", {0, 420}, {800, 100}),
                  "The host is between shows: the balls roll on", 40, Kit::Palette::Soft,
                  Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    view._offLive = &offAir.Object();
    Engine::RectTransform& ball = Kit::PlaceFromTop(screen, "IMG_Ball", {0, 1300}, {200, 200});
    Kit::AddImage(ball, Engine::DrawnSprites::Ball(33), Color::White(), Engine::ImageType::Simple);
    // The view is given the child, not root: switching the child off hides the picture while root,
    // which carries the view, stays active.
    view._loadingScreen = &screen;
    // Must stay after the last assignment above; a field set later would still be empty when the
    // creation steps run.
    root.SetActive(true);
    return view;
}

}  // namespace Tovak::Application::Views
