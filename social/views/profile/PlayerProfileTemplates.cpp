/*
 * Builds the profile pop-up's scene objects in code and stores each part in the field where its
 * view looks for it. Small helpers make one piece each, such as a lock, a pair of marks, a
 * scrolling row, a frame item or a picture button, and BuildPlayerProfilePopUp sets them on one
 * panel from top to bottom. Locks, marks, the verified badge and the Facebook button are built
 * inactive, for the views to switch on. Object names matter where the warning's animation finds
 * its text by name. Add registers the builder under the pop-up's address.
 */
#include "social/views/profile/PlayerProfileTemplates.h"

#include <string>
#include <utility>

#include "framework/avatars/ProfileAvatarView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/RoundPicture.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "lobby/contracts/views/PlayerLevelView.h"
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
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "room/contracts/views/LockedContentView.h"
#include "social/contracts/views/PlayerProfileView.h"
#include "social/views/popups/SocialPopUpKit.h"
#include "social/views/profile/PlayerProfileImageButton.h"
#include "social/views/profile/PlayerProfileView.h"
#include "social/views/profile/ProfileChatNameplateView.h"
#include "social/views/profile/ProfileFrameItemView.h"
#include "social/views/profile/ProfileFrameView.h"

namespace Tovak::Application::Views::PlayerProfileTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

// A list of 900 leaves 40 free at each side of the panel; the bands behind the rows are 20 wider
// than the list, which leaves 30.
constexpr float PanelWidth = 980;
constexpr float ListWidth = 900;
// The number of built-in pictures. A picture's index, 0 to 5, is its place in the view's
// _imageButtons and also the name its image is looked up by.
constexpr int PictureCount = 6;
constexpr float PictureSize = 112;
constexpr float NameplateWidth = 170;
constexpr float NameplateHeight = 76;
constexpr Color Section = Color::FromBytes(0x2A, 0x16, 0x55);
constexpr Color LockShade = Color(0.10f, 0.05f, 0.22f, 0.80f);

// The template's frame items: every frame item of the catalogue, the league frames after the others.
constexpr int TemplateFrames[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                                  1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1023, 1024, 1025,
                                  1026, 1027, 1028, 1029, 1030, 1031, 1020, 1021, 1022};
// Tints for the frame items, picked by the remainder of the item id, so the colours repeat after
// the tenth. Adding or removing one changes the remainder and with it the tint of many items.
constexpr Color FrameColors[] = {
    Color::White(),
    Color::FromBytes(0x7F, 0xE0, 0xC0),
    Color::FromBytes(0xF4, 0x8F, 0xB1),
    Color::FromBytes(0xC6, 0xE3, 0x4A),
    Color::FromBytes(0xFF, 0xB7, 0x4D),
    Color::FromBytes(0xE5, 0x39, 0x35),
    Palette::Gold,
    Color::FromBytes(0xEC, 0xE6, 0xF5),
    Color::FromBytes(0xBA, 0x68, 0xC8),
    Color::FromBytes(0x81, 0xD4, 0xFA),
};
// No nameplate, then each nameplate item.
struct NameplateItem {
    // 0 means no nameplate, as in ChosenProfile, and gets the label "None".
    int itemId;
    Color color;
};
// The row shows the entries in this order, so the one that takes the nameplate off comes first.
constexpr NameplateItem Nameplates[] = {
    {0, Color::FromBytes(0x5E, 0x4A, 0x86)},    {1101, Color::FromBytes(0x1E, 0x88, 0xE5)},
    {1102, Color::FromBytes(0xFB, 0x8C, 0x00)}, {1103, Color::FromBytes(0xE9, 0x1E, 0x63)},
    {1104, Color::FromBytes(0x00, 0x89, 0x7B)}, {1105, Color::FromBytes(0x3F, 0x51, 0xB5)},
    {1106, Color::FromBytes(0xAB, 0x47, 0xBC)}, {1107, Color::FromBytes(0xFF, 0xB3, 0x00)},
    {1108, Color::FromBytes(0x43, 0xA0, 0x47)}, {1109, Color::FromBytes(0xE5, 0x39, 0x35)},
    {1110, Color::FromBytes(0x5C, 0x6B, 0xC0)}, {1111, Color::FromBytes(0x8D, 0x6E, 0x63)},
    {1112, Color::FromBytes(0xD3, 0x2F, 0x2F)}, {1113, Color::FromBytes(0x26, 0xA6, 0x9A)},
};

// The lock over an item: a dark shade with a lock text; hidden until the item is locked.
LockedContentView& AddLock(SceneObject& parent, float textSize) {
    // Anchored to all four corners with no size of its own, so the shade fits whatever item it
    // lies over, a round frame item or a wide nameplate.
    RectTransform& rect = Kit::Place(parent, "GRP_Locked", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& locked = rect.Object().AddComponent<LockedContentView>();
    locked._overlayImage = &Kit::AddImage(rect, "UI/Panel", LockShade);
    // Starts empty. The inset of 4 and the wrapping keep a longer lock text within a small item by
    // breaking it into lines.
    Engine::Label& text =
        Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Level", 4), "", textSize, Palette::Gold);
    text.SetWordWrapping(true);
    locked._levelText = &text;
    rect.Object().SetActive(false);
    return locked;
}

// The marks of an item: a gold ring for the one the player has, a check for the one chosen.
void AddMarks(SceneObject& parent, Engine::Vector2 size, Engine::Ref<SceneObject>& current,
              Engine::Ref<SceneObject>& selected) {
    // The ring is 12 larger than the item and so shows 6 beyond each edge: a frame item of 130
    // gets a ring of 142, a nameplate of 170 by 76 gets one of 182 by 88. It is no raycast target,
    // so taps still reach the item's button.
    RectTransform& ring = Kit::Centred(parent, "IMG_Current", {size.x + 12, size.y + 12});
    Kit::AddImage(ring, "UI/Frame", Palette::Gold).SetRaycastTarget(false);
    ring.Object().SetActive(false);
    current = &ring.Object();
    // The check's centre lies 8 in from the top right corner. With a size of 48 it stands out 16
    // over the top and right edges.
    RectTransform& check =
        Kit::Place(parent, "IMG_Selected", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {48, 48});
    Kit::AddImage(check, "UI/Circle", Palette::Green, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(check.Object(), "Icon", {32, 32}), "Icons/Check", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // Both marks start off and are handed back through the reference parameters, so the item's
    // view can switch each of them alone.
    check.Object().SetActive(false);
    selected = &check.Object();
}

// A section's caption over its list.
void Caption(SceneObject& panel, const char* name, const char* text, float top) {
    SocialPopUpKit::Text(Kit::PlaceFromTop(panel, name, {0, top}, {ListWidth, 50}), text, 40, Palette::Gold,
                         Engine::TextAlignment::Left);
}

// A row that scrolls sideways: returns its content, which lays its children out left to right.
SceneObject& ScrollingRow(SceneObject& parent, const char* name, float top, float height) {
    // The band adds 24 to the row's height and the viewport takes 10 off at each side: for a
    // height of 130 the band is 154 tall and the viewport 134. The width goes from 920 back to
    // 900.
    RectTransform& band = Kit::PlaceFromTop(parent, name, {0, top}, {ListWidth + 20, height + 24});
    Kit::AddImage(band, "UI/Panel", Section);
    RectTransform& viewport = Kit::Inset(band.Object(), "Viewport", 10);
    // Clips the items outside the viewport, as the content is wider than the band.
    viewport.Object().AddComponent<Engine::RectMask2D>();
    // Tied to the viewport's left edge over its full height, with the pivot on the left, so the
    // content grows to the right once its width is fitted.
    RectTransform& content =
        Kit::Place(viewport.Object(), "Content", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& row = content.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(18);
    row.SetPadding(Engine::RectOffset{12, 12, 12, 12});
    row.SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    // The layout group only positions the children. Each keeps the size its builder gave it, and
    // spare room is not shared out among them.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The content starts with a width of 0 and takes it from its children here; without this there
    // would be nothing to scroll. The 31 frame items come to 31 * 130 + 30 * 18 + 24 = 4594.
    content.Object().AddComponent<Engine::ContentSizeFitter>().SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    return content.Object();
}

// The parts of a frame item over a rect of FrameItemSize.
ProfileFrameItemView& FillFrameItem(RectTransform& rect, int itemId, Color tint) {
    // In an item of 130 the face is 94 wide and the ring 120. The face is the button's target
    // graphic; the ring lies over it and must not be a raycast target, or it would take the taps.
    Engine::Image& face =
        Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Face", {FrameItemSize - 36, FrameItemSize - 36}),
                      "UI/Circle", Palette::Soft, Engine::ImageType::Simple);
    Engine::Image& frame =
        Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Frame", {FrameItemSize - 10, FrameItemSize - 10}),
                      "UI/Ring", tint, Engine::ImageType::Simple);
    frame.SetRaycastTarget(false);
    auto& item = rect.Object().AddComponent<ProfileFrameItemView>();
    item._frameImage = &frame;
    // A catalogue item keeps its own id here, while the template for unlockable frames carries the
    // one shared UnlockableFrameItem.
    item._itemId = itemId;
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    item._button = &button;
    AddMarks(rect.Object(), {FrameItemSize, FrameItemSize}, item._current, item._selected);
    item._locked = &AddLock(rect.Object(), 24);
    return item;
}

// Makes one round picture button with its avatar view and marks. The x is the button's centre,
// counted from the middle of the parent. The smile is shown until the view sets a picture with
// SetIcon.
PlayerProfileImageButton& Picture(SceneObject& parent, const char* name, float x, float top) {
    RectTransform& rect = Kit::PlaceFromTop(parent, name, {x, top}, {PictureSize, PictureSize});
    auto& button = rect.Object().AddComponent<PlayerProfileImageButton>();
    Engine::Image& face = Kit::AddRoundPicture(rect, Palette::Soft, Section, 5, "IMG_Avatar",
                                               Engine::DrawnSprites::Find("Icons/Smile"));
    // The picture takes the taps: without a raycast target the button never hears one.
    face.SetRaycastTarget(true);
    button.SetTargetGraphic(&face);
    auto& avatar = rect.Object().AddComponent<Framework::ProfileAvatarView>();
    avatar._avatarImage = &face;
    button._avatar = &avatar;
    AddMarks(rect.Object(), {PictureSize, PictureSize}, button._current, button._selected);
    return button;
}

// The name warning shows while the animator's "enabled" is on.
std::shared_ptr<Engine::AnimatorController> WarningController() {
    // Each of the two states holds the text's active flag at a constant, 0 for "Off" and 1 for
    // "On", and the bool parameter moves between them both ways. The path "TMP_Warning" must match
    // the name of the text below the object with the animator, and "enabled" must match the name
    // that PlayerProfileView hashes in OnStart.
    auto controller = std::make_shared<Engine::AnimatorController>("NameWarning");
    controller->AddParameter("enabled", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("enabled");
    auto hidden = std::make_shared<Engine::AnimationClip>("WarningHidden");
    hidden->SetCurve("TMP_Warning", "active", Engine::AnimationCurve::Constant(0, 0.05f, 0));
    auto shown = std::make_shared<Engine::AnimationClip>("WarningShown");
    shown->SetCurve("TMP_Warning", "active", Engine::AnimationCurve::Constant(0, 0.05f, 1));
    // A bool condition has no use for the threshold, so it is 0. If waits for true, and IfNot
    // below waits for false.
    layer.AddState("Off", std::move(hidden))
        .AddTransition("On")
        .AddCondition(Engine::AnimatorConditionMode::If, 0, "enabled");
    layer.AddState("On", std::move(shown))
        .AddTransition("Off")
        .AddCondition(Engine::AnimatorConditionMode::IfNot, 0, "enabled");
    return controller;
}

// The player's level on its disc and the experience bar beside it, under the welcome.
PlayerLevelView& LevelBar(SceneObject& panel) {
    // The disc takes the first 54 of the group's width and the bar begins at 70, which leaves a
    // gap of 16. The bar ends at 450 of 560.
    RectTransform& group = Kit::PlaceFromTop(panel, "GRP_Level", {130, 250}, {560, 54});
    RectTransform& disc =
        Kit::Place(group.Object(), "IMG_Level", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {54, 54});
    Kit::AddImage(disc, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Engine::Label& level =
        Kit::AddLabel(Kit::Inset(disc.Object(), "TMP_Level", 0), "1", 28, Kit::PopUpTitleInk);
    RectTransform& bar =
        Kit::Place(group.Object(), "GRP_Bar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 0}, {380, 36});
    Kit::AddImage(bar, "UI/Button", Color(0, 0, 0, 0.35f));
    // Stretched over the whole bar as a start; the slider then sizes it by its value, as its fill
    // rect.
    RectTransform& fill = Kit::Place(bar.Object(), "IMG_Fill", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Kit::AddImage(fill, "UI/Button", Palette::Green).SetRaycastTarget(false);
    auto& slider = bar.Object().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill);
    // The bar only displays progress, so the player cannot drag it.
    slider.SetInteractable(false);
    // An opaque cover with dots over the whole bar. It is built active, and the level view gets it
    // as _loader.
    RectTransform& loader = Kit::Inset(bar.Object(), "GRP_Loader", 0);
    Kit::AddImage(loader, "UI/Button", Color(0.1f, 0.05f, 0.2f, 1));
    Kit::AddLabel(Kit::Inset(loader.Object(), "TMP_Loading", 0), "...", 26, Palette::Gold);
    auto& view = group.Object().AddComponent<PlayerLevelView>();
    view._levelText = &level;
    view._progressSlider = &slider;
    view._loader = &loader.Object();
    return view;
}

}  // namespace

// The tint follows the id and not the place in the list, so the league frames keep their colours
// although they come last: 1001 gives 0, 1012 gives 11 % 10 = 1 and 1020 gives 19 % 10 = 9. The
// position 0, 0 is only a start, since in a row the layout group places the item.
ProfileFrameItemView& BuildFrameItem(SceneObject& parent, int itemId) {
    RectTransform& rect = Kit::PlaceFromTop(parent, "FrameItem_" + std::to_string(itemId), {0, 0},
                                            {FrameItemSize, FrameItemSize});
    return FillFrameItem(
        rect, itemId,
        FrameColors[static_cast<std::size_t>(itemId - TemplateFrames[0]) % std::size(FrameColors)]);
}

// The item is the template's root and has no parent to be placed in, so its size is set directly.
// The white tint leaves the ring sprite's own colours unchanged.
std::shared_ptr<Engine::SceneTemplate> BuildUnlockableFrameItem() {
    auto item = Engine::SceneTemplate::Create<RectTransform>("UnlockableFrame");
    auto& rect = item->Root().TransformAs<RectTransform>();
    rect.SetSizeDelta({FrameItemSize, FrameItemSize});
    FillFrameItem(rect, ProfileFrameItemView::UnlockableFrameItem, Color::White());
    return item;
}

// Puts the list view on the parent itself and builds the items under it in the order of the ids.
// The view also keeps the parent and the template, which it needs for the items of unlockable
// frames.
ProfileFrameView& BuildFrameList(SceneObject& parent, std::span<const int> itemIds) {
    auto& list = parent.AddComponent<ProfileFrameView>();
    for (const int id : itemIds) {
        list._items.emplace_back(&BuildFrameItem(parent, id));
    }
    list._parent = &parent;
    list._itemPrefab = BuildUnlockableFrameItem();
    return list;
}

// The second number of each position on the panel is the distance from its top, so making one
// block taller means moving those below it. The view sits on the template's root. The copy
// constructor of PlayerProfileView names every field filled in here, so a newly wired field has to
// be added there too.
std::shared_ptr<Engine::SceneTemplate> BuildPlayerProfilePopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("PlayerProfilePopUp");
    auto& view = popUp->Root().AddComponent<PlayerProfileView>();
    SceneObject& panel = SocialPopUpKit::Frame(*popUp, {PanelWidth, 1420}, "PROFILE", view);

    // The avatar, the welcome and the verified badge.
    RectTransform& avatarRect = Kit::PlaceFromTop(panel, "GRP_Avatar", {-300, 170}, {230, 230});
    // The smile holds the place until the view's Refresh sets the player's picture.
    Engine::Image& face = Kit::AddRoundPicture(avatarRect, Palette::Soft, Palette::Panel, 8, "IMG_Avatar",
                                               Engine::DrawnSprites::Find("Icons/Smile"));
    Engine::Image& ring = Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Frame", {230, 230}), "UI/Ring",
                                        Palette::Gold, Engine::ImageType::Simple);
    ring.SetRaycastTarget(false);
    auto& avatar = avatarRect.Object().AddComponent<Framework::ProfileAvatarView>();
    avatar._avatarImage = &face;
    avatar._frameImage = &ring;
    view._avatar = &avatar;
    RectTransform& verified =
        Kit::Place(avatarRect.Object(), "IMG_Verified", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-24, 24}, {64, 64});
    Kit::AddImage(verified, "UI/Circle", Palette::Blue, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(verified.Object(), "Icon", {40, 40}), "Icons/Check", Color::White(),
                  Engine::ImageType::Simple);
    // Refresh shows the badge when the account is verified.
    verified.Object().SetActive(false);
    view._playerVerifiedView = &verified.Object();

    Engine::Label& welcome =
        SocialPopUpKit::Text(Kit::PlaceFromTop(panel, "TMP_Welcome", {130, 175}, {560, 64}), "", 50,
                             Color::White(), Engine::TextAlignment::Left);
    view._welcomeText = &welcome;
    view._playerLevel = &LevelBar(panel);

    // The name, its warning button and the warning under it.
    Engine::InputField& input =
        SocialPopUpKit::TextField(panel, "INP_Name", {90, 330}, {480, 96}, "Your name", 46);
    // The name shows as it is typed.
    input.TextComponent()->SetRichText(false);
    view._nameInput = &input;
    RectTransform& warningButton = Kit::PlaceFromTop(panel, "BTN_Warning", {385, 338}, {80, 80});
    Engine::Image& warningDisc =
        Kit::AddImage(warningButton, "UI/Circle", Palette::Pink, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(warningButton.Object(), "Icon", {52, 52}), "Icons/Info", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& warningTap = warningButton.Object().AddComponent<Engine::Button>();
    warningTap.SetTargetGraphic(&warningDisc);
    view._warningButton = &warningTap;
    RectTransform& warning = Kit::PlaceFromTop(panel, "GRP_Warning", {0, 440}, {ListWidth, 50});
    Engine::Label& warningText = SocialPopUpKit::Text(Kit::Inset(warning.Object(), "TMP_Warning", 0), "", 36,
                                                      Color::FromBytes(0xFF, 0x8A, 0x80));
    // Starts inactive, like the animator's "Off" state. The animator sits on the group above the
    // text, so it stays active while it switches the text.
    warningText.Object().SetActive(false);
    view._warningText = &warningText;
    view._warningMaxSymbols = &warning.Object().AddComponent<Engine::Animator>(WarningController());

    // The pictures: the built-in ones, then the Facebook picture.
    Caption(panel, "TMP_Pictures", "PICTURE", 510);
    RectTransform& pictures =
        Kit::PlaceFromTop(panel, "GRP_Pictures", {0, 570}, {ListWidth + 20, PictureSize + 40});
    Kit::AddImage(pictures, "UI/Panel", Section);
    // Six steps lead from the first picture's centre to that of the Facebook button: (900 - 112) /
    // 6 = 131.33. The built-in pictures run from -394 to 262.67, the Facebook picture takes the
    // seventh place at 394, and the gaps are 19.33 wide.
    const float step = (ListWidth - PictureSize) / PictureCount;
    for (int i = 0; i < PictureCount; ++i) {
        // The view's OnStart numbers the buttons by their place in this list, so they must be
        // added in picture order. The temporary name string lives until the whole statement ends,
        // which keeps its c_str() valid during the call.
        view._imageButtons.emplace_back(
            &Picture(pictures.Object(), ("BTN_Picture" + std::to_string(i)).c_str(),
                     -ListWidth / 2 + PictureSize / 2 + step * static_cast<float>(i), 20));
    }
    PlayerProfileImageButton& facebook =
        Picture(pictures.Object(), "BTN_Facebook", ListWidth / 2 - PictureSize / 2, 20);
    // UpdateAvatar shows this button once the player is logged in to Facebook.
    facebook.Object().SetActive(false);
    view._facebookButton = &facebook;

    // The frames and the nameplates.
    Caption(panel, "TMP_Frames", "FRAME", 745);
    SceneObject& frames = ScrollingRow(panel, "GRP_Frames", 805, FrameItemSize);
    view._frameView = &BuildFrameList(frames, TemplateFrames);
    Caption(panel, "TMP_Nameplates", "CHAT NAMEPLATE", 1000);
    SceneObject& nameplates = ScrollingRow(panel, "GRP_Nameplates", 1060, NameplateHeight + 40);
    auto& nameplateList = nameplates.AddComponent<ProfileChatNameplateView>();
    // Each nameplate is a button in its entry's colour, with the same marks and lock as a frame
    // item. "Name" is a sample text that shows how a name looks on the plate.
    for (const NameplateItem& entry : Nameplates) {
        RectTransform& rect = Kit::PlaceFromTop(nameplates, "Nameplate_" + std::to_string(entry.itemId),
                                                {0, 0}, {NameplateWidth, NameplateHeight});
        Engine::Image& plate = Kit::AddImage(rect, "UI/Button", entry.color);
        SocialPopUpKit::Text(Kit::Inset(rect.Object(), "TMP_Name", 12), entry.itemId == 0 ? "None" : "Name",
                             34, Color::White());
        auto& item = rect.Object().AddComponent<ChatNameplateItemView>();
        item._itemId = entry.itemId;
        auto& button = rect.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&plate);
        item._button = &button;
        AddMarks(rect.Object(), {NameplateWidth, NameplateHeight}, item._current, item._selected);
        item._locked = &AddLock(rect.Object(), 26);
        nameplateList._nameplates.emplace_back(&item);
    }
    view._nameplateView = &nameplateList;

    // OnStart hides this button; the view shows it when there is something to save.
    Engine::Button& save =
        SocialPopUpKit::Button(panel, "BTN_Save", "SAVE", {0, 1250}, {420, 120}, Palette::Green);
    view._saveChangesButton = &save;
    return popUp;
}

// The catalogue receives a function that builds the pop-up, not a finished template.
void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(std::string(PlayerProfileAddresses::PopUp),
                                       [] { return BuildPlayerProfilePopUp(); });
}

}  // namespace Tovak::Application::Views::PlayerProfileTemplates
