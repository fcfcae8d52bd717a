/*
 * Builds the scene template of a set's layout in code: a root sized to the grid, two hidden glows
 * and the places laid out row by row. The pieces are wired straight into the view's public fields,
 * so the template comes out ready for CollectionSetView to fill. Places are added in index order,
 * and the view later matches animals to places by that same index.
 */
#include "collections/views/CollectionSetTemplates.h"

#include <string>

#include "collections/views/CollectionFigureTemplates.h"
#include "collections/views/CollectionRarityLook.h"
#include "collections/views/CollectionSetView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::CollectionSetTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr float Place = 130;
constexpr float Gap = 16;

}  // namespace

// `columns` must be above zero, since it divides. Five places in three columns give (5 + 2) / 3 =
// 2 rows, a width of 3 * 130 + 2 * 16 = 422 and a height of 2 * 130 + 16 = 276.
std::shared_ptr<Engine::SceneTemplate> Build(int places, int columns) {
    const int rows = (places + columns - 1) / columns;
    const float width = columns * Place + (columns - 1) * Gap;
    const float height = rows * Place + (rows - 1) * Gap;
    auto made = Engine::SceneTemplate::Create<RectTransform>("CollectionSet" + std::to_string(places));
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({width, height});
    auto& view = root.AddComponent<CollectionSetView>();
    for (auto [objects, rarity, name] :
         {std::tuple{&view._silverObjects, Api::rarity_silver, "IMG_SilverGlow"},
          std::tuple{&view._goldObjects, Api::rarity_gold, "IMG_GoldGlow"}}) {
        const Color look = CollectionRarityLook::ColorOf(rarity);
        RectTransform& glow = Kit::Centred(root, name, {width + 30, height + 30});
        Kit::AddImage(glow, "UI/Panel", Color(look.r, look.g, look.b, 0.22f)).SetRaycastTarget(false);
        // Both glows start off; CollectionSetView::SetFrame switches on the one for the shown
        // rarity.
        glow.Object().SetActive(false);
        objects->emplace_back(&glow.Object());
    }
    // One figure template per rarity is shared by all the places of this layout.
    const auto plain = CollectionFigureTemplates::Build("PlainSetPet", Api::rarity_plain, Place - 10, true);
    const auto silver =
        CollectionFigureTemplates::Build("SilverSetPet", Api::rarity_silver, Place - 10, true);
    const auto gold = CollectionFigureTemplates::Build("GoldSetPet", Api::rarity_gold, Place - 10, true);
    for (int index = 0; index < places; ++index) {
        const int row = index / columns;
        // A short last row is centred by its own width. With five places in three columns the
        // second row holds two: rowWidth is 276, and x comes to -138 + 65 = -73 and then 73.
        const int inRow = std::min(columns, places - row * columns);
        const float rowWidth = inRow * Place + (inRow - 1) * Gap;
        const float x = -rowWidth / 2 + Place / 2 + (index % columns) * (Place + Gap);
        RectTransform& place = Kit::PlaceFromTop(root, "Place_" + std::to_string(index),
                                                 {x, row * (Place + Gap)}, {Place, Place});
        Engine::Image& back =
            Kit::AddImage(place, "UI/Circle", Color(1, 1, 1, 0.06f), Engine::ImageType::Simple);
        auto& holder = place.Object().AddComponent<CollectionItemHolderView>();
        auto& button = place.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&back);
        button.SetInteractable(false);
        holder._button = &button;
        holder._itemTransform = &Kit::Centred(place.Object(), "Item", {Place, Place});
        holder._plainItem = plain;
        holder._silverItem = silver;
        holder._goldItem = gold;
        view._itemHolders.emplace_back(&holder);
    }
    return made;
}

}  // namespace Tovak::Application::Views::CollectionSetTemplates
