/*
 * Builds the bottom bar's object tree in code and returns the LobbyBottomView that holds its four
 * buttons. BarButton makes a button's tap area, disc, glyph and caption; Build places the bar,
 * lays the buttons out in a row and adds the views that load extra parts over two of them. The
 * order of the BarButton calls is the order in the row. Taps are not connected here: the view does
 * that from its button references when it starts.
 */
#include "lobby/views/bottom/BottomBarTemplate.h"

#include <string>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "framework/assets/AddressableViews.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/RectOffset.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::BottomBarTemplate {
namespace {

namespace Kit = Framework::ViewKit;

Engine::Button& BarButton(Engine::SceneObject& bar, std::string name, const char* glyph, Engine::Color disc,
                          std::string caption) {
    auto& rect = bar.CreateChild<Engine::RectTransform>(std::move(name));
    Engine::Image& hit = rect.Object().AddComponent<Engine::Image>();
    // Invisible, but still the graphic that takes the taps, so the button answers over its whole
    // cell and not just on the disc.
    hit.SetColor(Engine::Color::Clear());
    // The disc spans 18 to 128 from the top (18 + 110) and the caption 140 to 190, which leaves 30
    // of the bar's 220 below.
    Engine::RectTransform& circle = Kit::PlaceFromTop(rect.Object(), "IMG_Icon", {0, 18}, {110, 110});
    Kit::AddImage(circle, "UI/Circle", disc, Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::RectTransform& icon = Kit::Centred(circle.Object(), "Glyph", {70, 70});
    Kit::AddImage(icon, glyph, Engine::Color::White(), Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::RectTransform& label = Kit::PlaceFromTop(rect.Object(), "TMP_Caption", {0, 140}, {250, 50});
    Kit::AddLabel(label, std::move(caption), 32, Kit::Palette::Cell);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&hit);
    return button;
}

}  // namespace

LobbyBottomView& Build(Engine::SceneObject& parent) {
    auto& bar = parent.CreateChild<Engine::RectTransform>("GRP_Bottom");
    // Anchored along the parent's bottom edge, so a size delta of 0 makes the bar as wide as the
    // parent, while the pivot at the bottom makes it grow upward.
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, 0});
    bar.SetSizeDelta({0, Height});
    Kit::AddImage(bar, "UI/Panel", LobbyKit::Bar);
    auto& row = bar.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetPadding(Engine::RectOffset{20, 20, 0, 0});
    // The row sizes the buttons and shares out the spare width. On a bar 1080 wide the padding
    // leaves 1040, so four buttons get 260 each, just over the caption's 250; with one hidden,
    // three get about 347.
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);

    // The references are filled in below and must be set before the view starts, since a button
    // still unset then gets no tap handler.
    auto& view = bar.Object().AddComponent<LobbyBottomView>();
    view._collectionButton =
        &BarButton(bar.Object(), "BTN_Collections", "Icons/Star", Kit::Palette::Teal, "COLLECTIONS");
    // The collections' own parts (the eggs' badge and timer) load over it; the button keeps its tap.
    Kit::Inset(view._collectionButton->Object(), "GRP_CollectionsIcon", 0)
        .Object()
        .AddComponent<Framework::AddressableObjectView>()
        ._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(CollectionsViewAddresses::BottomBarIcon);
    view._storeButton = &BarButton(bar.Object(), "BTN_Store", "Icons/Coin", Kit::Palette::Green, "STORE");
    view._scheduleButton =
        &BarButton(bar.Object(), "BTN_Schedule", "Icons/Menu", Kit::Palette::Blue, "SCHEDULE");
    view._momentsButton =
        &BarButton(bar.Object(), "BTN_Moments", "Icons/Heart", Kit::Palette::Pink, "MOMENTS");
    // The moments' own parts (the info line, countdown and new badge) load over it; the button keeps its tap.
    Kit::Inset(view._momentsButton->Object(), "GRP_MomentsLobbyButton", 0)
        .Object()
        .AddComponent<Framework::AddressableObjectView>()
        ._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(CollectionsViewAddresses::MomentsLobbyButton);
    return view;
}

}  // namespace Tovak::Application::Views::BottomBarTemplate
