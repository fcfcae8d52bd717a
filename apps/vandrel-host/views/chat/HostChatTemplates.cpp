/*
 * Builds the object trees of the host chat in code: the chat list, the player events column, the
 * player panel and the confirmation. Each public builder fills the object it is given; those that
 * add a view store the created parts in its fields. Both kinds of list go through BuildList, which
 * makes the scroll area and the row template from BuildRow, and BuildAvatar serves these rows as
 * well as the two fixed rows of the events column. Object names matter here: other code finds
 * parts by paths such as "GRP_Avatar/bg_level", so a rename has to be made on both sides.
 */
#include "apps/vandrel-host/views/chat/HostChatTemplates.h"

#include <algorithm>
#include <string>

#include "apps/vandrel-host/views/chat/HandleWhileOverflowing.h"
#include "apps/vandrel-host/views/chat/HostChatView.h"
#include "apps/vandrel-host/views/chat/HostConfirmationView.h"
#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"
#include "apps/vandrel-host/views/chat/PlayerEventChatListView.h"
#include "apps/vandrel-host/views/chat/PlayerEventCustomItemViewsHolder.h"
#include "apps/vandrel-host/views/chat/PlayerEventsChatView.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/ui/RoundPicture.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "room/views/chat/ChatTemplates.h"
#include "room/views/leagues/LeagueKit.h"

namespace Tovak::HostApplication::Views::HostChatTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

constexpr float RowFont = 32;
constexpr float AvatarSize = 88;
constexpr float AvatarLeft = 18;
// Leaves 4 around the avatar on each side: 88 + 8 = 96.
constexpr float AvatarGroupSize = AvatarSize + 8;
constexpr float BadgeSize = 50;
// The badge's centre sits this far in from the avatar group's lower right corner; it hangs out beyond it.
constexpr float BadgeInset = 8;
// Every text line of a row, wrapped ones too, starts this far right of the level badge.
constexpr float BadgeGap = 14;
// Works out as 18 + 96 - 8 + 25 + 14 = 145: the badge's centre lies at 106, its right edge at 131,
// and the gap follows. BuildRow casts the sum to int for the padding, so a fraction would shift
// the message against the name line, which uses the float.
constexpr float TextLeft = AvatarLeft + AvatarGroupSize - BadgeInset + BadgeSize / 2 + BadgeGap;
constexpr float TitleHeight = 70;
constexpr Color Glass = Color(0.06f, 0.03f, 0.14f, 0.88f);
constexpr Color RowTint = Color(1, 1, 1, 0.06f);
// A child at the parent's top left, `at` right and down from the corner.
Engine::RectTransform& TopLeft(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                               Engine::Vector2 size) {
    // The y axis points up, so a distance down from the top edge turns negative: {18, 12} is
    // placed at {18, -12}.
    return Kit::Place(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
}

// Takes the child out of its parent's layout group, which then neither moves it nor counts its
// size.
void IgnoreLayout(Engine::RectTransform& rect) {
    rect.Object().AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
}

// Nothing is connected to the click here; the caller stores the returned button in its view.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                          Engine::Vector2 size, const std::string& text, Color color, float fontSize = 38) {
    Engine::RectTransform& rect = TopLeft(parent, name, at, size);
    Engine::Image& back = Kit::AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Text", 12), text, fontSize, Color::White());
    return button;
}

// Anchored to the upper right corner, unlike AddButton's buttons, so it stays in the corner
// whatever the panel's width.
Engine::Button& AddCloseButton(Engine::SceneObject& parent) {
    Engine::RectTransform& rect =
        Kit::Place(parent, "BTN_Close", {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {76, 76});
    Engine::Image& back = Kit::AddImage(rect, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Engine::RectTransform& cross = Kit::Centred(rect.Object(), "IMG_Close", {44, 44});
    Kit::AddImage(cross, "Icons/Close", Color::White(), Engine::ImageType::Simple);
    return button;
}

// Called before the panel's other parts are added, so that these come later among the children and
// are drawn over the back. With no inset, back and border cover the whole object.
void AddPanelBack(Engine::SceneObject& object) {
    Engine::RectTransform& back = Kit::Inset(object, "IMG_Back", 0);
    Kit::AddImage(back, "UI/Panel", Kit::Palette::Panel);
    Kit::AddImage(Kit::Inset(back.Object(), "IMG_Border", 0), "UI/Frame", Kit::Palette::Gold);
}

// The avatar, the level badge ("bg_level") and its number, at "GRP_Avatar".
void BuildAvatar(Engine::SceneObject& row) {
    Engine::RectTransform& group =
        TopLeft(row, "GRP_Avatar", {AvatarLeft, 12}, {AvatarGroupSize, AvatarGroupSize});
    // A chat row stacks its children in a vertical layout group, which would push the avatar into
    // the text column and add its height to the row. The fixed rows of the events column have no
    // such group, so there this changes nothing.
    IgnoreLayout(group);
    Engine::RectTransform& avatarRect =
        Kit::Centred(group.Object(), "ProfileAvatar", {AvatarSize, AvatarSize});
    auto& avatar = avatarRect.Object().AddComponent<Framework::ProfileAvatarView>();
    // The sender's picture shows untinted and round inside the frame, as on the room's chat rows.
    avatar._avatarImage = &Kit::AddRoundPicture(avatarRect, Kit::Palette::Gold, Color(0, 0, 0, 0), 7,
                                                "IMG_Face", Application::Views::LeagueKit::NoPictureSprite());
    Engine::RectTransform& ring = Kit::Centred(avatarRect.Object(), "IMG_Frame", {AvatarSize, AvatarSize});
    avatar._frameImage = &Kit::AddImage(ring, "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple);

    // The centre lies 8 in from the group's right edge and 10 above its foot. With a size of 50
    // the badge reaches 17 past the right edge and 15 below the foot.
    Engine::RectTransform& badge = Kit::Place(group.Object(), "bg_level", {1, 0}, {1, 0}, {0.5f, 0.5f},
                                              {-BadgeInset, 10}, {BadgeSize, BadgeSize});
    Kit::AddImage(badge, "UI/Circle", Color::White(), Engine::ImageType::Simple);
    // Same place as the badge, but its sibling and not its child: it is added later to lie on top,
    // and it has to be shown and hidden on its own.
    Engine::RectTransform& level = Kit::Place(group.Object(), "GRP_Level", {1, 0}, {1, 0}, {0.5f, 0.5f},
                                              {-BadgeInset, 10}, {BadgeSize, BadgeSize});
    Kit::AddLabel(Kit::Centred(level.Object(), "TMP_Level", {BadgeSize, 38}), "", 26, Kit::Palette::Ink);
}

// A row as wide as `rowWidth`: the name line (sizing the nameplate behind the name, holding the selection
// highlight), the message line and the avatar.
Engine::RectTransform& BuildRow(Engine::SceneObject& parent, float rowWidth) {
    // The row stretches to its parent's width, so rowWidth serves the highlight alone. The height
    // of 112 is a start value that the size fitter below replaces.
    Engine::RectTransform& row = Kit::Place(parent, "ChatRow", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 112});
    Engine::Image& tint = row.Object().AddComponent<Engine::Image>();
    tint.SetSprite(Engine::DrawnSprites::Find("UI/Panel"));
    tint.SetType(Engine::ImageType::Sliced);
    tint.SetColor(RowTint);
    auto& layout = row.Object().AddComponent<Engine::VerticalLayoutGroup>();
    // Only the message line takes part in this layout; avatar, name line and icons are left out of
    // it. The row's height is thus the message's height plus 16 above and 16 below.
    layout.SetPadding({static_cast<int>(TextLeft), 18, 16, 16});
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    row.Object().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    // The button sits on the row itself, with the row's tint as its graphic, so a tap is not
    // limited to the text.
    row.Object().AddComponent<Engine::Button>().SetTargetGraphic(&tint);

    BuildAvatar(row.Object());
    // The name line, as wide as the name, 6 above the message line that draws the name: it sizes the
    // sender's nameplate behind the name, as the room's chat rows do, and holds the selection highlight,
    // which runs from it to the text column's end.
    Engine::RectTransform& name = TopLeft(row.Object(), "TMP_Name", {TextLeft, 10}, {0, RowFont + 14});
    IgnoreLayout(name);
    // Alpha 0 keeps the text measured but unseen; drawn, it would double the name that the message
    // line shows.
    Kit::AddLabel(name, "", RowFont, Color(1, 1, 1, 0), Engine::FontStyle::Bold,
                  Engine::TextAlignment::TopLeft)
        .SetWordWrapping(false);
    // The width starts at 0 and follows the label's text, which stays on one line because wrapping
    // is off.
    name.Object().AddComponent<Engine::ContentSizeFitter>().SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    Application::Views::ChatTemplates::AddNameplates(name.Object());
    // The name line's own width changes with the name, so the highlight gets a fixed width instead
    // of stretching with its parent. For a row 672 wide that is 672 - 145 - 4 = 523, running from
    // 135 to 658 across the row. The clamp keeps a very narrow panel from giving a negative width.
    Engine::RectTransform& highlight = Kit::Place(name.Object(), "Nameplate_1", {0, 0}, {0, 1}, {0, 0.5f},
                                                  {-10, 0}, {std::max(0.0f, rowWidth - TextLeft - 4), 6});
    Kit::AddImage(highlight, "UI/Pill", Color::FromBytes(0x43, 0xA0, 0x47, 0xC0));

    // Position and size are start values; the layout group sets both, with the width running from
    // the left padding to the right one.
    Engine::RectTransform& message = TopLeft(row.Object(), "TMP_Message", {TextLeft, 16}, {400, 50});
    Engine::Label& text = Kit::AddLabel(message, "", RowFont, Color::White(), Engine::FontStyle::Normal,
                                        Engine::TextAlignment::TopLeft);
    text.SetWordWrapping(true);
    // A one-line message still takes 72, which with the padding makes a row of at least 16 + 72 +
    // 16 = 104. Without it a short row would be much lower than its avatar.
    message.Object().AddComponent<Engine::LayoutElement>().SetMinHeight(AvatarSize - 16);

    // Lies over the start of the message line, outside the layout, so it does not push the text
    // aside by itself. The mark inside starts hidden.
    Engine::RectTransform& icons = TopLeft(row.Object(), "Icons", {TextLeft - 2, 16}, {42, 42});
    IgnoreLayout(icons);
    Engine::RectTransform& verified = Kit::Centred(icons.Object(), "Icon_verified", {38, 38});
    Kit::AddImage(verified, "UI/Circle", Kit::Palette::Blue, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(verified.Object(), "IMG_Check", {26, 26}), "Icons/Check", Color::White(),
                  Engine::ImageType::Simple);
    verified.Object().SetActive(false);
    return row;
}

// TList must be a component that can be built from ChatParams and has a _rectMask field.
template <class TList>
TList& BuildList(Engine::SceneObject& panel) {
    // Stretches with the panel and leaves 10 at each side, 74 at the top for the title and 12 at
    // the foot: the height is 86 less than the panel's, and the centre sits 31 lower.
    Engine::RectTransform& view = Kit::Place(panel, "List", {0, 0}, {1, 1}, {0.5f, 0.5f},
                                             {0, -TitleHeight / 2 + 4}, {-20, -TitleHeight - 16});
    // The list follows the newest line while its scrollbar is at that end (as the room's chat does).
    Engine::RectMask2D& mask = Application::Views::ChatTemplates::AddScrollArea(view.Object());
    // Goes on the same object as the scroll area, because it looks for the ScrollRect on its own
    // object.
    view.Object().AddComponent<HandleWhileOverflowing>();
    Application::Views::ChatParams params;
    // The last row's level badge hangs below it: room for it at the foot.
    params.padding = {0, 8, 8, 24};
    // The rows span the list (the panel less 10 each side) inside its padding.
    const float panelWidth = panel.TransformAs<Engine::RectTransform>().SizeDelta().x;
    // SizeDelta equals the width only while the panel's anchors do not stretch sideways, so the
    // panel needs its fixed width before this runs. A panel 700 wide gives rows of 700 - 20 - 8 =
    // 672 and, below, a name width of 700 - 145 - 20 = 535.
    params.itemPrefab = &BuildRow(
        view.Object(), panelWidth - 20 - static_cast<float>(params.padding.left + params.padding.right));
    params.spacing = 8;
    // The same height that BuildRow gives a fresh row; change the two together.
    params.defaultItemSize = 112;
    params.recycleBinCapacity = 4;
    // A name leaves room on its line for the colon and the first words.
    params.nameWidth = std::max(0.0f, panelWidth - TextLeft - 20);
    // The params go in through the constructor, so they have to be complete by now.
    auto& list = view.Object().AddComponent<TList>(params);
    list._rectMask = &mask;
    return list;
}

}  // namespace

// The object must already have its width, since BuildList derives the row and name widths from it.
// The glass is added first to lie behind title and list.
HostChatView& BuildHostChatView(Engine::SceneObject& object, const char* title, int receiveMessageType) {
    Kit::AddImage(Kit::Inset(object, "IMG_Glass", 0), "UI/Panel", Glass);
    Engine::RectTransform& heading =
        Kit::Place(object, "TMP_Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -12}, {-48, TitleHeight - 16});
    Kit::AddLabel(heading, title, 36, Kit::Palette::Gold, Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left);
    auto& view = object.AddComponent<HostChatView>();
    view._receiveMessageType = receiveMessageType;
    view._chatList = &BuildList<HostChatListView>(object);
    return view;
}

PlayerEventsChatView& BuildPlayerEventsChatView(Engine::SceneObject& object) {
    auto& view = object.AddComponent<PlayerEventsChatView>();
    // Also creates the glass and the title, so it has to run before the lookup of "TMP_Title"
    // below.
    view._eventList = &BuildPlayerEventChatListView(object, "PLAYER EVENTS");
    // The title on one line in the narrow column.
    object.Find("TMP_Title")->GetComponent<Engine::Label>()->SetFontSize(32);
    // Builds one fixed row, `top` below the column's upper edge, and hands back its holder. The
    // row is no list item: it has no layout group, so its height stays at 88 + 24 = 112 however
    // long the message is.
    const auto customRow = [&object](const char* name, float top) -> PlayerEventCustomItemViewsHolder& {
        Engine::RectTransform& row =
            Kit::Place(object, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-20, AvatarSize + 24});
        Kit::AddImage(row, "UI/Panel", Color::FromBytes(0x4A, 0x2E, 0x86));
        BuildAvatar(row.Object());
        auto& holder = row.Object().AddComponent<PlayerEventCustomItemViewsHolder>();
        // BuildAvatar returns nothing, so its parts are fetched by path. The results are used
        // without a null check, which ties these paths to the names given there.
        holder._avatar =
            row.Object().Find("GRP_Avatar/ProfileAvatar")->GetComponent<Framework::ProfileAvatarView>();
        holder._levelBackImage = row.Object().Find("GRP_Avatar/bg_level")->GetComponent<Engine::Image>();
        holder._playerLevelText =
            row.Object().Find("GRP_Avatar/GRP_Level/TMP_Level")->GetComponent<Engine::Label>();
        // Starts at the same 145 as a list row's text and ends 12 before the right edge, with 8
        // free above and below.
        Engine::RectTransform& message = Kit::Place(row.Object(), "TMP_Message", {0, 0}, {1, 1}, {0, 0.5f},
                                                    {TextLeft, 0}, {-TextLeft - 12, -16});
        // Two lines of a smaller text beside the avatar in the narrow column.
        Engine::Label& text = Kit::AddLabel(message, "", RowFont - 4, Color::White(),
                                            Engine::FontStyle::Normal, Engine::TextAlignment::Left);
        text.SetWordWrapping(true);
        holder._messageText = &text;
        // Shown by the feed when a message comes.
        row.Object().SetActive(false);
        return holder;
    };
    // The two rows run from 70 to 182 and from 190 to 302 below the top, 8 apart. They cover the
    // upper part of the list, which begins at 74, and are added after it so that they lie over it.
    view._lastMessage = &customRow("LastMessage", TitleHeight);
    view._previousMessage = &customRow("PreviousMessage", TitleHeight + AvatarSize + 32);
    return view;
}

// Gives the list alone, without a chat view around it; the events column wraps it in its own view.
// The object needs its fixed width beforehand here too.
PlayerEventChatListView& BuildPlayerEventChatListView(Engine::SceneObject& object, const char* title) {
    Kit::AddImage(Kit::Inset(object, "IMG_Glass", 0), "UI/Panel", Glass);
    Engine::RectTransform& heading =
        Kit::Place(object, "TMP_Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -12}, {-48, TitleHeight - 16});
    Kit::AddLabel(heading, title, 36, Kit::Palette::Gold, Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left);
    return BuildList<PlayerEventChatListView>(object);
}

HostPlayerInfoView& BuildHostPlayerInfoView(Engine::SceneObject& object) {
    AddPanelBack(object);
    Engine::LayoutIntent::Declare(object, Engine::LayoutIntent::LiesOver,
                                  "the player panel opens over the chat lists and takes the taps while open");
    auto& view = object.AddComponent<HostPlayerInfoView>();
    Engine::RectTransform& face = TopLeft(object, "IMG_Player", {40, 40}, {180, 180});
    Kit::AddImage(face, "UI/Panel", Kit::Palette::Soft);
    Kit::AddImage(Kit::Centred(face.Object(), "IMG_Smile", {120, 120}), "Icons/Smile", Kit::Palette::Purple,
                  Engine::ImageType::Simple);
    // Added after the smile, so a picture drawn here covers it.
    Engine::RectTransform& picture = Kit::Centred(face.Object(), "RAW_Picture", {164, 164});
    view._playerImage = &picture.Object().AddComponent<Engine::RawImage>();

    Engine::RectTransform& name = TopLeft(object, "TMP_Name", {250, 40}, {640, 70});
    view._playerName =
        &Kit::AddLabel(name, "", 36, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    Engine::LayoutIntent::Declare(name.Object(), Engine::LayoutIntent::Shortens,
                                  "a long player name is cut to its box with an ellipsis");
    view._playerName->SetWordWrapping(false);
    view._nameWidth = 520;
    Engine::RectTransform& id = TopLeft(object, "TMP_Id", {250, 112}, {600, 50});
    view._playerId = &Kit::AddLabel(id, "", 34, Kit::Palette::Soft, Engine::FontStyle::Normal,
                                    Engine::TextAlignment::Left);
    // The id is shown character by character; anything in it that looks like a tag stays visible.
    view._playerId->SetRichText(false);

    view._copyIdButton =
        &AddButton(object, "BTN_CopyId", {250, 176}, {250, 80}, "COPY ID", Kit::Palette::Blue, 34);
    view._copyMessageButton =
        &AddButton(object, "BTN_CopyMessage", {520, 176}, {340, 80}, "COPY MESSAGE", Kit::Palette::Blue, 34);

    Engine::RectTransform& notVerified = TopLeft(object, "TMP_NotVerified", {80, 280}, {840, 110});
    Kit::AddLabel(notVerified, "Your host account is not verified: mute and clear are off.", 34,
                  Kit::Palette::Gold)
        .SetWordWrapping(true);
    // Holds the object of the not-verified notice, so activating this field's object shows the
    // warning.
    view._verifiedText = &notVerified.Object();
    Engine::RectTransform& refused = TopLeft(object, "TMP_Refused", {80, 280}, {840, 110});
    view._refusedText = &Kit::AddLabel(refused, "", 34, Kit::Palette::Gold);
    view._refusedText->SetWordWrapping(true);
    // Starts hidden because it shares its box with the notice above; showing one calls for hiding
    // the other.
    refused.Object().SetActive(false);
    Engine::LayoutIntent::Declare(refused.Object(), Engine::LayoutIntent::LiesOver,
                                  "the refusal notice takes the not-verified notice's place; only a verified "
                                  "host can be refused, so the two never show together");

    // The three buttons are 260 wide and 30 apart, from 80 to 920, in line with the edges of the
    // notices above.
    view._muteButton = &AddButton(object, "BTN_Mute", {80, 420}, {260, 100}, "MUTE", Kit::Palette::Pink);
    view._silentMuteButton =
        &AddButton(object, "BTN_SilentMute", {370, 420}, {260, 100}, "SILENT MUTE", Kit::Palette::Purple, 34);
    view._clearButton = &AddButton(object, "BTN_Clear", {660, 420}, {260, 100}, "CLEAR", Kit::Palette::Teal);
    view._closeButton = &AddCloseButton(object);
    return view;
}

// Builds the question with its answers; the text stays empty until it is set through _message.
HostConfirmationView& BuildHostConfirmationView(Engine::SceneObject& object) {
    AddPanelBack(object);
    Engine::LayoutIntent::Declare(
        object, Engine::LayoutIntent::LiesOver,
        "the confirmation opens over the player panel and takes the taps while open");
    auto& view = object.AddComponent<HostConfirmationView>();
    Engine::RectTransform& message = TopLeft(object, "TMP_Message", {80, 90}, {840, 200});
    view._message = &Kit::AddLabel(message, "", 42, Color::White());
    view._message->SetWordWrapping(true);
    view._confirmButton =
        &AddButton(object, "BTN_Confirm", {150, 360}, {320, 110}, "YES", Kit::Palette::Green);
    view._cancelButton =
        &AddButton(object, "BTN_Cancel", {530, 360}, {320, 110}, "CANCEL", Kit::Palette::Pink);
    view._closeButton = &AddCloseButton(object);
    // Starts closed, and only after all parts are in place. The player panel's builder, by
    // contrast, leaves its object's active state alone.
    object.SetActive(false);
    return view;
}

}  // namespace Tovak::HostApplication::Views::HostChatTemplates
