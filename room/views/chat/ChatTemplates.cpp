/*
 * Builds the chat's object trees in code: the room chat, the host-mode chat, the newcomers' list,
 * the sender panel and the chat button. The builders fill the caller's object with a backing, a
 * view component and parts, and store pointers to the parts the view works with in its fields. The
 * chat panels share BuildList, which makes a prototype row and hands it to the list component,
 * while RowStyle carries the sizes that differ. Parts shown on occasion are built hidden.
 */
#include "room/views/chat/ChatTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/avatars/ProfileAvatarView.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ButtonLongPressListener.h"
#include "framework/ui/RoundPicture.h"
#include "framework/ui/ScreenClickView.h"
#include "framework/ui/ViewKit.h"
#include "framework/views/BackKeyCloser.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Scrollbar.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "protocol/common/enums.pb.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/ChatHudView.h"
#include "room/views/chat/ChatInputHover.h"
#include "room/views/chat/ChatInputLimit.h"
#include "room/views/chat/ChatMutePlayerView.h"
#include "room/views/chat/HostModeChatView.h"
#include "room/views/leagues/LeagueKit.h"

namespace Tovak::Application::Views::ChatTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

// The sizes of a chat panel's rows and input: the room's, and host mode's smaller ones, so that its panel in
// the band above the strip shows several lines. The room's rows are as small as host mode's, so that its band
// over the host's video shows more than one host's line (the text clear of the level disc); its input keeps
// the size of a field to tap.
struct RowStyle {
    // Used by the name line and the message alike: the message draws the name over the invisible
    // one, so the two must measure the same.
    float font;
    // The avatar's side. Its group is 8 larger, and the message's least height and the list's
    // default row size derive from it.
    float avatar;
    // Left edge of the texts. It must clear the avatar group, which ends at 20 + 66 + 8 = 94; the
    // room's 108 also clears the level disc, which ends at 86 + 19 = 105.
    float textLeft;
    float levelDisc;
    float levelFont;
    // The row's top (its avatar 8 above it, its message 2 above it) and bottom margins.
    int paddingTop;
    int paddingBottom;
    float spacing;
    // Also decides how much room the list leaves at its foot, through AboveInput.
    float inputHeight;
    float inputFont;
    float placeholderFont;
};
constexpr RowStyle RoomRows{30, 66, 108, 38, 22, 12, 8, 6, 110, 44, 52};
constexpr RowStyle HostModeRows{30, 66, 96, 38, 22, 12, 8, 6, 84, 36, 40};
constexpr Color Glass = Color(0.06f, 0.03f, 0.14f, 0.62f);
constexpr Color RowTint = Color(1, 1, 1, 0.06f);

// The nameplates a row can show behind a name, with their colours.
struct Nameplate {
    // Becomes the nameplate view's _itemId and, as a number, part of the object's name.
    Api::ItemId id;
    Color color;
};
// AddNameplates makes one hidden object for each entry, so a new kind reaches the rows by an entry
// here.
constexpr Nameplate Nameplates[] = {
    {Api::PlayerNameplate, Color::FromBytes(0x7E, 0x57, 0xC2, 0xB0)},
    {Api::PlayerNameplateBlue, Color::FromBytes(0x1E, 0x88, 0xE5, 0xB0)},
    {Api::PlayerNameplateOrange, Color::FromBytes(0xFB, 0x8C, 0x00, 0xB0)},
    {Api::PlayerNameplatePink, Color::FromBytes(0xE9, 0x1E, 0x63, 0xB0)},
    {Api::PlayerNameplateOcean, Color::FromBytes(0x00, 0x89, 0x7B, 0xB0)},
    {Api::PlayerNameplateIndigo, Color::FromBytes(0x3F, 0x51, 0xB5, 0xB0)},
    {Api::PlayerNameplateRainbow, Color::FromBytes(0xAB, 0x47, 0xBC, 0xB0)},
    {Api::PlayerNameplateWinner, Color::FromBytes(0xFF, 0xB3, 0x00, 0xB0)},
    {Api::PlayerNameplateGreen, Color::FromBytes(0x43, 0xA0, 0x47, 0xB0)},
    {Api::PlayerNameplateRed, Color::FromBytes(0xE5, 0x39, 0x35, 0xB0)},
};

// A child at the parent's top left, `at` right and down from the corner.
Engine::RectTransform& TopLeft(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                               Engine::Vector2 size) {
    // Callers give y downwards while the UI's y grows upwards, hence the sign: {20, 4} becomes
    // {20, -4}.
    return Kit::Place(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
}

// For children that keep their own place in a row; without it the row's vertical layout would
// stack them with the message.
void IgnoreLayout(Engine::RectTransform& rect) {
    rect.Object().AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
}

// Wraps and starts at the top left, so a long message grows downwards and its preferred height
// drives the row's.
Engine::Label& RowLabel(Engine::RectTransform& rect, float size, Color color) {
    Engine::Label& label = Kit::AddLabel(rect, "", size, color, Engine::FontStyle::Normal, Engine::TextAlignment::TopLeft);
    label.SetWordWrapping(true);
    return label;
}

// The avatar with its frame, the level disc and the (unused) place badge, at "GRP_Avatar".
void BuildAvatar(Engine::SceneObject& row, const RowStyle& style) {
    const float AvatarSize = style.avatar;
    // The top is at 12 - 8 = 4 and the side is 66 + 8 = 74, so the centred avatar has 4 around it.
    Engine::RectTransform& group = TopLeft(row, "GRP_Avatar", {20, static_cast<float>(style.paddingTop - 8)},
                                           {AvatarSize + 8, AvatarSize + 8});
    IgnoreLayout(group);
    Engine::RectTransform& avatarRect = Kit::Centred(group.Object(), "ProfileAvatar", {AvatarSize, AvatarSize});
    auto& avatar = avatarRect.Object().AddComponent<Framework::ProfileAvatarView>();
    // The sender's picture shows untinted and round inside the frame, as in the player's top bar.
    avatar._avatarImage = &Kit::AddRoundPicture(avatarRect, Kit::Palette::Gold, Color(0, 0, 0, 0), 7, "IMG_Face",
                                                LeagueKit::NoPictureSprite());
    Engine::RectTransform& ring = Kit::Centred(avatarRect.Object(), "IMG_Frame", {AvatarSize, AvatarSize});
    avatar._frameImage = &Kit::AddImage(ring, "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple);

    // Anchored to the group's lower right corner, with the centre 8 left of it and 10 above. The
    // disc overlaps the avatar and keeps its centre whatever its size.
    Engine::RectTransform& level = Kit::Place(group.Object(), "GRP_Level", {1, 0}, {1, 0}, {0.5f, 0.5f},
                                              {-8, 10}, {style.levelDisc, style.levelDisc});
    Kit::AddImage(level, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    Engine::RectTransform& levelText =
        Kit::Centred(level.Object(), "TMP_Level", {style.levelDisc, style.levelDisc - 12});
    Kit::AddLabel(levelText, "", style.levelFont, Color::White());

    Engine::RectTransform& place = Kit::Place(group.Object(), "Place", {0, 1}, {0, 1}, {0.5f, 0.5f}, {6, -6}, {48, 48});
    auto& placeView = place.Object().AddComponent<ChatItemPlaceView>();
    const Color medals[] = {Kit::Palette::Gold, Color::FromBytes(0xB0, 0xBE, 0xC5), Color::FromBytes(0xD0, 0x8A, 0x4E)};
    // _icons follows the order of the places: index 0 is the gold medal, named IMG_Place_1, and
    // index 2 is IMG_Place_3.
    for (std::size_t index = 0; index < std::size(medals); ++index) {
        Engine::RectTransform& medal = Kit::Centred(place.Object(), "IMG_Place_" + std::to_string(index + 1), {48, 48});
        Kit::AddImage(medal, "UI/Circle", medals[index], Engine::ImageType::Simple);
        placeView._icons.emplace_back(&medal.Object());
    }
    Engine::RectTransform& placeText = Kit::Centred(place.Object(), "TMP_Place", {48, 36});
    placeView._text = &Kit::AddLabel(placeText, "", 26, Kit::Palette::Ink);
    place.Object().SetActive(false);
}

// The name line, its rectangle as wide as the name, with a nameplate of each kind behind it.
void BuildNameLine(Engine::SceneObject& row, const RowStyle& style) {
    // Starts with no width; the fitter below gives it the name's preferred width, and the
    // nameplates stretch with it. The height is the font plus 14, so 44 for a font of 30.
    Engine::RectTransform& name = TopLeft(
        row, "TMP_Name", {style.textLeft, static_cast<float>(style.paddingTop - 8)}, {0, style.font + 14});
    IgnoreLayout(name);
    // The message line draws the name over it; this line only sizes the nameplate behind it.
    Engine::Label& label = Kit::AddLabel(name, "", style.font, Color(1, 1, 1, 0), Engine::FontStyle::Bold,
                                         Engine::TextAlignment::TopLeft);
    // Kept on one line, so that the preferred width is the whole name's.
    label.SetWordWrapping(false);
    name.Object().AddComponent<Engine::ContentSizeFitter>().SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    AddNameplates(name.Object());
}

// A chat row: name line, message line, avatar, verified badge; its height follows the message.
Engine::RectTransform& BuildRow(Engine::SceneObject& parent, bool longPress, const RowStyle& style) {
    // Spans the parent's width and hangs from its top. The height of 120 holds until the fitter
    // sets the content's.
    Engine::RectTransform& row = Kit::Place(parent, "ChatRow", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
    Engine::Image& tint = row.Object().AddComponent<Engine::Image>();
    tint.SetSprite(Engine::DrawnSprites::Find("UI/Panel"));
    tint.SetType(Engine::ImageType::Sliced);
    tint.SetColor(RowTint);
    auto& layout = row.Object().AddComponent<Engine::VerticalLayoutGroup>();
    // The message is the one child in this layout, the others being ignored, so this padding
    // places it: in the room 108 from the left, 20 from the right, 12 - 2 = 10 from the top and 8
    // from the bottom.
    layout.SetPadding({static_cast<int>(style.textLeft), 20, style.paddingTop - 2, style.paddingBottom});
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    row.Object().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& button = row.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&tint);
    if (longPress) {
        row.Object().AddComponent<Framework::ButtonLongPressListener>();
    }

    BuildAvatar(row.Object(), style);
    BuildNameLine(row.Object(), style);
    // Made after the name line so that it draws over the nameplate. The size of 400 by 50 is a
    // start value, since the layout controls both width and height.
    Engine::RectTransform& message = TopLeft(
        row.Object(), "TMP_Message", {style.textLeft, static_cast<float>(style.paddingTop - 2)}, {400, 50});
    RowLabel(message, style.font, Color::White());
    // A one-line message still gets 66 - 12 = 54, so the shortest row is 10 + 54 + 8 = 72 high.
    // BuildList's default item size relies on that sum.
    message.Object().AddComponent<Engine::LayoutElement>().SetMinHeight(style.avatar - 12);

    // Lies over the start of the name line, 2 left of the text, and outside the layout so that it
    // does not push the message down.
    Engine::RectTransform& icons =
        TopLeft(row.Object(), "Icons", {style.textLeft - 2, static_cast<float>(style.paddingTop)}, {44, 44});
    IgnoreLayout(icons);
    Engine::RectTransform& verified = Kit::Centred(icons.Object(), "Icon_verified", {40, 40});
    Kit::AddImage(verified, "UI/Circle", Kit::Palette::Blue, Engine::ImageType::Simple);
    Engine::RectTransform& tick = Kit::Centred(verified.Object(), "IMG_Check", {28, 28});
    Kit::AddImage(tick, "Icons/Check", Color::White(), Engine::ImageType::Simple);
    verified.Object().SetActive(false);
    return row;
}

// The list's margins in a panel with the input at its foot.
Engine::RectOffset AboveInput(const RowStyle& style) {
    // In the order left, right, top, bottom. The input stands 16 above the foot, so the room's 110
    // ends at 126 and the bottom margin of 146 leaves 20 between; host mode's 84 gives a margin of
    // 120 and the same gap.
    return {10, 6, 16, static_cast<int>(style.inputHeight + 36)};
}

// A recycling list of chat rows filling the area, with a thin scrollbar at its right.
template <class TList>
TList& BuildList(Engine::SceneObject& parent, Engine::RectOffset margins, bool longPress,
                 const RowStyle& style = RoomRows) {
    // Turns the margins into a stretched rectangle: the size shrinks by their sums and the centre
    // moves by half their differences. Margins of 10, 6, 16 and 146 make it 16 narrower and 162
    // less high, moved 2 right and 65 up.
    Engine::RectTransform& view = Kit::Place(parent, "List", {0, 0}, {1, 1}, {0.5f, 0.5f},
                                       {static_cast<float>(margins.left - margins.right) / 2,
                                        static_cast<float>(margins.bottom - margins.top) / 2},
                                       {-static_cast<float>(margins.Horizontal()), -static_cast<float>(margins.Vertical())});
    Engine::RectMask2D& mask = AddScrollArea(view.Object());

    // The prototype: a child of the view beside Content, handed to the list as the prefab for its
    // rows.
    Engine::RectTransform& row = BuildRow(view.Object(), longPress, style);
    // The name's width is read from the parent's size delta, so the parent needs a fixed width set
    // before the build. At 700 wide the room's names get 700 - 108 - 64 = 528. A stretched
    // parent's delta is not its width and may be negative, which the maximum turns into 0.
    ChatParams params;
    params.itemPrefab = &row;
    params.padding = {0, 12, 10, 10};
    params.spacing = style.spacing;
    // The height of the shortest row, so that it matches a one-line message before any measuring:
    // 12 + 8 + 66 - 14 = 72. Change it together with the paddings and the least height in
    // BuildRow.
    params.defaultItemSize = static_cast<float>(style.paddingTop + style.paddingBottom) + style.avatar - 14;
    params.recycleBinCapacity = 4;
    // A name leaves room on its line for the colon and the first words.
    params.nameWidth =
        std::max(0.0f, parent.TransformAs<Engine::RectTransform>().SizeDelta().x - style.textLeft - 64);
    TList& list = view.Object().AddComponent<TList>(params);
    list._rectMask = &mask;
    return list;
}

// The input at the panel's foot: the text, the placeholder, the cooldown line above and the lock hint.
void BuildInput(Engine::SceneObject& panel, AChatViewBase& view, const RowStyle& style) {
    const float InputHeight = style.inputHeight;
    // Stands 16 in from the sides and 16 up from the foot; AboveInput counts on this offset.
    Engine::RectTransform& box = Kit::Place(panel, "INP_Message", {0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-32, InputHeight});
    Engine::Image& back = Kit::AddImage(box, "UI/Button", Color(1, 1, 1, 0.95f));
    auto& input = box.Object().AddComponent<Engine::InputField>();
    input.SetTargetGraphic(&back);
    input.SetCharacterLimit(200);
    box.Object().AddComponent<ChatInputHover>();
    Engine::RectTransform& area = Kit::Inset(box.Object(), "TextArea", 40);
    // The line's clip takes the area, less room at the right for the count while it shows near the limit; a
    // long line stays on one line inside it and moves left as it is typed.
    Engine::RectTransform& clip = Kit::Place(area.Object(), "GRP_Line", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    clip.Object().AddComponent<Engine::RectMask2D>();
    Engine::LayoutIntent::Declare(clip.Object(), Engine::LayoutIntent::Shortens,
                                  "a line longer than the input runs on under its clipped area");
    Engine::RectTransform& textRect = Kit::Inset(clip.Object(), "TMP_Text", 0);
    Engine::Label& text = Kit::AddLabel(textRect, "", style.inputFont, Kit::Palette::Ink,
                                        Engine::FontStyle::Normal, Engine::TextAlignment::Left);
    // Tags that a player types stay plain characters and do not style the line.
    text.SetRichText(false);
    text.SetWordWrapping(false);
    // Reaches 16 past the area's right edge, into the inset of 40, so the count takes less room
    // from the line.
    Engine::RectTransform& countRect = Kit::Place(area.Object(), "TMP_Limit", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {16, 0}, {176, 84});
    Engine::Label& count = Kit::AddLabel(countRect, "", 34, Kit::Palette::Ink, Engine::FontStyle::Bold,
                                         Engine::TextAlignment::Right);
    count.SetRichText(false);
    count.SetWordWrapping(false);
    auto& limit = box.Object().AddComponent<ChatInputLimit>();
    limit._field = &input;
    limit._counter = &count;
    limit._line = &clip;
    // The placeholder shows only while the line is empty, with the count hidden: it takes the whole field.
    Engine::RectTransform& placeholderRect = Kit::Inset(area.Object(), "TMP_Placeholder", 0);
    Engine::Label& placeholder = Kit::AddLabel(placeholderRect, "Type message...", style.placeholderFont,
                                               Color::FromBytes(0x9E, 0x94, 0xB8), Engine::FontStyle::Normal,
                                               Engine::TextAlignment::Left);
    input.SetTextComponent(&text);
    input.SetPlaceholder(&placeholder);
    input.SetTextViewport(&area);
    view._messageText = &input;
    view._placeholderText = &placeholder;

    // Has the input box's own rectangle and is made after it, so the alert's text lies over the
    // field.
    Engine::RectTransform& alert = Kit::Place(panel, "TMP_Alert", {0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-32, InputHeight});
    view._userMessageAlert = &Kit::AddLabel(alert, "", style.inputFont, Kit::Palette::Gold);

    // Reaches from 140 to 260 above the foot: clear of the room's input, which ends at 126, and
    // over the list, which starts at 146.
    Engine::RectTransform& hint = Kit::Place(panel, "GRP_LockHint", {0, 0}, {1, 0}, {0.5f, 0}, {0, 140}, {-32, 120});
    Kit::AddImage(hint, "UI/Panel", Kit::Palette::Purple);
    Engine::RectTransform& hintText = Kit::Inset(hint.Object(), "TMP_LockHint", 24);
    view._infoLockLevelText = &Kit::AddLabel(hintText, "", 36, Color::White());
    view._infoLockLevelText->SetWordWrapping(true);
    hint.Object().SetActive(false);
    view._infoLockLevel = &hint.Object();
    Engine::LayoutIntent::Declare(hint.Object(), Engine::LayoutIntent::LiesOver,
                                  "the level lock hint covers the chat's last rows while the chat is locked");
}

// The tab at the panel's right edge that stays in sight when the panel has slid out.
void BuildToggle(Engine::SceneObject& panel, AChatViewBase& view) {
    // The tab's left edge is pinned to the panel's right edge, so it hangs wholly outside. A panel
    // at the screen's left edge that moves out by its own width leaves the tab's 84 in sight.
    Engine::RectTransform& tab = Kit::Place(panel, "TGL_Chat", {1, 1}, {1, 1}, {0, 1}, {0, -20}, {84, 150});
    Engine::Image& back = Kit::AddImage(tab, "UI/Button", Kit::Palette::Purple);
    auto& toggle = tab.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&back);
    Engine::RectTransform& hide = Kit::Centred(tab.Object(), "IMG_Hide", {56, 56});
    Kit::AddImage(hide, "Icons/Back", Color::White(), Engine::ImageType::Simple);
    Engine::RectTransform& show = Kit::Centred(tab.Object(), "IMG_Show", {56, 56});
    Kit::AddImage(show, "Icons/Forward", Color::White(), Engine::ImageType::Simple);
    auto& faces = tab.Object().AddComponent<ToggleView>();
    // The on face is the forward arrow and the off face the back arrow, both in the same place.
    faces._onView = &show.Object();
    faces._offView = &hide.Object();
    view._toggleChatView = &toggle;
}

// The feature-unlock steps: "say hello" over the input, then the hint to look back through the chat.
void BuildUnlockSteps(Engine::SceneObject& panel, AChatViewBase& view) {
    // Sits above the input, from 150 to 350 over the foot. The view gets both the object, to show
    // and hide the step, and the button that answers it.
    Engine::RectTransform& message = Kit::Place(panel, "GRP_StepMessage", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {-32, 200});
    Kit::AddImage(message, "UI/Panel", Kit::Palette::Teal);
    Engine::RectTransform& messageText = Kit::PlaceFromTop(message.Object(), "TMP_Step", {-90, 20}, {460, 160});
    Kit::AddLabel(messageText, "The chat is open: say hello to the room!", 38, Color::White()).SetWordWrapping(true);
    Engine::RectTransform& ok = Kit::Place(message.Object(), "BTN_Step", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {170, 110});
    Engine::Image& okBack = Kit::AddImage(ok, "UI/Button", Kit::Palette::Green);
    auto& okButton = ok.Object().AddComponent<Engine::Button>();
    okButton.SetTargetGraphic(&okBack);
    Kit::AddLabel(Kit::Inset(ok.Object(), "TMP_Ok", 10), "OK", 46, Color::White());
    message.Object().SetActive(false);
    view._stepShowMessageGraphics = &message.Object();
    view._stepShowMessageButton = &okButton;

    Engine::RectTransform& history = Kit::Place(panel, "GRP_StepHistory", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-32, 170});
    Kit::AddImage(history, "UI/Panel", Kit::Palette::Teal);
    Kit::AddLabel(Kit::Inset(history.Object(), "TMP_Step", 30), "Swipe the chat to read what the room said", 38,
                  Color::White())
        .SetWordWrapping(true);
    // The whole card takes the click, as there is no button in it.
    view._stepShowHistoryHintButton = &history.Object().AddComponent<Framework::ScreenClickView>();
    history.Object().SetActive(false);
    view._stepShowHistoryGraphics = &history.Object();

    Engine::RectTransform& hand = Kit::Centred(panel, "IMG_Hand", {140, 140});
    Kit::AddImage(hand, "Icons/Back", Kit::Palette::Gold, Engine::ImageType::Simple);
    auto controller = std::make_shared<Engine::AnimatorController>("ChatHand");
    controller->AddParameter("swipe", Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Idle");
    view._stepShowHistoryHandAnimator = &hand.Object().AddComponent<Engine::Animator>(controller);
    view._stepShowHistoryButton = &hand.Object().AddComponent<Framework::ScreenClickView>();
    hand.Object().SetActive(false);
    view._stepShowHistoryHandGraphics = &hand.Object();
}

void BuildGlass(Engine::SceneObject& panel) {
    // Called before the rest is built, so that the glass lies behind the list and the input.
    Kit::AddImage(Kit::Inset(panel, "IMG_Glass", 0), "UI/Panel", Glass);
}

void PlaceAtLowerLeft(Engine::SceneObject& object) {
    // With the pivot in the corner, a change of size leaves the lower left corner in place and the
    // panel grows up and to the right.
    object.TransformAs<Engine::RectTransform>().SetPivot({0, 0});
}

}  // namespace

// A plate is the name's rectangle made 28 wider and 8 higher and moved 4 right: behind a name 200
// wide it runs from -10 to 218. It stretches by its anchors, so it follows a new name's width by
// itself. The two frames and the plate start hidden.
void AddNameplates(Engine::SceneObject& nameLine) {
    for (const Nameplate& plate : Nameplates) {
        Engine::RectTransform& rect = Kit::Place(nameLine, "NP_" + std::to_string(static_cast<int>(plate.id)),
                                                 {0, 0}, {1, 1}, {0.5f, 0.5f}, {4, 0}, {28, 8});
        Kit::AddImage(rect, "UI/Pill", plate.color);
        auto& nameplate = rect.Object().AddComponent<ChatNameplateItemView>();
        nameplate._itemId = plate.id;
        Engine::RectTransform& current = Kit::Inset(rect.Object(), "IMG_Current", 0);
        Kit::AddImage(current, "UI/Frame", Kit::Palette::Gold);
        current.Object().SetActive(false);
        nameplate._current = &current.Object();
        Engine::RectTransform& selected = Kit::Inset(rect.Object(), "IMG_Selected", 0);
        Kit::AddImage(selected, "UI/Frame", Color::White());
        selected.Object().SetActive(false);
        nameplate._selected = &selected.Object();
        rect.Object().SetActive(false);
    }
}

// Adds the image, scroll and mask to the view itself and returns the mask, which BuildList stores
// in the list. Content starts without height, since no rows are in it yet.
Engine::RectMask2D& AddScrollArea(Engine::SceneObject& view) {
    // Almost invisible, but a graphic that can catch drags beginning between the rows.
    view.AddComponent<Engine::Image>().SetColor(Color(0, 0, 0, 0.01f));
    Engine::RectTransform& content = Kit::Place(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    Engine::RectTransform& barRect = Kit::Place(view, "Scrollbar", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {10, 0});
    Engine::RectTransform& handle = Kit::Inset(barRect.Object(), "Handle", 0);
    Kit::AddImage(handle, "UI/Pill", Color(1, 1, 1, 0.35f));
    auto& bar = barRect.Object().AddComponent<Engine::Scrollbar>();
    bar.SetHandleRect(&handle);
    bar.SetDirection(Engine::ScrollbarDirection::BottomToTop);
    scroll.SetVerticalScrollbar(&bar);
    return view.AddComponent<Engine::RectMask2D>();
}

// The order of the calls is also the drawing order: glass, list, input, tab and steps, so the lock
// hint and the steps cover the rows. The view has to exist before the calls that fill its fields.
ChatView& BuildChatView(Engine::SceneObject& object) {
    PlaceAtLowerLeft(object);
    BuildGlass(object);
    auto& view = object.AddComponent<ChatView>();
    view._chatList = &BuildList<GameChatListView>(object, AboveInput(RoomRows), false);
    BuildInput(object, view, RoomRows);
    BuildToggle(object, view);
    BuildUnlockSteps(object, view);
    return view;
}

// Built like the room's chat, but without the tab and the unlock steps, with host mode's sizes and
// with rows that take a long press.
HostModeChatView& BuildHostModeChatView(Engine::SceneObject& object, Engine::SceneObject& popUpParent) {
    PlaceAtLowerLeft(object);
    BuildGlass(object);
    auto& view = object.AddComponent<HostModeChatView>();
    view._chatList = &BuildList<HostModeChatListView>(object, AboveInput(HostModeRows), true, HostModeRows);
    BuildInput(object, view, HostModeRows);

    // The template is changed first and copied afterwards, since the copy takes what the template
    // holds at that moment. The view must point into the copy, because this function's hold on the
    // template ends when it returns.
    std::shared_ptr<Engine::SceneTemplate> clear = Framework::BuildGenericPopUpTemplate();
    Engine::SceneObject& layout = clear->Root();
    layout.SetName("PlayerClearPopUp");
    auto& texts = *layout.GetComponent<Framework::PopUpTextView>();
    texts._titleText->SetText("CLEAR MESSAGES");
    texts._titleText->SetFontSize(56);
    texts._confirmButtonText->SetText("CLEAR");
    layout.Find("Panel/IMG_Icon")->SetActive(false);
    auto& panel = layout.Find("Panel")->TransformAs<Engine::RectTransform>();
    panel.SetSizeDelta({panel.SizeDelta().x, 760});
    auto& description = texts._descriptionText->Object().TransformAs<Engine::RectTransform>();
    description.SetAnchoredPosition({0, -330});
    description.SetSizeDelta({780, 260});
    Engine::SceneObject& copy = Engine::Instantiate(layout, popUpParent);
    // A pop-up of the scene: out of sight until it opens.
    copy.Transform().SetLocalScale({0, 0, 0});
    view._playerClearPopUp = copy.GetComponent<Framework::GenericPopUpView>();
    return view;
}

NewcomersView& BuildNewcomersView(Engine::SceneObject& object) {
    PlaceAtLowerLeft(object);
    BuildGlass(object);
    // Ends 14 + 60 = 74 below the top, so the list's top margin of 84 leaves 10 under it. With no
    // input here, the list's bottom margin is just 16.
    Engine::RectTransform& title = Kit::PlaceFromTop(object, "TMP_Title", {0, 14}, {PanelWidth - 40, 60});
    Kit::AddLabel(title, "NEWCOMERS", 40, Kit::Palette::Gold);
    auto& view = object.AddComponent<NewcomersView>();
    view._newcomersList = &BuildList<NewcomersListView>(object, {10, 6, 84, 16}, false);
    return view;
}

ChatMutePlayerView& BuildChatMutePlayerView(Engine::SceneObject& object, bool moderatorMode) {
    Engine::RectTransform& back = Kit::Inset(object, "IMG_Back", 0);
    Kit::AddImage(back, "UI/Panel", Kit::Palette::Panel);
    Kit::AddImage(Kit::Inset(back.Object(), "IMG_Border", 0), "UI/Frame", Kit::Palette::Gold);
    auto& view = object.AddComponent<ChatMutePlayerView>();
    // Set at build time, because the view reads it once for its close delay, when it starts or
    // first opens.
    view._isZuvMode = moderatorMode;

    Engine::RectTransform& face = TopLeft(object, "IMG_Player", {36, 50}, {200, 200});
    // The view remembers the sprite this image starts with and goes back to it at the start of
    // each opening.
    view._playerImage = &Kit::AddRoundPicture(face, Kit::Palette::Gold, Kit::Palette::Panel, 12, "IMG_Picture",
                                              LeagueKit::NoPictureSprite());
    Engine::RectTransform& ring = Kit::Centred(face.Object(), "IMG_Ring", {200, 200});
    Kit::AddImage(ring, "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple);

    Engine::RectTransform& name = TopLeft(object, "TMP_Name", {270, 40}, {440, 70});
    view._playerName = &Kit::AddLabel(name, "", 50, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // The same 440 as the box above. The name is cut by this number, so the two have to change
    // together.
    view._nameWidth = 440;
    Engine::LayoutIntent::Declare(name.Object(), Engine::LayoutIntent::Shortens,
                                  "a long player name is cut to its box with an ellipsis");
    Engine::RectTransform& levelIcon = TopLeft(object, "IMG_Level", {270, 118}, {50, 50});
    Kit::AddImage(levelIcon, "Icons/Star", Kit::Palette::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& level = TopLeft(object, "TMP_Level", {330, 112}, {200, 60});
    view._playerLevel = &Kit::AddLabel(level, "", 44, Kit::Palette::Gold, Engine::FontStyle::Bold, Engine::TextAlignment::Left);

    Engine::RectTransform& mute = TopLeft(object, "BTN_Mute", {270, 190}, {250, 90});
    Engine::Image& muteBack = Kit::AddImage(mute, "UI/Button", Kit::Palette::Pink);
    auto& muteButton = mute.Object().AddComponent<Engine::Button>();
    muteButton.SetTargetGraphic(&muteBack);
    Kit::AddLabel(Kit::Inset(mute.Object(), "TMP_Mute", 10), "MUTE", 42, Color::White());
    view._muteButton = &muteButton;

    Engine::RectTransform& invite = TopLeft(object, "BTN_Invite", {540, 190}, {290, 90});
    Engine::Image& inviteBack = Kit::AddImage(invite, "UI/Button", Kit::Palette::Blue);
    auto& inviteButton = invite.Object().AddComponent<Engine::Button>();
    inviteButton.SetTargetGraphic(&inviteBack);
    Engine::RectTransform& inviteIcon = Kit::Place(invite.Object(), "IMG_Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 0}, {48, 48});
    // The plus is the icon the view keeps as its default and puts back when an invite can be sent.
    view._inviteButtonIcon = &Kit::AddImage(inviteIcon, "Icons/Plus", Color::White(), Engine::ImageType::Simple);
    // The label starts where the icon ends: 290 - 80 = 210 wide with its middle at 145 + 30 = 175,
    // so it runs from 70 to 280.
    Engine::RectTransform& inviteText = Kit::Place(invite.Object(), "TMP_Invite", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-80, 0});
    view._inviteButtonText = &Kit::AddLabel(inviteText, "", 40, Color::White());
    view._inviteButton = &inviteButton;
    view._checkmarkIcon = Engine::DrawnSprites::Find("Icons/Check");

    Engine::RectTransform& close = Kit::Place(object, "BTN_Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-44, -44}, {72, 72});
    Engine::Image& closeDisc = Kit::AddImage(close, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    // Takes no clicks itself, so they reach the disc, which is the button's graphic.
    Kit::AddImage(Kit::Centred(close.Object(), "Icon", {40, 40}), "Icons/Close", Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& closeButton = close.Object().AddComponent<Engine::Button>();
    closeButton.SetTargetGraphic(&closeDisc);
    view._closeButton = &closeButton;
    // Given the same button, so that the back key ends the panel's life the way a tap on it does.
    object.AddComponent<Framework::BackKeyCloser>()._closeButton = &closeButton;
    return view;
}

ChatHudView& BuildChatHudView(Engine::SceneObject& object) {
    Engine::RectTransform& disc = Kit::Inset(object, "IMG_Disc", 0);
    Kit::AddImage(disc, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    Engine::RectTransform& icon = Kit::Centred(disc.Object(), "IMG_Chat", {HudSize * 0.55f, HudSize * 0.55f});
    Kit::AddImage(icon, "Icons/Mail", Color::White(), Engine::ImageType::Simple);
    return object.AddComponent<ChatHudView>();
}

}  // namespace Tovak::Application::Views::ChatTemplates
