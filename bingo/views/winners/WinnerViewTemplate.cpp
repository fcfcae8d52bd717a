/*
 * Builds the winner widgets in code: the entry template of the grid, the round winners panel and
 * the host winners list. Each builder creates the child rectangles, puts images and labels on them
 * and stores pointers to these parts in the fields of the view component. Widths and heights are
 * worked out from the rectangle's SizeDelta at the time of the call, so the caller has to size the
 * rectangle first.
 */
#include "bingo/views/winners/WinnerViewTemplate.h"

#include <iterator>
#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/winners/HostWinnersView.h"
#include "bingo/views/winners/WinnerListTemplate.h"
#include "bingo/views/winners/WinnerView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace Tovak::BingoClient {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;
using Engine::Color;

// Three entries with the grid's spacing of 20 need 3 * 300 + 2 * 20 = 940 units of width. One row
// of 320 fits the grid height of 340.
constexpr Engine::Vector2 EntrySize{300, 320};
constexpr float GridHeight = 340;
constexpr float HeadingHeight = 110;
constexpr float HostRowHeight = 56;

// The avatar of a winner entry: face and frame, centred at the point.
void AddAvatar(Framework::ProfileAvatarView& view, Engine::SceneObject& parent, Engine::Vector2 at,
               float size) {
    Engine::RectTransform& avatar = Kit::PlaceFromTop(parent, "Avatar", at, {size, size});
    // The face takes 84% of the frame: at size 150 it is 126 wide, which leaves a rim of 12 on
    // each side.
    view._avatarImage =
        &Kit::AddImage(Kit::Centred(avatar.Object(), "IMG_Face", {size * 0.84f, size * 0.84f}), "Icons/Smile",
                       Colors::Soft, Engine::ImageType::Simple);
    view._frameImage = &Kit::AddImage(Kit::Centred(avatar.Object(), "IMG_Frame", {size, size}), "UI/Ring",
                                      Colors::Gold, Engine::ImageType::Simple);
}

// A fixed height in its parent's vertical layout, or the room left when flexible.
void LayoutHeight(Engine::RectTransform& rect, float height, bool flexible) {
    auto& element = rect.Object().AddComponent<Engine::LayoutElement>();
    element.SetPreferredHeight(height);
    // With the minimum equal to the preferred height the layout cannot squeeze a fixed row. A
    // flexible one may shrink to nothing and takes the spare height through its weight of 1.
    element.SetMinHeight(flexible ? 0 : height);
    element.SetFlexibleHeight(flexible ? 1 : 0);
}

// Stacks the children from the top, centred and at their own widths. With controlHeight the
// heights come from the children's LayoutElement, so each child needs one, as LayoutHeight adds;
// without it the children keep the height of their SizeDelta, as the host rows do.
Engine::VerticalLayoutGroup& Column(Engine::SceneObject& object, float spacing, bool controlHeight) {
    auto& layout = object.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(controlHeight);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return layout;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildTopWinnerEntry() {
    auto entry = Engine::SceneTemplate::Create<Engine::RectTransform>("TopWinner");
    Engine::SceneObject& root = entry->Root();
    root.TransformAs<Engine::RectTransform>().SetSizeDelta(EntrySize);
    Kit::AddImage(root.TransformAs<Engine::RectTransform>(), "UI/Panel", Colors::Dim);
    auto& view = root.AddComponent<TopWinnerView>();
    AddAvatar(view, root, {0, 24}, 150);
    const Color badges[] = {Colors::Gold, Color::FromBytes(0xB0, 0xBE, 0xC5),
                            Color::FromBytes(0xD0, 0x8A, 0x4E), Kit::Palette::Purple};
    // The badges share one spot, x = -300 / 2 + 50 = -100 from the middle, and the place label
    // uses the same rectangle. Their order matters: _placeImages[0] is the gold IMG_Place_1.
    for (std::size_t index = 0; index < std::size(badges); ++index) {
        Engine::RectTransform& badge = Kit::PlaceFromTop(root, "IMG_Place_" + std::to_string(index + 1),
                                                         {-EntrySize.x / 2 + 50, 12}, {76, 76});
        Kit::AddImage(badge, "UI/Circle", badges[index], Engine::ImageType::Simple);
        view._placeImages.emplace_back(&badge.Object());
    }
    Engine::RectTransform& place =
        Kit::PlaceFromTop(root, "TMP_Place", {-EntrySize.x / 2 + 50, 12}, {76, 76});
    view._placeText = &Kit::AddLabel(place, "", 38, Colors::Number);
    Engine::RectTransform& name = Kit::PlaceFromTop(root, "TMP_Name", {0, 186}, {EntrySize.x - 24, 56});
    view._nameText = &Kit::AddLabel(name, "", 38, Color::White());
    Engine::RectTransform& level = Kit::PlaceFromTop(root, "Level", {0, 250}, {130, 56});
    Kit::AddImage(level, "UI/Button", Kit::Palette::Blue);
    view._levelText = &Kit::AddLabel(Kit::Inset(level.Object(), "TMP_Level", 8), "", 32, Color::White());
    return entry;
}

WinnerView& BuildWinnerView(Engine::RectTransform& rect) {
    Engine::SceneObject& root = rect.Object();
    const Engine::Vector2 size = rect.SizeDelta();
    Kit::AddImage(rect, "UI/Panel", Colors::CardRim);
    Engine::RectTransform& inner = Kit::Inset(root, "IMG_Panel", 8);
    inner.SetOffsetMin({8, 8});
    inner.SetOffsetMax({-8, -8});
    Kit::AddImage(inner, "UI/Panel", Colors::Panel);
    auto& view = root.AddComponent<WinnerView>();

    Engine::RectTransform& body = Kit::Inset(root, "GRP_Body", 20);
    body.SetOffsetMax({-20, -20});
    body.SetOffsetMin({20, 20});
    Column(body.Object(), 16, true);

    Engine::RectTransform& heading = body.Object().CreateChild<Engine::RectTransform>("TMP_Title");
    // The 16 taken off is the column's spacing, so the heading of 94 and the gap after it fill
    // HeadingHeight exactly.
    heading.SetSizeDelta({size.x - 40, HeadingHeight - 16});
    LayoutHeight(heading, HeadingHeight - 16, false);
    Kit::AddLabel(heading, "ROUND WINNERS", 56, Colors::Gold);

    Engine::RectTransform& grid = body.Object().CreateChild<Engine::RectTransform>("GRP_TopWinners");
    grid.SetSizeDelta({size.x - 40, GridHeight});
    LayoutHeight(grid, GridHeight, false);
    auto& gridLayout = grid.Object().AddComponent<Engine::GridLayoutGroup>();
    gridLayout.SetCellSize(EntrySize);
    gridLayout.SetSpacing({20, 20});
    gridLayout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    gridLayout.SetConstraintCount(3);
    gridLayout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The component sits on the grid object itself, so switching that object off also takes the
    // grid's row out of the column.
    auto& top = grid.Object().AddComponent<TopWinners>();
    top._grid = &grid.Object();
    top._topWinnerTemplate = BuildTopWinnerEntry();
    view._topWinners = &top;

    Engine::RectTransform& list = body.Object().CreateChild<Engine::RectTransform>("GRP_WinnerList");
    // This is the size with the grid hidden. For a panel 1000 high the body has 960: the list gets
    // 960 - 94 - 16 = 850, or 850 - 340 - 16 = 494 when the grid is shown.
    list.SetSizeDelta({size.x - 40, size.y - 40 - HeadingHeight});
    LayoutHeight(list, 0, true);
    view._lastWinnerList = &BuildWinnerListView(list);
    return view;
}

Views::HostWinner::HostWinnersView& BuildHostWinnersView(Engine::RectTransform& rect) {
    Engine::SceneObject& root = rect.Object();
    const Engine::Vector2 size = rect.SizeDelta();
    Kit::AddImage(rect, "UI/Panel", Colors::Panel);
    auto& view = root.AddComponent<Views::HostWinner::HostWinnersView>();
    Engine::RectTransform& heading = Kit::PlaceFromTop(root, "TMP_Winners", {0, 20}, {size.x - 40, 80});
    view._textWinners = &Kit::AddLabel(heading, "", 52, Colors::Gold);

    // The rows start 10 below the heading, which ends at 20 + 80 = 100, and taking 130 off the
    // height leaves 20 free at the bottom.
    Engine::RectTransform& rows = Kit::PlaceFromTop(root, "GRP_Rows", {0, 110}, {size.x - 40, size.y - 130});
    Column(rows.Object(), 6, false);
    Engine::RectTransform& row = rows.Object().CreateChild<Engine::RectTransform>("HostWinnerItem");
    row.SetSizeDelta({size.x - 40, HostRowHeight});
    Kit::AddImage(row, "UI/Panel", Colors::Dim);
    auto& item = row.Object().AddComponent<Views::HostWinner::HostWinnerItemView>();
    // Offsets count from the middle of the row, whose left edge is at -size.x / 2 + 20. The place
    // is thus centred 50 from that edge and the avatar 120; the name begins 220 from it, since 90
    // - (size.x - 300) / 2 = -size.x / 2 + 240.
    Engine::RectTransform& place =
        Kit::PlaceFromTop(row.Object(), "TMP_Place", {-size.x / 2 + 70, 0}, {70, HostRowHeight});
    item._placeText = &Kit::AddLabel(place, "", 34, Colors::Gold);
    AddAvatar(item, row.Object(), {-size.x / 2 + 140, 3}, HostRowHeight - 6);
    Engine::RectTransform& name =
        Kit::PlaceFromTop(row.Object(), "TMP_Name", {90, 0}, {size.x - 300, HostRowHeight});
    item._nameText =
        &Kit::AddLabel(name, "", 34, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    view._winnersItemViews.emplace_back(&item);
    return view;
}

}  // namespace Tovak::BingoClient
