/*
 * Builds the offer icon templates and the two lobby columns that hold them. BuildIcon makes one
 * layout for either kind of offer, varied by view class, rim colour, picture and ribbon text, and
 * wires the parts into the view's references. BuildColumn prepares a container on a root, and the
 * lobby builders then give it the template its icons are made from.
 */
#include "liveops/views/offers/OfferIconTemplates.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "liveops/views/offers/OfferIconViews.h"
#include "liveops/views/offers/OffersViews.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::OfferIconTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr float Frame = 180;
// As the lobby's event icons.
constexpr float LobbyScale = 0.8f;

using EventWidgetTemplates::ShownController;

template <class View>
std::shared_ptr<Engine::SceneTemplate> BuildIcon(const char* name, Color rimColor, const char* picture,
                                                 const char* ribbon) {
    auto made = Engine::SceneTemplate::Create<RectTransform>(name);
    Engine::SceneObject& root = made->Root();
    // Down to the foot of the timer's pill, which hangs under the frame.
    root.TransformAs<RectTransform>().SetSizeDelta({Frame, Frame + 22});
    auto& view = root.AddComponent<View>();
    auto& contentRect = root.CreateChild<RectTransform>("GRP_Content");
    // Anchors at opposite corners with no size difference make the content follow the root's size,
    // 180 by 202.
    contentRect.SetAnchors({0, 0}, {1, 1});
    contentRect.SetSizeDelta({0, 0});
    Engine::SceneObject& content = contentRect.Object();

    RectTransform& rim = Kit::PlaceFromTop(content, "BTN_Open", {0, 0}, {Frame, Frame});
    Engine::Image& rimImage = Kit::AddImage(rim, "UI/Panel", rimColor);
    // The face is 168 wide, which leaves 6 of the rim showing on each side. It takes no raycasts,
    // and neither do the picture and the ribbon's band, so that they don't keep taps from the rim
    // image, the button's graphic.
    RectTransform& face = Kit::Centred(rim.Object(), "IMG_Face", {Frame - 12, Frame - 12});
    Kit::AddImage(face, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    RectTransform& icon = Kit::PlaceFromTop(rim.Object(), "IMG_Icon", {0, 16}, {110, 110});
    Engine::Image& iconImage = Kit::AddImage(icon, picture, Kit::Palette::Gold, Engine::ImageType::Simple);
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    view._icon = &iconImage;
    // The band begins at 112 and the picture ends at 16 + 110 = 126, so the two overlap by 14; the
    // band is created after the picture to lie over it.
    RectTransform& band = Kit::PlaceFromTop(rim.Object(), "IMG_Ribbon", {0, 112}, {Frame - 24, 34});
    Kit::AddImage(band, "UI/Panel", rimColor).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(band.Object(), "TMP_Ribbon", 6), ribbon, 24, Color::White());
    auto& button = rim.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&rimImage);
    view._button = &button;

    // The pill's top is at 180 - 24 = 156 and its foot at 156 + 46 = 202, which is the root's
    // height of Frame + 22. Moving one means changing the other.
    RectTransform& timerHolder = Kit::PlaceFromTop(content, "GRP_Timer", {0, Frame - 24}, {172, 46});
    RectTransform& pill = Kit::Centred(timerHolder.Object(), "IMG_Pill", {172, 46});
    // Opaque, so that nothing behind the icon shows through its text.
    Kit::AddImage(pill, "UI/Panel", Color(0.08f, 0.03f, 0.18f, 1)).SetRaycastTarget(false);
    Engine::Label& timerText =
        // Room for a far end's "27740d 23h" (an offer the server lets run for decades).
        Kit::AddLabel(Kit::Inset(pill.Object(), "TMP_Timer", 4), "", 24, Color::White());
    timerText.SetWordWrapping(false);
    auto& timer = timerHolder.Object().AddComponent<EventIconTimerView>();
    timer._timerText = &timerText;
    view._timerView = &timer;
    // The controller is given the name of a child of the object that carries the animator, here
    // and for the root below, so renaming IMG_Pill or GRP_Content means changing it here too.
    view._timerAnimator =
        &timerHolder.Object().AddComponent<Engine::Animator>(ShownController("OfferTimer", "IMG_Pill"));
    view._animator = &root.AddComponent<Engine::Animator>(ShownController("OfferIcon", "GRP_Content"));
    return made;
}

// Sets up what the columns share; the icon template is left to the caller, because the kind of
// icon differs. At this scale an icon of 180 by 202 measures 144 by 161.6.
template <class Container>
Container& BuildColumn(Engine::SceneObject& root) {
    EventWidgetTemplates::StackFromTop(root, 20);
    auto& container = root.AddComponent<Container>();
    container._iconScale = {LobbyScale, LobbyScale, 1};
    return container;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildCrmOfferIcon() {
    return BuildIcon<CrmOfferIconView>("CrmOfferIcon", Kit::Palette::Pink, "Icons/Coin", "OFFER");
}

std::shared_ptr<Engine::SceneTemplate> BuildChainOfferIcon() {
    return BuildIcon<ChainOfferIconView>("ChainOfferIcon", Kit::Palette::Teal, "Icons/Ticket", "CHAIN");
}

std::shared_ptr<Engine::SceneTemplate> BuildLobbyCrmOffers() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("CrmOffers");
    // The template's root carries a CrmOfferIconView, the type this column's CreateIcon asks for
    // when it instantiates it. A column without a template makes no icons.
    BuildColumn<CrmOffersView>(made->Root())._iconTemplate = BuildCrmOfferIcon();
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildLobbyChainOffers() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("ChainOffers");
    BuildColumn<ChainOffersView>(made->Root())._iconTemplate = BuildChainOfferIcon();
    return made;
}

}  // namespace Tovak::Application::Views::OfferIconTemplates
