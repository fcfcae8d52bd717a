/*
 * Builds the banner strip's scene objects in code and wires them to their views and to the picker
 * that runs them. Build lays out the scrolling band, puts the default banner inside the scrolled
 * content, adds a hidden item template beside that content, then makes the page dots and finally
 * the picker that refers to them all. BuildItem makes both the default banner and the template, so
 * the two differ only in the caption. Nothing here fetches banners: the picker fills the items
 * later through SetData and SetImage.
 */
#include "lobby/views/banners/BannerStripTemplate.h"

#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "framework/ui/PaginatorView.h"
#include "framework/ui/PickerScrollList.h"
#include "framework/ui/ViewKit.h"
#include "lobby/views/banners/LobbyBannerItemView.h"
#include "lobby/views/banners/LobbyBannerPicker.h"
#include "lobby/views/banners/PageDotLook.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Application::Views::BannerStripTemplate {
namespace {

namespace Kit = Framework::ViewKit;

// Builds the texts and the button look that lie over the default art. Only the group is handed to
// the view, which switches the whole caption on or off according to whether it has a banner.
void Caption(LobbyBannerItemView& view, Engine::SceneObject& item) {
    Engine::RectTransform& caption = LobbyKit::Stretch(item, "GRP_DefaultCaption");
    Engine::RectTransform& title = Kit::PlaceFromTop(caption.Object(), "TMP_Title", {-95, 70}, {540, 100});
    Kit::AddLabel(title, "SPECIAL OFFER", 52, Engine::Color::White(), Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left);
    Engine::RectTransform& line = Kit::PlaceFromTop(caption.Object(), "TMP_Line", {-105, 180}, {520, 110});
    Engine::Label& text = Kit::AddLabel(line, "A bundle of coins and bingo credits, ready when you are.", 36,
                                        Kit::Palette::Cell, Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    text.SetWordWrapping(true);
    Engine::RectTransform& get = Kit::PlaceFromTop(caption.Object(), "IMG_Get", {280, 130}, {190, 100});
    // Only a drawing: with raycasts off, a tap on it falls through to the banner's own button
    // instead of stopping here.
    Kit::AddImage(get, "UI/Button", Kit::Palette::Gold).SetRaycastTarget(false);
    Engine::RectTransform& getText = Kit::Inset(get.Object(), "TMP_Get", 10);
    Kit::AddLabel(getText, "GET IT", 40, Kit::Palette::Ink);
    view._defaultCaption = &caption.Object();
}

}  // namespace

// Children are added from back to front: art, spinner, optional caption, timer. The item must
// already have a rect transform, and a fresh view reports index -1 until SetData is called on it.
LobbyBannerItemView& BuildItem(Engine::SceneObject& item, bool withDefaultCaption) {
    auto& rect = item.TransformAs<Engine::RectTransform>();
    rect.SetSizeDelta({BannerWidth, BannerHeight});
    auto& view = item.AddComponent<LobbyBannerItemView>();

    Engine::RectTransform& art = LobbyKit::Stretch(item, "IMG_Banner");
    Engine::Image& image = art.Object().AddComponent<Engine::Image>();
    view._bannerImage = &image;
    auto& button = item.AddComponent<Engine::Button>();
    // The button sits on the item while the art, a child, is its target graphic. The transition is
    // None, so pressing or disabling the button does not tint the art.
    button.SetTargetGraphic(&image);
    button.SetTransition(Engine::SelectableTransition::None);
    view._storeButton = &button;

    Engine::RectTransform& loader = Kit::Centred(item, "IMG_Loader", {120, 120});
    Kit::AddImage(loader, "Icons/Refresh", Kit::Palette::Soft, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._loader = &loader.Object();

    if (withDefaultCaption) {
        Caption(view, item);
    }

    Engine::RectTransform& timer = Kit::PlaceFromTop(item, "GRP_Timer", {255, 272}, {240, 68});
    Kit::AddImage(timer, "UI/Button", LobbyKit::Night).SetRaycastTarget(false);
    Engine::RectTransform& timerText = Kit::Inset(timer.Object(), "TMP_Timer", 12);
    view._timerText = &Kit::AddLabel(timerText, "", 40, Kit::Palette::Gold);
    view._timerGroup = &timer.Object();
    // Hidden until SetData finds an end time that it can read.
    timer.Object().SetActive(false);
    return view;
}

// The returned pointers refer to objects that belong to the scene under `parent`; the caller does
// not own them.
Parts Build(Engine::SceneObject& parent, float top) {
    Parts parts;
    Framework::PickerScrollList& scroll =
        LobbyKit::PickerBand(parent, "GRP_Banners", top, BannerHeight, StripWidth);
    Engine::RectTransform& content = *scroll._content;
    Engine::SceneObject& band = scroll.Object();
    auto& bandRect = band.TransformAs<Engine::RectTransform>();
    bandRect.SetSizeDelta({StripWidth, BannerHeight});
    // The middle of the strip goes to half its width minus 540, which puts its left edge at -540
    // whatever StripWidth is. The dots below use the same x and so stay centred under the banners.
    bandRect.SetAnchoredPosition({StripWidth / 2 - 540, -top});
    // The banners scroll in from the screen's edges; the strip shows them only inside itself, clear of the
    // icons at its right.
    band.AddComponent<Engine::RectMask2D>();

    auto& main = content.Object().CreateChild<Engine::RectTransform>("Banner_Default");
    LobbyBannerItemView& defaultBanner = BuildItem(main.Object(), true);
    // Until the first banners arrive the strip shows the default banner, its art in place.
    defaultBanner._bannerImage->SetSprite(LobbyKit::DefaultBannerSprite());
    // The spinner is switched off by hand, because SetImage, which normally does it, has not been
    // called for this banner.
    defaultBanner._loader->SetActive(false);
    // The template hangs under the band and not under the scrolled content, so it is not one of
    // the banners in the strip. It is built without a caption, which leaves that reference unset
    // in its copies.
    auto& item = band.CreateChild<Engine::RectTransform>("Banner_Template");
    BuildItem(item.Object(), false);
    item.Object().SetActive(false);

    Engine::RectTransform& dots =
        Kit::PlaceFromTop(parent, "GRP_Pages", {StripWidth / 2 - 540, top + BannerHeight + 22}, {400, 32});
    auto& row = dots.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(18);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout only places the dots and leaves them at their own 28 x 28. Nine dots with gaps of
    // 18 take 9 * 28 + 8 * 18 = 396 of the 400 units of the row; a tenth would not fit.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    Engine::RectTransform& dot = dots.Object().CreateChild<Engine::RectTransform>("Dot");
    dot.SetSizeDelta({28, 28});
    Kit::AddImage(dot, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple).SetRaycastTarget(false);
    auto& page = dot.Object().AddComponent<Framework::PageItemView>();
    dot.Object().AddComponent<PageDotLook>();
    // The paginator makes its dots when it is created, one per banner the strip can hold: its fields are set
    // first. The picker shows as many as it has banners.
    dots.Object().SetActive(false);
    auto& paginator = dots.Object().AddComponent<Framework::PaginatorView>();
    paginator._pagePlaceholder = &page;
    paginator._pagesCount = LobbyBannerPicker::MaxBanners;
    dots.Object().SetActive(true);

    auto& picker = band.AddComponent<LobbyBannerPicker>();
    picker._pickerScroll = &scroll;
    // The picker takes this as its first item and reuses it for the first real banner. The sprite
    // set below lets it bring the default art back when no banners are left.
    picker._defaultBanner = &defaultBanner;
    picker._paginator = &paginator;
    picker._defaultBannerImage = LobbyKit::DefaultBannerSprite();

    parts.picker = &picker;
    parts.scroll = &scroll;
    parts.content = &content;
    parts.itemTemplate = &item;
    return parts;
}

}  // namespace Tovak::Application::Views::BannerStripTemplate
