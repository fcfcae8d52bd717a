/*
 * Builds the leaderboard tab out of scene objects and components: a title, a masked scroll list
 * with a hidden row template, and the player's own row laid over the list. FillRow makes both
 * rows, so the template and the pinned row have the same parts and set the same item view fields.
 * Build hands the template to the list adapter, both through the list parameters and as its row
 * reference, then gives the adapter the pinned row and the range it may move in. Row parts that
 * depend on a state are created hidden.
 */
#include "social/views/leaderboard/FriendsLeaderboardTemplate.h"

#include <array>
#include <string>
#include <utility>

#include "framework/list/ListParams.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"

namespace Tovak::Application::Views::FriendsLeaderboardTemplate {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

// Shared by the template row, the list's default item size, the removal panels and the pinned
// row's lower bound, so a new height has to go through this constant to keep them in step.
constexpr float RowHeight = 130;
// The strip above the list. The title ends at 10 + 60 = 70, which leaves 20 before the list starts
// at 90.
constexpr float TitleHeight = 90;
constexpr Color RowColor = Color::FromBytes(0x4B, 0x2C, 0x8A);
constexpr Color PlayerRowColor = Color::FromBytes(0x1E, 0x6E, 0x5A);
constexpr Color MedalInk = Color::FromBytes(0x4A, 0x25, 0x00);

// A child at the parent's left middle, its left edge `x` across.
RectTransform& FromLeft(SceneObject& parent, std::string name, float x, Engine::Vector2 size) {
    return Kit::Place(parent, std::move(name), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, size);
}

// The mirror of FromLeft. Callers give `x` as a positive distance inward and it is negated here,
// so 24 puts the right edge 24 inside the parent's.
RectTransform& FromRight(SceneObject& parent, std::string name, float x, Engine::Vector2 size) {
    return Kit::Place(parent, std::move(name), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-x, 0}, size);
}

// Adds the label to a rect the caller has already placed and returns it, so a row can keep the
// labels it fills later. Without word wrapping the text stays on one line.
Engine::Label& Text(RectTransform& rect, std::string text, float size, Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center) {
    Engine::Label& label =
        Kit::AddLabel(rect, std::move(text), size, color, Engine::FontStyle::Bold, alignment);
    label.SetWordWrapping(false);
    return label;
}

// `right` is the gap between the button's right edge and the parent's. The caption sits 10 inside
// the button, and the height of 84 fits within a row of 130.
Engine::Button& SmallButton(SceneObject& parent, std::string name, std::string caption, float right,
                            float width, Color color) {
    RectTransform& rect = FromRight(parent, std::move(name), right, {width, 84});
    Engine::Image& background = Kit::AddImage(rect, "UI/Button", color);
    Text(Kit::Inset(rect.Object(), "TMP_Caption", 10), std::move(caption), 34, Color::White());
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    return button;
}

// A row's parts over a rect of the list's width and RowHeight.
FriendsLeaderboardItemView& FillRow(RectTransform& row, Color background) {
    SceneObject& object = row.Object();
    Kit::AddImage(row, "UI/Panel", background);
    auto& view = object.AddComponent<FriendsLeaderboardItemView>();

    // The row's button lies under the rest, so the remove panel's buttons take their own taps.
    RectTransform& hit = Kit::Inset(object, "BTN_Row", 0);
    // Fully transparent, so nothing is seen, yet the button has a graphic covering the whole row.
    Engine::Image& hitImage = hit.Object().AddComponent<Engine::Image>();
    hitImage.SetColor(Color(0, 0, 0, 0));
    auto& rowButton = hit.Object().AddComponent<Engine::Button>();
    rowButton.SetTargetGraphic(&hitImage);
    view._button = &rowButton;

    // The frame spans the row and is created after the row's button, so it lies above it; with its
    // raycast target off, taps still reach the button.
    RectTransform& you = Kit::Inset(object, "IMG_PlayerState", 0);
    Kit::AddImage(you, "UI/Frame", Palette::Gold).SetRaycastTarget(false);
    you.Object().SetActive(false);
    view._playerState = &you.Object();

    // In order of place: entry i belongs to place i + 1, and _places is filled in the same order,
    // so place 1 is _places[0]. Reordering the colours would put them on the wrong places.
    const std::array<Color, 3> medals{Palette::Gold, Color::FromBytes(0xC8, 0xC8, 0xD4),
                                      Color::FromBytes(0xCD, 0x7F, 0x32)};
    for (std::size_t i = 0; i < medals.size(); ++i) {
        RectTransform& medal = FromLeft(object, "IMG_Place_" + std::to_string(i + 1), 24, {84, 84});
        Kit::AddImage(medal, "UI/Circle", medals[i], Engine::ImageType::Simple).SetRaycastTarget(false);
        Text(medal, std::to_string(i + 1), 44, MedalInk);
        medal.Object().SetActive(false);
        view._places.emplace_back(&medal.Object());
    }
    // Shares its spot with the medals: it spans 14 to 118 and they span 24 to 108, both centred on
    // 66. It starts empty and the medals start hidden, so neither shows through the other.
    view._commonPlace = &Text(FromLeft(object, "TMP_Place", 14, {104, 70}), "", 40, Palette::Soft);

    // Spans 134 to 230, between the place label that ends at 118 and the name that starts at 250.
    // The smile icon is the picture it starts with.
    RectTransform& avatar = FromLeft(object, "IMG_Avatar", 134, {96, 96});
    Engine::Image& picture = Kit::AddImage(avatar, "Icons/Smile", Palette::Soft, Engine::ImageType::Simple);
    picture.SetRaycastTarget(false);
    view._avatar = &picture;

    RectTransform& name = FromLeft(object, "TMP_Name", 250, {380, 64});
    view._name = &Text(name, "", 40, Color::White(), Engine::TextAlignment::Left);
    Engine::LayoutIntent::Declare(name.Object(), Engine::LayoutIntent::Shortens,
                                  "a long friend's name is cut to its box with an ellipsis");

    // Inside the 190 wide badge the star covers 12 to 68 and the level 70 to 176, so only 2
    // separates them; widening either one makes them overlap.
    RectTransform& score = FromRight(object, "GRP_Score", 24, {190, 84});
    Kit::AddImage(score, "UI/Button", Palette::Blue).SetRaycastTarget(false);
    Kit::AddImage(FromLeft(score.Object(), "IMG_Star", 12, {56, 56}), "Icons/Star", Palette::Gold,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._level = &Text(FromRight(score.Object(), "TMP_Level", 14, {106, 64}), "0", 40, Color::White());
    view._scoreState = &score.Object();

    // Takes the same right end of the row as the score and is created after it, so it lies over
    // the badge when switched on.
    RectTransform& remove = FromRight(object, "GRP_Remove", 0, {300, RowHeight});
    view._removeButton = &SmallButton(remove.Object(), "BTN_Remove", "REMOVE", 24, 230, Palette::Pink);
    remove.Object().SetActive(false);
    view._removeState = &remove.Object();

    // The widest of the three groups at the right end, with a background of its own to cover what
    // lies beneath. Across its 520 the question takes 20 to 220, YES 240 to 360 and NO 380 to 500,
    // which keeps a gap of 20 between neighbours.
    RectTransform& confirm = FromRight(object, "GRP_ConfirmRemoval", 0, {520, RowHeight});
    Kit::AddImage(confirm, "UI/Panel", Color::FromBytes(0x2A, 0x15, 0x55));
    Text(FromLeft(confirm.Object(), "TMP_Question", 20, {200, 60}), "Remove?", 34, Color::White(),
         Engine::TextAlignment::Left);
    view._confirmRemovalYesButton = &SmallButton(confirm.Object(), "BTN_Yes", "YES", 160, 120, Palette::Pink);
    view._confirmRemovalNoButton = &SmallButton(confirm.Object(), "BTN_No", "NO", 20, 120, Palette::Purple);
    confirm.Object().SetActive(false);
    view._confirmRemovalState = &confirm.Object();
    return view;
}

}  // namespace

FriendsLeaderboardView& Build(SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
    RectTransform& tab = Kit::PlaceFromTop(parent, "GRP_LeaderboardTab", at, size);
    Text(Kit::PlaceFromTop(tab.Object(), "TMP_Title", {0, 10}, {size.x - 60, 60}), "FRIENDS RANKING", 46,
         Palette::Gold);
    auto& view = tab.Object().AddComponent<FriendsLeaderboardView>();

    // The list takes all that is left under the title: a tab 1000 high gives it 910.
    const float listHeight = size.y - TitleHeight;
    RectTransform& listRect =
        Kit::PlaceFromTop(tab.Object(), "GRP_List", {0, TitleHeight}, {size.x, listHeight});
    Kit::AddImage(listRect, "UI/Panel", Color(0, 0, 0, 0.25f));
    // Rows scroll inside Content, and the mask on its parent cuts off what passes the list's
    // edges.
    RectTransform& content = listRect.Object().CreateChild<RectTransform>("Content");
    listRect.Object().AddComponent<Engine::RectMask2D>();
    auto& scroll = listRect.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);

    // The template that the list's rows are made from. It is switched off once filled, so it
    // doesn't show as a row itself.
    RectTransform& row = listRect.Object().CreateChild<RectTransform>("FriendRow");
    row.SetSizeDelta({size.x - 40, RowHeight});
    FillRow(row, RowColor);
    row.Object().SetActive(false);

    Framework::ListParams params;
    params.itemPrefab = &row;
    // The two 20s make up the 40 by which the rows are narrower than the list. The 16 is also the
    // pinned row's distance from the list's top and bottom edges, so these values change together.
    params.padding = {20, 20, 16, 16};
    params.spacing = 10;
    params.defaultItemSize = RowHeight;
    params.recycleBinCapacity = 3;
    auto& list = listRect.Object().AddComponent<FriendsLeaderboardListAdapter>(params);
    list._row = &row;
    view._friendsLeaderboardList = &list;

    // The pinned row, over the list: from just below the list's top edge to just above its bottom.
    const float top = TitleHeight + 16;
    // A child of the tab and not of the list, so it neither scrolls nor gets clipped, and being
    // created after the list it is drawn above it.
    RectTransform& pinned = Kit::PlaceFromTop(tab.Object(), "PlayerRow", {0, top}, {size.x - 40, RowHeight});
    FriendsLeaderboardItemView& player = FillRow(pinned, PlayerRowColor);
    Engine::LayoutIntent::Declare(pinned.Object(), Engine::LayoutIntent::LiesOver,
                                  "the player's row stays pinned over the list's rows");
    pinned.Object().SetActive(false);
    list._playerItemView = &player;
    // Heights below the top edge are negative. For a tab 1000 high the bounds are -106 and -(90 +
    // 910 - 16 - 130) = -854; at the lower one the row ends at 984, 16 above the list's bottom.
    // The tab must be at least 252 high, or the bounds change places.
    list._playerItemMinValue = -top;
    list._playerItemMaxValue = -(TitleHeight + listHeight - 16 - RowHeight);

    tab.Object().SetActive(false);
    return view;
}

}  // namespace Tovak::Application::Views::FriendsLeaderboardTemplate
