/*
 * Builds the inbox's object trees and points each view's references at the parts just made, so the
 * views can fill them in later without a search. BuildInboxPopUp ties the pieces together: it
 * stores three tile templates and the icon table in its InboxView, while the tile builders share
 * the helpers for frame, icon and countdown. Parts that depend on a message start hidden and are
 * shown by the view's setters. BuildInboxHud instead adds to an object that already exists, and
 * Add hands the catalog the pop-up's factory.
 */
#include "social/views/inbox/InboxTemplates.h"

#include <string>

#include "framework/popups/PopUpTextView.h"
#include "framework/ui/RoundPicture.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "social/contracts/popups/SocialPopUpAddresses.h"
#include "social/views/inbox/InboxHudView.h"
#include "social/views/inbox/InboxTile.h"
#include "social/views/inbox/InboxView.h"
#include "social/views/popups/SocialPopUpKit.h"

namespace Tovak::Application::Views::InboxTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

constexpr float IconSize = 150;
constexpr Color TileColor = Color::FromBytes(0x4B, 0x2C, 0x86);
constexpr Color WatchTileColor = Color::FromBytes(0x6A, 0x23, 0x72);
constexpr Color BigTileColor = Color::FromBytes(0x26, 0x3D, 0x7A);
constexpr Engine::Vector2 ButtonSize = {250, 96};

// The built-in icons by the names the inbox gives, each a drawn picture on a disc of its own colour.
struct BuiltInIcon {
    const char* name;
    const char* picture;
};
// The names become keys of the view's _texture2Ds in BuildInboxPopUp, so each must stay unique and
// keep its exact spelling; two names may share one picture.
constexpr BuiltInIcon BuiltInIcons[] = {
    {"Popup_Inbox_Icon_EventReward", "Icons/Star"},     {"Popup_Inbox_Icon_Generic", "Icons/Coin"},
    {"Popup_Inbox_Icon_Leagues", "Icons/Star"},         {"Popup_Inbox_Icon_Anouncement", "Icons/Mail"},
    {"Popup_Inbox_Icon_Maintenance", "Icons/Settings"}, {"Popup_Inbox_Icon_Tshirtpng", "Icons/Heart"},
    {"Popup_Inbox_Icon_Cash", "Icons/Credits"},
};

Engine::Label& Line(SceneObject& parent, const char* name, Engine::Vector2 at, Engine::Vector2 size,
                    float font, Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::TopLeft) {
    // Anchors and pivot are the top-left corner, so at.y counts down from the parent's top. It is
    // negated because y grows upwards: 22 is stored as -22.
    RectTransform& rect = Kit::Place(parent, name, {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
    Engine::Label& label = Kit::AddLabel(rect, "", font, color, Engine::FontStyle::Normal, alignment);
    label.SetWordWrapping(true);
    return label;
}

// The icon disc at the tile's left, the host's round picture over it (hidden) and the "new" mark. The
// host's picture is cut to a disc inside a gold rim whose corners take the tile's colour.
void Icon(AInboxTileView& view, SceneObject& tile, Color tileColor) {
    RectTransform& disc =
        Kit::Place(tile, "IMG_IconDisc", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {IconSize, IconSize});
    Kit::AddImage(disc, "UI/Circle", Palette::Soft, Engine::ImageType::Simple).SetRaycastTarget(false);
    RectTransform& image = Kit::Centred(disc.Object(), "IMG_Icon", {96, 96});
    // Also kept as the default: ResetShared returns to it, and so does a small tile that is
    // disabled while it holds a picture address.
    view._defaultTexture = Engine::DrawnSprites::Find("Icons/Mail");
    // This purple is the tint that ShowIcon remembers on its first call and gives back to white
    // glyphs.
    view._image = &Kit::AddImage(image, view._defaultTexture, Palette::Purple, Engine::ImageType::Simple);
    RectTransform& host = Kit::Centred(disc.Object(), "GRP_HostIcon", {IconSize, IconSize});
    Kit::AddImage(host, "UI/Circle", Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._hostImage = &Kit::AddRoundPicture(host, Palette::Gold, tileColor, 15, "IMG_Host",
                                            Engine::DrawnSprites::Find("Icons/Smile"));
    // SetAsHostMessage swaps the two: it hides the plain icon and shows this group.
    host.Object().SetActive(false);
    view._hostIcon = &host.Object();
    // The pivot is the mark's centre, so at 96 wide it spans x from -14 to 82 and hangs 14 over
    // the tile's left edge.
    RectTransform& mark = Kit::Place(tile, "IMG_New", {0, 1}, {0, 1}, {0.5f, 0.5f}, {34, -26}, {96, 44});
    Kit::AddImage(mark, "UI/Button", Palette::Pink).SetRaycastTarget(false);
    SocialPopUpKit::Text(mark, "NEW", 26, Color::White());
    mark.Object().SetActive(false);
    view._isNew = &mark.Object();
}

// The countdown group under the tile's text, hidden until an expiry is set.
void Countdown(AInboxTileView& view, SceneObject& tile, Engine::Vector2 at, float width) {
    // The large tile's FitToContent later moves this group by its y alone, which relies on the
    // anchor and pivot being at the top, as they are for the text.
    RectTransform& group =
        Kit::Place(tile, "GRP_ExpireAt", {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, {width, 44});
    Kit::AddImage(group, "UI/Panel", Color(0, 0, 0, 0.3f)).SetRaycastTarget(false);
    RectTransform& text = Kit::Inset(group.Object(), "TMP_Timer", 14);
    view._buttonTimer = &SocialPopUpKit::Text(text, "-1", 30, Palette::Gold);
    group.Object().SetActive(false);
    view._buttonExpireAt = &group.Object();
}

std::shared_ptr<Engine::SceneTemplate> TileFrame(const char* name, float height, Color color) {
    auto tile = Engine::SceneTemplate::Create<RectTransform>(name);
    auto& rect = tile->Root().TransformAs<RectTransform>();
    rect.SetSizeDelta({TileWidth, height});
    // A raycast target, so that a drag anywhere on a tile scrolls the list.
    Kit::AddImage(rect, "UI/Panel", color);
    return tile;
}

}  // namespace

// Both variants carry the same InboxTile component and layout; the flag changes the template's
// name, the colours and the button's icon.
std::shared_ptr<Engine::SceneTemplate> BuildInboxTile(bool watch) {
    auto tile =
        TileFrame(watch ? "InboxWatchTile" : "InboxTile", TileHeight, watch ? WatchTileColor : TileColor);
    SceneObject& root = tile->Root();
    auto& view = root.AddComponent<InboxTile>();
    Icon(view, root, watch ? WatchTileColor : TileColor);
    // 24 of margin, the 150 icon and 24 of gap put the text at 198. The width is then 860 - 198 -
    // 250 - 48 = 364, where 48 is the button's right margin of 24 and a gap of 24: the text ends
    // at 562 and the button starts at 586.
    const float textLeft = 24 + IconSize + 24;
    const float textWidth = TileWidth - textLeft - ButtonSize.x - 48;
    view._text = &Line(root, "TMP_Text", {textLeft, 22}, {textWidth, TileHeight - 76}, 30, Color::White());
    Countdown(view, root, {textLeft, TileHeight - 64}, textWidth);

    Engine::Button& button =
        SocialPopUpKit::Button(root, "BTN_Action", "Empty", {0, 0}, ButtonSize,
                               watch ? Palette::Pink : Palette::Green, watch ? "Icons/Play" : nullptr);
    auto& buttonRect = button.Object().TransformAs<RectTransform>();
    // Moves the kit's button to the tile's right edge, centred in height. The anchored position is
    // measured from anchors to pivot, so it is set last; -24 leaves the margin.
    buttonRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    buttonRect.SetPivot({1, 0.5f});
    buttonRect.SetAnchoredPosition({-24, 0});
    view._button = &button;
    // The caption child must keep this name, since the lookup's result is used at once.
    view._buttonText = button.Object().Find("TMP_Caption")->GetComponent<Engine::Label>();
    view._buttonText->SetFontSize(34);
    // SetButton shows it, so a message without an action leaves the tile without a button.
    button.Object().SetActive(false);

    // A child of the button and of the same size, so the lock covers it and is hidden along with
    // it.
    RectTransform& lock = Kit::Centred(button.Object(), "GRP_Lock", ButtonSize);
    Kit::AddImage(lock, "UI/Button", Color(0.2f, 0.2f, 0.25f, 0.9f)).SetRaycastTarget(false);
    // SetLevelLocked finds $LVL in this text and puts the level there: 12 gives "LEVEL 12".
    view._buttonUnlockText =
        &SocialPopUpKit::Text(Kit::Inset(lock.Object(), "TMP_Unlock", 10), "LEVEL $LVL", 32, Palette::Gold);
    lock.Object().SetActive(false);
    view._lockObject = &lock.Object();
    return tile;
}

std::shared_ptr<Engine::SceneTemplate> BuildInboxTileBig() {
    auto tile = TileFrame("InboxTileBig", BigTileHeight, BigTileColor);
    SceneObject& root = tile->Root();
    auto& view = root.AddComponent<InboxTileBig>();
    Icon(view, root, BigTileColor);
    const float textLeft = 24 + IconSize + 24;
    // With no button the text runs to 30 short of the right edge: 860 - 198 - 30 = 632.
    const float textWidth = TileWidth - textLeft - 30;
    view._title = &Line(root, "TMP_Title", {textLeft, 20}, {textWidth, 56}, 40, Palette::Gold);
    // The title must stay on one line: FitToContent starts from the text's fixed top at 82 and
    // does not measure the title.
    view._title->SetWordWrapping(false);
    // This height is only a start; SetText measures the text and then resizes the box and the
    // tile.
    view._text =
        &Line(root, "TMP_Text", {textLeft, 82}, {textWidth, BigTileHeight - 150}, 32, Color::White());
    Countdown(view, root, {textLeft, BigTileHeight - 62}, 320);
    return tile;
}

std::shared_ptr<Engine::SceneTemplate> BuildInboxPopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("InboxPopUp");
    auto& view = popUp->Root().AddComponent<InboxView>();
    SceneObject& panel = SocialPopUpKit::Frame(*popUp, {960, 1500}, "INBOX", view);
    view._tileTemplate = BuildInboxTile(false);
    view._watchTileTemplate = BuildInboxTile(true);
    view._tileWithTitle = BuildInboxTileBig();
    for (const BuiltInIcon& icon : BuiltInIcons) {
        view._texture2Ds[icon.name] = Engine::DrawnSprites::Find(icon.picture);
    }

    // 900 wide, 40 more than a tile, for the padding of 20 at each side. From 150 down the list
    // ends at 1460 in the 1500 panel.
    RectTransform& list = Kit::PlaceFromTop(panel, "GRP_List", {0, 150}, {TileWidth + 40, 1310});
    list.Object().AddComponent<Engine::RectMask2D>();
    // Stretched to the list's width with its pivot on the top edge, so added tiles extend the
    // content downwards.
    RectTransform& content = Kit::Place(list.Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& stack = content.Object().AddComponent<Engine::VerticalLayoutGroup>();
    stack.SetSpacing(20);
    stack.SetPadding(Engine::RectOffset{20, 20, 10, 10});
    stack.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The group only places the tiles and leaves their size alone, so the height that FitToContent
    // gives a large tile holds.
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    // The content's height follows its tiles, which gives the scroll its range: two small tiles
    // make 10 + 230 + 20 + 230 + 10 = 500.
    content.Object().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = list.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    view._container = &content.Object();

    RectTransform& empty = Kit::PlaceFromTop(panel, "GRP_NoMessage", {0, 600}, {760, 200});
    Kit::AddImage(Kit::PlaceFromTop(empty.Object(), "IMG_Mail", {0, 0}, {110, 110}), "Icons/Mail",
                  Palette::Soft, Engine::ImageType::Simple);
    SocialPopUpKit::Text(Kit::PlaceFromTop(empty.Object(), "TMP_NoMessage", {0, 130}, {760, 60}),
                         "No messages right now", 42, Palette::Soft);
    empty.Object().SetActive(false);
    view._noMessage = &empty.Object();
    return popUp;
}

InboxHudView& BuildInboxHud(SceneObject& group) {
    // The group must already carry its pill image, which becomes the button's target graphic.
    Engine::Image* pill = group.GetComponent<Engine::Image>();
    auto& button = group.AddComponent<Engine::Button>();
    button.SetTargetGraphic(pill);
    auto& view = group.AddComponent<InboxHudView>();
    view._iconButton = &button;
    // Centred 6 inside the top right corner, the 46 wide badge reaches 17 past it both upwards and
    // to the right.
    RectTransform& badge = Kit::Place(group, "IMG_Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {46, 46});
    Kit::AddImage(badge, "UI/Circle", Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::Label& count = Kit::AddLabel(badge, "0", 26, Color::White());
    count.SetWordWrapping(false);
    // Stays hidden until the view's subscription reports a count above 0.
    badge.Object().SetActive(false);
    // The optional _postFtueLockedAnimation is left unset here; OnIconPressed tests for it.
    view._counterContainer = &badge.Object();
    view._inboxCounter = &count;
    return view;
}

void Add(Engine::AssetCatalog& catalog) {
    // Passes a function rather than a finished tree, so building waits until the catalog calls it.
    catalog.Add<Engine::SceneTemplate>(std::string(SocialPopUpAddresses::InboxPopUp),
                                       [] { return BuildInboxPopUp(); });
}

}  // namespace Tovak::Application::Views::InboxTemplates
