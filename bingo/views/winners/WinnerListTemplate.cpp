/*
 * Builds the winners list in code: background, mask, scroll view, placeholder line and one hidden
 * row that serves as the list's item prefab. BuildRow creates the row's parts and hands them to
 * its TopWinnerView, while BuildWinnerListView sets up the list's parameters around that row. The
 * rectangle needs its final width before the call, because the row's measures are worked out from
 * it once.
 */
#include "bingo/views/winners/WinnerListTemplate.h"

#include <iterator>
#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/winners/WinnerListView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::BingoClient {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;
using Engine::Color;

// Used for the row's own size and for the list's default item size, so the two stay equal. The
// offsets in BuildRow centre each part in this height, for example 30 + 80 + 30 for the badge, and
// have to be changed along with it.
constexpr float RowHeight = 140;

void BuildRow(Engine::RectTransform& row, float width) {
    row.SetSizeDelta({width, RowHeight});
    Kit::AddImage(row, "UI/Panel", Colors::Dim);
    auto& view = row.Object().AddComponent<TopWinnerView>();
    const Color badges[] = {Colors::Gold, Color::FromBytes(0xB0, 0xBE, 0xC5),
                            Color::FromBytes(0xD0, 0x8A, 0x4E), Kit::Palette::Purple};
    // The badges are stacked on one spot and added in place order, so index 0 belongs to place 1.
    // The fourth colour is the one after gold, silver and bronze.
    for (std::size_t index = 0; index < std::size(badges); ++index) {
        Engine::RectTransform& badge = Kit::PlaceFromTop(
            row.Object(), "IMG_Place_" + std::to_string(index + 1), {-width / 2 + 70, 30}, {80, 80});
        Kit::AddImage(badge, "UI/Circle", badges[index], Engine::ImageType::Simple);
        view._placeImages.emplace_back(&badge.Object());
    }
    // Takes the same spot as the badges and is added after them, so that the number stands over
    // the badge.
    Engine::RectTransform& place =
        Kit::PlaceFromTop(row.Object(), "TMP_Place", {-width / 2 + 70, 30}, {80, 80});
    view._placeText = &Kit::AddLabel(place, "", 40, Colors::Number);

    Engine::RectTransform& avatar =
        Kit::PlaceFromTop(row.Object(), "Avatar", {-width / 2 + 190, 15}, {110, 110});
    view._avatarImage = &Kit::AddImage(Kit::Centred(avatar.Object(), "IMG_Face", {92, 92}), "Icons/Smile",
                                       Colors::Soft, Engine::ImageType::Simple);
    view._frameImage = &Kit::AddImage(Kit::Centred(avatar.Object(), "IMG_Frame", {110, 110}), "UI/Ring",
                                      Colors::Gold, Engine::ImageType::Simple);

    // The 520 is what the other parts take: the name starts 300 from the row's left edge, past the
    // avatar that ends at 245, and stops 220 from the right edge, before the level box. A row 1000
    // wide leaves 480 for the name.
    const float nameWidth = width - 520;
    Engine::RectTransform& name = Kit::PlaceFromTop(row.Object(), "TMP_Name", {40, 40}, {nameWidth, 60});
    view._nameText =
        &Kit::AddLabel(name, "", 44, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // The same width as the text's box, so the cut falls where the box ends.
    view._nameWidth = nameWidth;
    Engine::LayoutIntent::Declare(name.Object(), Engine::LayoutIntent::Shortens,
                                  "a long player name is cut to its box with an ellipsis");

    Engine::RectTransform& level = Kit::PlaceFromTop(row.Object(), "Level", {width / 2 - 90, 35}, {130, 70});
    Kit::AddImage(level, "UI/Button", Kit::Palette::Blue);
    Engine::RectTransform& levelText = Kit::Inset(level.Object(), "TMP_Level", 10);
    view._levelText = &Kit::AddLabel(levelText, "", 38, Color::White());
}

}  // namespace

WinnerListView& BuildWinnerListView(Engine::RectTransform& rect) {
    Engine::SceneObject& root = rect.Object();
    Kit::AddImage(rect, "UI/Panel", Colors::Panel);
    Engine::RectTransform& content = root.CreateChild<Engine::RectTransform>("Content");
    root.AddComponent<Engine::RectMask2D>();
    auto& scroll = root.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);

    Engine::RectTransform& placeholder = Kit::Centred(root, "TMP_Placeholder", {700, 80});
    Kit::AddLabel(placeholder, "No winners yet", 40, Colors::Soft, Engine::FontStyle::Normal);

    Engine::RectTransform& row = root.CreateChild<Engine::RectTransform>("WinnerRow");
    // The 40 is the left and right padding of 20 each, set in the list parameters below; change
    // them together.
    BuildRow(row, rect.SizeDelta().x - 40);
    // The row is the pattern that the list's rows are made from, so it must not show itself.
    row.Object().SetActive(false);

    Framework::ListParams params;
    params.itemPrefab = &row;
    params.padding = {20, 20, 20, 20};
    params.spacing = 12;
    params.defaultItemSize = RowHeight;
    params.recycleBinCapacity = 3;
    auto& list = root.AddComponent<WinnerListView>(params);
    // The list hides this object in its OnStart.
    list._placeholder = &placeholder.Object();
    return list;
}

}  // namespace Tovak::BingoClient
