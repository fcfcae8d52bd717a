/*
 * Builds the gift feature's scene objects in code: picker icons, gift animations, the sender's
 * badge, the markers over the room, two round buttons and the picker with its pop-up. One table of
 * drawn gifts drives the icons, the animations and the collection given to each picker. The
 * collection holds addresses, not templates, so AddTemplates has to register the builders under
 * those same addresses before a picker's gifts can be loaded. The builders share a pattern: they
 * create child rects, add a view component and point its fields at the children, leaving tap
 * handling and live text to the views. BuildGiftPopup ties the parts together and takes the
 * markers and the open button from its caller.
 */
#include "room/views/gifts/GiftTemplates.h"

#include <memory>
#include <string>

#include "framework/assets/GiftCollection.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/PaginatorView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "framework/views/BackKeyCloser.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/views/InfoBubbleTemplate.h"
#include "room/contracts/views/InfoBubbleView.h"
#include "room/contracts/views/LockedContentView.h"
#include "room/views/gifts/GiftAnimationBadgeView.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/GiftCharityInfoView.h"
#include "room/views/gifts/GiftContainerItemView.h"
#include "room/views/gifts/GiftItemView.h"
#include "room/views/gifts/GiftMarkersView.h"
#include "room/views/gifts/GiftPageView.h"
#include "room/views/gifts/GiftPopupView.h"
#include "room/views/gifts/GiftView.h"
#include "room/views/gifts/ThumbsUpButtonView.h"

namespace Tovak::Application::Views::GiftTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Kit::Stretch;

constexpr Color Red = Color::FromBytes(229, 57, 53);
constexpr Color Orange = Color::FromBytes(251, 140, 0);
constexpr Color Brown = Color::FromBytes(141, 110, 99);
constexpr Color Dim = Color(0, 0, 0, 0.6f);

constexpr float AnimationSeconds = 2.5f;
constexpr float SpecialSeconds = 3.5f;
// Shared by the cell template and the page's grid, so both change together. The offsets inside
// BuildCell are worked out for this size, and four columns of it have to fit the 940 wide page
// area.
constexpr Engine::Vector2 CellSize = {220, 270};

std::shared_ptr<Engine::Sprite> GlyphSprite(const DrawnGift& gift, int size) {
    Engine::SpriteStyle style{.name = "", .shape = Engine::SpriteShape::Icon, .width = size, .height = size};
    style.glyph = gift.glyph;
    style.disc = gift.disc;
    return Engine::DrawnSprites::Draw(style);
}

// Returns the button and, when the caller passes a place for it, also hands out the caption's
// label. That suits buttons whose text changes later, such as SEND; buttons with fixed text leave
// the last argument out.
Engine::Button& AddButton(Engine::RectTransform& rect, const char* sprite, Color color,
                          const std::string& caption, float size, Engine::Label** label = nullptr) {
    const Kit::CaptionedButton button =
        Kit::AddCaptionedButton(rect, color, {.text = caption, .size = size, .inset = 12}, sprite);
    if (label != nullptr) {
        *label = &button.caption;
    }
    return button.button;
}

// A round button with no caption: its icon goes over the face.
Engine::Button& AddIconFace(Engine::RectTransform& rect, Color color) {
    Engine::Image& face = Kit::AddImage(rect, "UI/Circle", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

// Pops the gift in, bobs it and lets it fade away before it goes back to the pool.
std::shared_ptr<Engine::AnimationClip> PopClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(seconds);
    // The entry keys sit at fixed times and the exit keys count back from the end, so a longer
    // clip just rests longer at full size. With 2.5 seconds the gift overshoots to 1.25 at 0.25,
    // settles at 1 by 0.45, holds until 2.15 and shrinks to 0.3 by 2.5; with 3.5 it holds until
    // 3.15. One curve serves both x and y, which keeps the gift's proportions.
    const Engine::AnimationCurve scale(
        {{0, 0.2f}, {0.25f, 1.25f}, {0.45f, 1}, {seconds - 0.35f, 1}, {seconds, 0.3f}});
    // The curves find their target by the child's name under the object that plays the clip.
    // BuildAnimation has to keep a direct child called IMG_Gift, or the curves have nothing to
    // move.
    clip->SetCurve("IMG_Gift", "localScale.x", scale);
    clip->SetCurve("IMG_Gift", "localScale.y", scale);
    clip->SetCurve("IMG_Gift", "localEulerAngles.z",
                   Engine::AnimationCurve({{0, -12}, {0.6f, 8}, {1.2f, -6}, {1.8f, 4}, {seconds, 0}}));
    return clip;
}

// Looks a gift up by id with a plain scan of the table. An id that is not in the table yields the
// first entry, the thumbs-up, so the result can be used without a check. The reference stays valid
// because the table is a static that is never changed.
const DrawnGift& Drawn(Api::ItemId id) {
    for (const DrawnGift& gift : DrawnGifts()) {
        if (gift.id == id) {
            return gift;
        }
    }
    return DrawnGifts().front();
}

}  // namespace

// The table is built once, on the first call, and the same vector is returned from then on, so
// references into it last. Its order matters in two places: BuildGiftCollection numbers its
// entries by it, and Drawn falls back to the first row. A row that leaves out the last value is an
// ordinary gift; here only PartyGift is marked special. The glyphs are views of string literals,
// so they need no owner.
const std::vector<DrawnGift>& DrawnGifts() {
    static const std::vector<DrawnGift> gifts = {
        {Api::ThumbUpGift, "\u261D", Kit::Palette::Blue},
        {Api::SmileyGift, "\u263A", Orange},
        {Api::HeartGift, "\u2665", Kit::Palette::Pink},
        {Api::CoffeeCupGift, "\u2615", Brown},
        {Api::BalloonGift, "\u273F", Kit::Palette::Purple},
        {Api::FireworkGift, "\u2600", Red},
        {Api::GoldenUnicornGift, "\u265E", Kit::Palette::Gold},
        {Api::CoinDropGift, "$", Kit::Palette::Green},
        {Api::DiamondGift, "\u2666", Kit::Palette::Blue},
        {Api::ChampagneGift, "\u265B", Kit::Palette::Teal},
        {Api::PartyGift, "\u266B", Kit::Palette::Purple, true},
        {Api::JackpotGift, "\u2605", Kit::Palette::Gold},
        {Api::AstronautGift, "\u2708", Kit::Palette::Teal},
        {Api::CatGift, "\u2663", Orange},
        {Api::RabbitGift, "\u2618", Kit::Palette::Green},
        {Api::SmallCharityGift, "\u2764", Red},
        {Api::CollectionAutumnGoldGift, "\u263C", Kit::Palette::Gold},
    };
    return gifts;
}

// The one place where an icon's address is formed. BuildGiftCollection writes it into the
// collection and AddTemplates registers the builder under it, so a change here keeps both in step,
// while an address typed by hand elsewhere could miss.
std::string IconAddress(Api::ItemId gift) {
    return "Gifts/Icons/" + Api::ItemIdExtensions::Name(gift);
}

std::string AnimationAddress(Api::ItemId gift) {
    return "Gifts/Animations/" + Api::ItemIdExtensions::Name(gift);
}

// Makes a new collection on each call, in table order. The running number leads the entry's name,
// so the first gift's name starts with \"0-\" and the eleventh's with \"10-\"; it is not padded,
// so sorting by name as text would not give the table's order. Gifts outside the table, such as
// the downloadable crown, get no entry.
std::shared_ptr<Framework::GiftCollection> BuildGiftCollection() {
    auto collection = std::make_shared<Framework::GiftCollection>();
    int index = 0;
    for (const DrawnGift& gift : DrawnGifts()) {
        Framework::GiftCollection::EntryItem entry;
        entry.name = std::to_string(index++) + "-" + Api::ItemIdExtensions::Name(gift.id);
        entry.itemId = gift.id;
        entry.assetAddress = IconAddress(gift.id);
        entry.animationAddress = AnimationAddress(gift.id);
        collection->_entryItems.push_back(std::move(entry));
    }
    return collection;
}

std::shared_ptr<Engine::SceneTemplate> BuildIcon(const DrawnGift& gift) {
    auto icon = Engine::SceneTemplate::Create<Engine::RectTransform>("GiftIcon_" +
                                                                     Api::ItemIdExtensions::Name(gift.id));
    Engine::SceneObject& root = icon->Root();
    auto& rect = root.TransformAs<Engine::RectTransform>();
    // Anchors on the parent's corners and a zero size delta make the icon take the size of
    // whatever holds it. In a picker cell that is the 160 by 160 GRP_Gift box, the same size as
    // the sprite drawn below.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& view = root.AddComponent<GiftItemView>();
    view._itemId = static_cast<int>(gift.id);
    view._graphic = &Kit::AddImage(rect, GlyphSprite(gift, 160), Color::White(), Engine::ImageType::Simple);
    return icon;
}

// Builds one of two forms from the same glow and gift image. A special gift gets GiftAnimationView
// with sounds and returns early, with no name or level of its own; the sender's details have their
// own template in BuildBadge. An ordinary gift gets SimpleGiftAnimationView plus a name pill and a
// level disc, which the view fills in.
std::shared_ptr<Engine::SceneTemplate> BuildAnimation(const DrawnGift& gift) {
    auto animation = Engine::SceneTemplate::Create<Engine::RectTransform>(
        "GiftAnimation_" + Api::ItemIdExtensions::Name(gift.id));
    Engine::SceneObject& root = animation->Root();
    auto& rect = root.TransformAs<Engine::RectTransform>();
    // The rect is 120 taller than the image so that the name and level have room below it. For an
    // ordinary gift it is 220 by 340: the image is 176 square and ends 198 below the top, the
    // level disc spans 200 to 270 and the name pill 256 to 320.
    const float size = gift.special ? 380 : 220;
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({size, size + 120});
    // A special gift plays where its template puts it: over the middle of the host's video.
    rect.SetAnchoredPosition(gift.special ? Engine::Vector2{220, 560} : Engine::Vector2{0, 0});

    Engine::RectTransform& glow =
        Kit::Place(root, "IMG_Glow", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 10}, {size, size});
    // A gift plays over the room without taking its taps.
    Kit::AddImage(glow, "UI/Circle", Color(gift.disc.r, gift.disc.g, gift.disc.b, 0.25f),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Engine::RectTransform& image = Kit::Place(root, "IMG_Gift", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                              {0, -size / 2}, {size * 0.8f, size * 0.8f});
    // The sprite is drawn larger than its rect because the clip scales it up to 1.25. An ordinary
    // gift shows at 176 and peaks at 220, within its 256 pixels; a special one shows at 304 and
    // peaks at 380, within 384.
    Kit::AddImage(image, GlyphSprite(gift, gift.special ? 384 : 256), Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);

    auto& player = root.AddComponent<Engine::Animation>();
    player.SetClip(PopClip("GiftPop", gift.special ? SpecialSeconds : AnimationSeconds));
    player.SetPlayAutomatically(true);

    if (gift.special) {
        auto& view = root.AddComponent<GiftAnimationView>();
        view._itemId = static_cast<int>(gift.id);
        view._duration = SpecialSeconds;
        view._sounds = {{Framework::AudioItem::FirecrakersGift, 0},
                        {Framework::AudioItem::BalloonsGift, 0.6f}};
        return animation;
    }
    auto& view = root.AddComponent<SimpleGiftAnimationView>();
    view._itemId = static_cast<int>(gift.id);
    view._duration = AnimationSeconds;
    Engine::RectTransform& name =
        Kit::Place(root, "GRP_Name", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {300, 64});
    Kit::AddImage(name, "UI/Pill", Dim);
    view._nameText = &Kit::AddLabel(Kit::Inset(name.Object(), "TMP_Name", 18), "", 34, Color::White());
    // The text width inside the pill: 300 less an inset of 18 on both sides. It has to follow if
    // the pill's width or the inset changes, since the view is given this number apart from the
    // rect.
    view._nameWidth = 264;
    Engine::LayoutIntent::Declare(view._nameText->Object(), Engine::LayoutIntent::Shortens,
                                  "a long player name is cut to its box with an ellipsis");
    // The view gets the whole group and not just the label, so the pill and the name can be shown
    // or hidden together. The level disc below is handed over in the same way.
    view._nameState = &name.Object();
    Engine::RectTransform& level =
        Kit::Place(root, "GRP_Level", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {100, 70}, {70, 70});
    Kit::AddImage(level, "UI/Circle", Kit::Palette::Gold, Engine::ImageType::Simple);
    view._playerLevel = &Kit::AddLabel(Kit::Inset(level.Object(), "TMP_Level", 4), "", 30, Kit::Palette::Ink);
    view._levelState = &level.Object();
    return animation;
}

std::shared_ptr<Engine::SceneTemplate> BuildBadge() {
    auto badge = Engine::SceneTemplate::Create<Engine::RectTransform>("GiftAnimationBadge");
    Engine::SceneObject& root = badge->Root();
    auto& rect = root.TransformAs<Engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Under the special gift's place, at the lower edge of the host's video.
    rect.SetAnchoredPosition({290, 360});
    rect.SetSizeDelta({480, 130});
    Kit::AddImage(rect, "UI/Panel", Dim);
    auto& view = root.AddComponent<GiftAnimationBadgeView>();
    Engine::RectTransform& face =
        Kit::Place(root, "IMG_Face", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {102, 102});
    view._faceImage = &Kit::AddImage(face, "UI/Circle", Color::White(), Engine::ImageType::Simple);
    // The face and the loading ring share one place, 14 from the left and 102 across. The template
    // starts with the ring showing and the image disabled, so no blank white disc appears before
    // there is a picture. The gold frame around them is 118 across and starts at 6, which leaves a
    // margin of 8 on both sides.
    view._faceImage->SetEnabled(false);
    Engine::RectTransform& loading =
        Kit::Place(root, "GRP_Loading", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {102, 102});
    Kit::AddImage(loading, "UI/Ring", Kit::Palette::Soft, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::Inset(loading.Object(), "TMP_Loading", 0), "\u2026", 50, Kit::Palette::Soft);
    view._loading = &loading.Object();
    Engine::RectTransform& frame =
        Kit::Place(root, "IMG_Frame", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {118, 118});
    view._frameImage = &Kit::AddImage(frame, "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& name = Kit::Place(root, "TMP_Name", {0, 1}, {0, 1}, {0, 1}, {140, -14}, {300, 60});
    view._nameText =
        &Kit::AddLabel(name, "", 38, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // The name has no pill or inset here, so this equals the full width of its rect, unlike the
    // ordinary gift's 264.
    view._nameWidth = 300;
    Engine::LayoutIntent::Declare(view._nameText->Object(), Engine::LayoutIntent::Shortens,
                                  "a long player name is cut to its box with an ellipsis");
    Engine::RectTransform& level =
        Kit::Place(root, "TMP_Level", {0, 0}, {0, 0}, {0, 0}, {140, 14}, {300, 52});
    Kit::AddLabel(level, "LEVEL", 32, Kit::Palette::Soft, Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left);
    // The word and the number are separate labels, so the view can write the number alone. The
    // number's box starts 114 to the right of the word's, which is the space the word has at its
    // size of 32.
    Engine::RectTransform& levelValue =
        Kit::Place(root, "TMP_LevelValue", {0, 0}, {0, 0}, {0, 0}, {254, 14}, {160, 52});
    view._playerLevel = &Kit::AddLabel(levelValue, "", 36, Kit::Palette::Gold, Engine::FontStyle::Bold,
                                       Engine::TextAlignment::Left);
    Engine::RectTransform& star =
        Kit::Place(root, "IMG_Star", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {70, 70});
    Kit::AddImage(star, "Icons/Star", Kit::Palette::Gold, Engine::ImageType::Simple);
    return badge;
}

void AddTemplates(Engine::AssetCatalog& catalog) {
    for (const DrawnGift& gift : DrawnGifts()) {
        // What goes into the catalog is a function that builds the template, not a finished
        // template. The lambda takes its own copy of the gift, so it does not depend on the loop
        // variable when it is called later.
        catalog.Add<Engine::SceneTemplate>(IconAddress(gift.id), [gift] { return BuildIcon(gift); });
        catalog.Add<Engine::SceneTemplate>(AnimationAddress(gift.id),
                                           [gift] { return BuildAnimation(gift); });
    }
    // The crown is registered by hand because it is not a row of the table, so it has an address
    // but no place in the collection or icon in the picker. Being special, it takes the longer
    // clip, the sounds and the place over the host's video.
    catalog.Add<Engine::SceneTemplate>(DownloadableCrownAddress, [] {
        return BuildAnimation(DrawnGift{Api::DownloadableGift, "\u2654", Kit::Palette::Gold, true});
    });
}

GiftMarkersView& BuildMarkers(Engine::SceneObject& parent) {
    Engine::RectTransform& container = Stretch(parent, "GRP_GiftMarkers");
    auto& markers = container.Object().AddComponent<GiftMarkersView>();
    // In the band of the host's video (175 to 605 from the top), right of the chat panel and high enough that
    // a gift's name and level end above the waiting screen's timer (435 from the top); far enough left that
    // the name's pill (300 wide) and the level end before a round's bingos-left counter at the band's right
    // edge (940 from the left).
    const Engine::Vector2 places[] = {{230, 685}, {200, 680}, {245, 690}};
    int index = 0;
    for (const Engine::Vector2 at : places) {
        Engine::RectTransform& marker = Kit::Place(container.Object(), "Marker" + std::to_string(index++),
                                                   {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {10, 10});
        markers._markers.emplace_back(&marker);
    }
    return markers;
}

// Makes the button's look only and attaches no action. The caller can hand the result to
// BuildGiftPopup, which stores it in the pop-up view. The heart sits 14 above the centre to make
// room for the caption at the lower edge.
Engine::Button& BuildOpenButton(Engine::SceneObject& parent) {
    Engine::RectTransform& rect = Stretch(parent, "BTN_OpenGifts");
    Engine::Button& button = AddIconFace(rect, Kit::Palette::Pink);
    Engine::RectTransform& icon =
        Kit::Place(rect.Object(), "IMG_Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {90, 90});
    Kit::AddImage(icon, "Icons/Heart", Color::White(), Engine::ImageType::Simple);
    Engine::RectTransform& caption =
        Kit::Place(rect.Object(), "TMP_Gifts", {0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {0, 40});
    Kit::AddLabel(caption, "GIFTS", 30, Color::White());
    return button;
}

ThumbsUpButtonView& BuildThumbsUpButton(Engine::SceneObject& parent) {
    Engine::RectTransform& rect = Stretch(parent, "BTN_ThumbsUp");
    // The view goes on the parent, while the button is a child that fills it, so the parent object
    // must outlive the button's use and should get this view once.
    auto& view = parent.AddComponent<ThumbsUpButtonView>();
    Engine::Button& button = AddIconFace(rect, Kit::Palette::Blue);
    Engine::RectTransform& icon =
        Kit::Place(rect.Object(), "IMG_Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    // The icon dims while the button rests, under the seconds left.
    button.SetTargetGraphic(&Kit::AddImage(icon, GlyphSprite(Drawn(Api::ThumbUpGift), 160), Color::White(),
                                           Engine::ImageType::Simple));
    Engine::RectTransform& countdown = Kit::Place(rect.Object(), "TMP_Countdown", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {0, 0}, {120, 120});
    view._sendButtonText = &Kit::AddLabel(countdown, "", 84, Color::White());
    view._sendGiftButton = &button;
    return view;
}

namespace {

// Builds a cell in its waiting state: the loader shows, while the gift box, the free mark and the
// lock are switched off. The view receives each part and changes between them. The toggle joins no
// group here; AddPicker gives the group to the picker view instead.
GiftContainerItemView& BuildCell(Engine::SceneObject& parent) {
    auto& rect = parent.CreateChild<Engine::RectTransform>("GiftCell");
    rect.SetSizeDelta(CellSize);
    Engine::Image& back = Kit::AddImage(rect, "UI/Panel", Kit::Palette::Cell);
    auto& cell = rect.Object().AddComponent<GiftContainerItemView>();
    auto& toggle = rect.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&back);
    Engine::RectTransform& selected = Stretch(rect.Object(), "IMG_Selected");
    Engine::Image& frame = Kit::AddImage(selected, "UI/Frame", Kit::Palette::Pink);
    toggle.SetGraphic(&frame);
    // Set after the frame has become the toggle's graphic, so the pink frame starts out hidden.
    // The quiet setter leaves change listeners out of it, as building a template is not a choice
    // by the player.
    toggle.SetIsOnWithoutNotify(false);
    cell._toggleButton = &toggle;

    Engine::RectTransform& loader =
        Kit::Place(rect.Object(), "GRP_Loader", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {150, 150});
    Kit::AddImage(loader, "UI/Ring", Kit::Palette::Soft, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::Inset(loader.Object(), "TMP_Loading", 0), "\u2026", 60, Kit::Palette::Soft);
    cell._loaderState = &loader.Object();
    Engine::RectTransform& gift =
        Kit::Place(rect.Object(), "GRP_Gift", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {160, 160});
    gift.Object().SetActive(false);
    cell._giftState = &gift.Object();

    // The price with its coin in front, and the free mark in its place: each shows or hides as one.
    Engine::RectTransform& price =
        Kit::Place(rect.Object(), "TMP_Price", {0, 0}, {1, 0}, {0.5f, 0}, {28, 16}, {-80, 60});
    cell._coinPriceLabel = &Kit::AddLabel(price, "", 42, Kit::Palette::Ink);
    Engine::RectTransform& coin =
        Kit::Place(price.Object(), "IMG_Coin", {0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-2, 0}, {50, 50});
    Kit::AddImage(coin, "Icons/Coin", Color::White(), Engine::ImageType::Simple);
    Engine::RectTransform& free =
        Kit::Place(rect.Object(), "TMP_Free", {0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-24, 60});
    cell._freeText = &Kit::AddLabel(free, "FREE", 48, Kit::Palette::Green);
    free.Object().SetActive(false);

    // The lock covers the whole cell and has its own button, so a tap on a locked cell goes to
    // LockedContentView and not to the toggle beneath. Its dark overlay is also that button's
    // target graphic. It starts inactive, which leaves the cell free to be chosen.
    Engine::RectTransform& lock = Stretch(rect.Object(), "GRP_Locked");
    auto& locked = lock.Object().AddComponent<LockedContentView>();
    locked._overlayImage = &Kit::AddImage(lock, "UI/Panel", Color(0.12f, 0.06f, 0.25f, 0.82f));
    Engine::RectTransform& lockIcon =
        Kit::Place(lock.Object(), "IMG_Lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {90, 90});
    Kit::AddImage(lockIcon, "Icons/Star", Kit::Palette::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& lockText =
        Kit::Place(lock.Object(), "TMP_Level", {0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-20, 70});
    locked._levelText = &Kit::AddLabel(lockText, "", 46, Kit::Palette::Gold);
    locked._button = &lock.Object().AddComponent<Engine::Button>();
    locked._button->SetTargetGraphic(locked._overlayImage.Get());
    lock.Object().SetActive(false);
    cell._lockedState = &locked;
    return cell;
}

GiftPageView& BuildPage(Engine::SceneObject& parent) {
    Engine::RectTransform& rect = Stretch(parent, "GiftPage");
    auto& page = rect.Object().AddComponent<GiftPageView>();
    auto& grid = rect.Object().AddComponent<Engine::GridLayoutGroup>();
    // Both pickers give the pages an area of 940 by 562. Four columns take 4 x 220 + 3 x 18 = 934
    // of the width, and two rows take 2 x 270 + 22 = 562, the exact height. A larger cell or gap
    // would therefore need a larger area, and the dots below would have to move down.
    grid.SetCellSize(CellSize);
    grid.SetSpacing({18, 22});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);
    grid.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    return page;
}

GiftCharityInfoView& BuildCharityInfo(Engine::SceneObject& parent) {
    Engine::RectTransform& rect =
        Kit::Place(parent, "GRP_CharityInfo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 620});
    Kit::AddImage(rect, "UI/Panel", Color::White());
    auto& info = rect.Object().AddComponent<GiftCharityInfoView>();
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Title", {0, 40}, {760, 80}), "CHARITY GIFTS", 56,
                  Kit::Palette::Purple);
    Engine::RectTransform& text = Kit::PlaceFromTop(rect.Object(), "TMP_Description", {0, 150}, {800, 280});
    Engine::Label& description = Kit::AddLabel(
        text,
        "Every charity gift sends its coins' worth to the host's charity of the month. Read more at "
        "<link=\"https://charity.example/gifts\"><u>charity.example</u></link>.",
        38, Kit::Palette::Ink, Engine::FontStyle::Normal);
    description.SetWordWrapping(true);
    // The description carries link and underline tags, which count as markup only with rich text
    // on; otherwise the player would see the tags themselves. The link view sits on the same
    // object and reads the label through its field.
    description.SetRichText(true);
    auto& links = text.Object().AddComponent<GiftCharityInfoLinkView>();
    links._descriptionText = &description;
    Engine::RectTransform& back =
        Kit::Place(rect.Object(), "BTN_Back", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {360, 110});
    info._backButton = &AddButton(back, "UI/Button", Kit::Palette::Purple, "BACK", 46);
    Engine::RectTransform& close =
        Kit::Place(rect.Object(), "BTN_Close", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {90, 90});
    info._closeButton = &AddButton(close, "UI/Circle", Kit::Palette::Pink, "\u2715", 44);
    // The back key is tied to the same button as the cross, so both ways of closing run the same
    // action. This line reads the field set just above and has to stay after it.
    rect.Object().AddComponent<Framework::BackKeyCloser>()._closeButton = info._closeButton.Get();
    rect.Object().SetActive(false);
    return info;
}

// The page dots under the pages, centred at that distance from the parent's top.
Framework::PaginatorView& AddDots(Engine::SceneObject& parent, float top) {
    Engine::RectTransform& dots = Kit::PlaceFromTop(parent, "GRP_Paginator", {0, top}, {400, 36});
    auto& dotsLayout = dots.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    dotsLayout.SetSpacing(22);
    dotsLayout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout places the dots but leaves their size alone, so each keeps the 30 by 30 of its
    // template. Eight dots take 8 x 30 + 7 x 22 = 394 of the 400 width; a ninth would reach past
    // it.
    dotsLayout.SetChildControlWidth(false);
    dotsLayout.SetChildControlHeight(false);
    auto& dot = dots.Object().CreateChild<Engine::RectTransform>("IMG_Dot");
    dot.SetSizeDelta({30, 30});
    Kit::AddImage(dot, "UI/Circle", Kit::Palette::Soft, Engine::ImageType::Simple);
    auto& dotView = dot.Object().AddComponent<Framework::PageItemView>();
    dot.Object().SetActive(false);
    auto& paginator = dots.Object().AddComponent<Framework::PaginatorView>();
    // The dot is handed over as an inactive placeholder, so the row is empty until the paginator
    // has pages to show.
    paginator._pagePlaceholder = &dotView;
    return paginator;
}

// The picker on the host object: its page and cell templates kept out of sight (the view copies them),
// the pages under `pages`, the level bubble over `bubbleParent`. It plays no gifts until given markers.
GiftView& AddPicker(Engine::SceneObject& host, Engine::SceneObject& pages,
                    Framework::PaginatorView& paginator, Engine::SceneObject& bubbleParent) {
    Engine::RectTransform& templates = Stretch(host, "GRP_Templates");
    GiftPageView& page = BuildPage(templates.Object());
    page.Object().SetActive(false);
    GiftContainerItemView& cell = BuildCell(templates.Object());
    cell.Object().SetActive(false);
    templates.Object().SetActive(false);

    auto& picker = host.AddComponent<GiftView>();
    // Each picker owns a collection of its own. The templates are built before the view so that
    // its fields can point at finished objects. The badge template and the gift container are left
    // unset here; BuildGiftPopup fills them in, and the tutorial's picker goes without.
    picker._giftCollection = BuildGiftCollection();
    picker._pageTemplate = &page;
    picker._cellTemplate = &cell;
    picker._paginator = &paginator;
    // Nothing is chosen until the thumbs-up's icon or the free unicorn takes the choice.
    auto& choice = pages.AddComponent<Engine::ToggleGroup>();
    // Lets the group have no toggle on at all, which matches cells that are built switched off.
    // Without it the group would hold on to a selected cell when the player taps it again.
    choice.SetAllowSwitchOff(true);
    picker._giftToggleGroup = &choice;
    picker._pageContainer = &pages;
    picker._infoBubble = &InfoBubbleTemplate::Build(bubbleParent);
    return picker;
}

}  // namespace

AGiftPickerView& BuildTutorialPicker(Engine::SceneObject& parent) {
    Engine::RectTransform& root = Stretch(parent, "GiftPicker");
    Engine::RectTransform& pages = Kit::PlaceFromTop(root.Object(), "GRP_Pages", {0, 0}, {940, 562});
    // The pages end at 562, so the dots start 26 below them. The pop-up keeps the same gap, with
    // pages from 140 to 702 and dots at 728.
    Framework::PaginatorView& paginator = AddDots(root.Object(), 588);
    GiftView& picker = AddPicker(root.Object(), pages.Object(), paginator, root.Object());
    picker._isTutorial = true;
    return picker;
}

// Builds two siblings under the parent, the unlock step and the pop-up, and returns the pop-up's
// view with its fields filled. The markers and the open button are stored as given, with no test
// for null here.
GiftPopupView& BuildGiftPopup(Engine::SceneObject& parent, GiftMarkersView* markers,
                              Engine::Button* openButton) {
    // The gift buttons' unlock step, over the whole screen while the pop-up is closed.
    Engine::RectTransform& step = Stretch(parent, "GRP_StepGiftButtons");
    Kit::AddImage(step, "UI/Panel", Color(0, 0, 0, 0.45f));
    auto& stepButton = step.Object().AddComponent<Engine::Button>();
    Engine::RectTransform& stepMessage =
        Kit::Place(step.Object(), "GRP_StepMessage", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 520}, {820, 230});
    Kit::AddImage(stepMessage, "UI/Panel", Kit::Palette::Teal);
    Kit::AddLabel(Kit::Inset(stepMessage.Object(), "TMP_Step", 30),
                  "GIFTS ARE OPEN!\nSend the host a gift or a thumbs-up.", 44, Color::White())
        .SetWordWrapping(true);
    // The controller has the bool that GiftPopupView names and a single idle state with no
    // transitions, so the parameter can be set without starting any motion.
    auto stepController = std::make_shared<Engine::AnimatorController>("GiftsUnlock");
    stepController->AddParameter(GiftPopupView::GiftsUnlockParameter,
                                 Engine::AnimatorControllerParameterType::Bool);
    stepController->AddLayer("Base Layer").AddState("Idle");
    auto& stepAnimator = step.Object().AddComponent<Engine::Animator>(stepController);
    step.Object().SetActive(false);

    Engine::RectTransform& root = Stretch(parent, "GiftPopup");
    // Zero width and height is the closed state. The object itself stays active, so its animator
    // and views exist while nothing shows, and the pop-up's animator controller is what can scale
    // it up.
    root.SetLocalScale({0, 0, 1});
    root.Object().AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    auto& popUp = root.Object().AddComponent<GiftPopupView>();
    popUp._stepShowButtonsGraphics = &step.Object();
    popUp._stepShowButtonsAnimator = &stepAnimator;
    popUp._stepShowButtonsButton = &stepButton;
    popUp._openButton = openButton;

    Engine::RectTransform& content = Stretch(root.Object(), "GRP_Content");
    popUp._content = &content.Object();
    // A button over the whole screen behind the panel gives a second way to close, by tapping
    // outside. It is made before the panel, and it is the reason the panel needs a button with no
    // action of its own.
    Engine::RectTransform& backdrop = Stretch(content.Object(), "IMG_Backdrop");
    Kit::AddImage(backdrop, "UI/Panel", Color(0, 0, 0, 0.5f));
    popUp._closeButtonAlternative = &backdrop.Object().AddComponent<Engine::Button>();

    Engine::RectTransform& panel =
        Kit::Place(content.Object(), "GRP_Panel", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {1040, 1060});
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
    panel.Object().AddComponent<Engine::Button>();  // taps on the panel stay on it
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Title", {0, 30}, {700, 90}), "SEND A GIFT", 64,
                  Kit::Palette::Gold);
    Engine::RectTransform& close =
        Kit::Place(panel.Object(), "BTN_Close", {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {100, 100});
    popUp._closeButton = &AddButton(close, "UI/Circle", Kit::Palette::Pink, "\u2715", 48);

    Engine::RectTransform& pages = Kit::PlaceFromTop(panel.Object(), "GRP_Pages", {0, 140}, {940, 562});
    // The arrows are placed by their centres, level with the middle of the pages: 140 + 562 / 2 =
    // 421 below the panel's top. If the pages move or change height, both arrows have to follow.
    Engine::RectTransform& previous =
        Kit::Place(panel.Object(), "BTN_Previous", {0, 1}, {0, 1}, {0.5f, 0.5f}, {22, -421}, {64, 64});
    popUp._previousPageButton = &AddButton(previous, "UI/Circle", Kit::Palette::Purple, "\u2039", 50);
    Engine::RectTransform& next =
        Kit::Place(panel.Object(), "BTN_Next", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-22, -421}, {64, 64});
    popUp._nextPageButton = &AddButton(next, "UI/Circle", Kit::Palette::Purple, "\u203A", 50);

    Framework::PaginatorView& paginator = AddDots(panel.Object(), 728);

    // The two buttons hang from the panel's centre line by opposite edges, BUY COINS by its right
    // and SEND by its left, each 20 away. That leaves 40 between them, with spans of -460 to -20
    // and 20 to 460.
    Engine::RectTransform& buy =
        Kit::Place(panel.Object(), "BTN_BuyCoins", {0.5f, 0}, {0.5f, 0}, {1, 0}, {-20, 60}, {440, 140});
    popUp._buyButton = &AddButton(buy, "UI/Button", Kit::Palette::Green, "BUY COINS", 52);
    Engine::RectTransform& send =
        Kit::Place(panel.Object(), "BTN_Send", {0.5f, 0}, {0.5f, 0}, {0, 0}, {20, 60}, {440, 140});
    Engine::Label* sendCaption = nullptr;
    popUp._sendButton = &AddButton(send, "UI/Button", Kit::Palette::Pink, "SEND", 60, &sendCaption);
    popUp._sendButtonText = sendCaption;

    // The strip fits a narrow gap. Counted from the top of the 1060 tall panel, the dots end at
    // 764, the strip runs from 772 to 844, and the buttons start at 1060 - 60 - 140 = 860. It is
    // shown only when switched on, so its space is kept free for it.
    Engine::RectTransform& unicorn =
        Kit::PlaceFromTop(panel.Object(), "GRP_StepUnicorn", {0, 772}, {760, 72});
    Kit::AddImage(unicorn, "UI/Panel", Kit::Palette::Gold);
    Kit::AddLabel(Kit::Inset(unicorn.Object(), "TMP_Unicorn", 20), "YOUR FIRST GIFT IS FREE!", 40,
                  Kit::Palette::Ink);
    unicorn.Object().SetActive(false);
    popUp._stepShowUnicornGraphics = &unicorn.Object();
    popUp._stepShowUnicornButton = &unicorn.Object().AddComponent<Engine::Button>();

    // The picker view sits on the pop-up's root, while its pages lie in the panel and its level
    // bubble in the content, so the bubble is not tied to the panel's box. The badge and the
    // markers set next are what this picker has beyond the tutorial's one.
    GiftView& picker = AddPicker(root.Object(), pages.Object(), paginator, content.Object());
    picker._badgeTemplate = BuildBadge();
    picker._giftContainer = markers;
    popUp._giftView = &picker;
    // The returned view is not needed, since the content object holds the new panel as its child.
    // It is built inactive, so opening the pop-up shows the picker first.
    BuildCharityInfo(content.Object());
    return popUp;
}

}  // namespace Tovak::Application::Views::GiftTemplates
