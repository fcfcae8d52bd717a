/*
 * Builds the object trees of the two host gift views and wires their references. AddDisplay
 * attaches the requested view type and hands it the gift collection, the badge template and the
 * markers moved to the host screen's places. BuildHostGiftView adds the column container and one
 * inactive tile, which HostGiftView copies into the column for a notable gift. The partner room's
 * view stops after the display half.
 */
#include "apps/vandrel-host/views/gifts/HostGiftTemplates.h"

#include <iterator>

#include "apps/vandrel-host/views/gifts/BrasswingHostGiftView.h"

#include "apps/vandrel-host/views/gifts/HostGiftView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "room/views/gifts/GiftMarkersView.h"
#include "room/views/gifts/GiftTemplates.h"

namespace Tovak::HostApplication::Views::HostGiftTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

HostGiftContainerItemView& BuildTile(Engine::SceneObject& parent) {
    Engine::RectTransform& rect =
        Kit::Place(parent, "GiftTile", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {TileWidth, TileHeight});
    Kit::AddImage(rect, "UI/Panel", Color(0.06f, 0.03f, 0.14f, 0.9f));
    auto& tile = rect.Object().AddComponent<HostGiftContainerItemView>();
    Engine::RectTransform& highlight = Kit::Inset(rect.Object(), "IMG_Highlight", 0);
    Kit::AddImage(highlight, "UI/Frame", Kit::Palette::Gold);
    tile._highlight = &highlight.Object();
    // The slot spans 12 to 116 from the tile's left edge, which leaves a gap of 12 before the
    // texts at 128.
    Engine::RectTransform& slot =
        Kit::Place(rect.Object(), "GRP_Gift", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {104, 104});
    tile._giftState = &slot.Object();
    // Pivoted on its centre, 20 in from the corner and 48 wide, the number's circle sticks out of
    // the tile by 4 at the left and at the top.
    Engine::RectTransform& number =
        Kit::Place(rect.Object(), "GRP_Number", {0, 1}, {0, 1}, {0.5f, 0.5f}, {20, -20}, {48, 48});
    Kit::AddImage(number, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    tile._giftNumber =
        &Kit::AddLabel(Kit::Centred(number.Object(), "TMP_Number", {44, 36}), "", 28, Color::White());
    // Stretched across the tile with 140 taken off: from 128 the name gets 350 - 140 = 210, ending
    // 12 short of the right edge. SetData measures this width to cut the name.
    Engine::RectTransform& name =
        Kit::Place(rect.Object(), "TMP_Name", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {128, 20}, {-140, 50});
    tile._nameLabel =
        &Kit::AddLabel(name, "", 28, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    tile._nameLabel->SetWordWrapping(false);
    Engine::LayoutIntent::Declare(name.Object(), Engine::LayoutIntent::Shortens,
                                  "a long sender name is cut to its box with an ellipsis");
    Engine::RectTransform& level =
        Kit::Place(rect.Object(), "TMP_Level", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {128, -26}, {-140, 44});
    tile._playerLevelLabel = &Kit::AddLabel(level, "", 28, Kit::Palette::Gold, Engine::FontStyle::Normal,
                                            Engine::TextAlignment::Left);
    return tile;
}

// The display half of the room's gift view: the animations, the sender's badge and the markers.
template <class T>
T& AddDisplay(Engine::SceneObject& object) {
    // T has to derive from the room's GiftView, because the fields set here are inherited from it.
    auto& view = object.AddComponent<T>();
    view._giftCollection = Application::Views::GiftTemplates::BuildGiftCollection();
    view._badgeTemplate = Application::Views::GiftTemplates::BuildBadge();
    Application::Views::GiftMarkersView& markers = Application::Views::GiftTemplates::BuildMarkers(object);
    // The room's places lie in its video band, which on the host screen is the ball strip's: here a gift
    // plays in the screen's middle, over the winners list, clear of the strip, the counters and the gift
    // column (its markers from the screen's centre, y up).
    const Engine::Vector2 places[] = {{0, -255}, {-30, -258}, {15, -252}};
    // Ends at the smaller count: with two markers the third place goes unused, and a fourth marker
    // would keep the position it was built with.
    for (std::size_t i = 0; i < markers._markers.size() && i < std::size(places); ++i) {
        if (Engine::Transform* marker = markers._markers[i].Get()) {
            marker->Object().TransformAs<Engine::RectTransform>().SetAnchoredPosition(places[i]);
        }
    }
    view._giftContainer = &markers;
    return view;
}

}  // namespace

BrasswingHostGiftView& BuildBrasswingHostGiftView(Engine::SceneObject& object) {
    return AddDisplay<BrasswingHostGiftView>(object);
}

HostGiftView& BuildHostGiftView(Engine::SceneObject& object) {
    HostGiftView& view = AddDisplay<HostGiftView>(object);

    // Pinned to the top right corner, 20 in from the edge. The height holds four tiles with a
    // spacing of 10 each, 4 * 138 = 552, and so goes with HostGiftView::MaxTiles.
    Engine::RectTransform& column = Kit::Place(object, "GRP_MajorGifts", {1, 1}, {1, 1}, {1, 1},
                                               {-20, -ColumnTop}, {TileWidth, 4 * (TileHeight + 10)});
    auto& layout = column.Object().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    // The layout only stacks the tiles; with control and expansion off they keep their own 350 by
    // 128.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    view._majorGiftIconsContainer = &column.Object();
    // Built beside the column and not inside it: HostGiftView::Tiles walks the column's children
    // and would otherwise count, number and destroy the template.
    HostGiftContainerItemView& tile = BuildTile(object);
    tile.Object().SetActive(false);
    view._majorGiftTemplate = &tile;
    return view;
}

}  // namespace Tovak::HostApplication::Views::HostGiftTemplates
