/*
 * Builds the purchase sheet as an overlay in the given scene and reports once how it ended. Show
 * creates the objects, fills in the view and connects the buttons to Buy and Cancel. Being
 * destroyed from outside also ends the sheet, as not bought, so the one who opened it still gets
 * an answer. Everything meets in End, where ended_ lets only the first ending through.
 */
#include "platform/purchasing/PurchaseSheetView.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/standins/StandInKit.h"

namespace Tovak::Purchasing {

namespace {

using Engine::Color;
using StandIns::AddButton;
using StandIns::AddImage;
using StandIns::AddLabel;
using StandIns::Place;
using namespace StandIns::Colors;

// The stand-ins' backdrop, a little see-through: the game shows dimly under the sheet.
constexpr Color Dim = Color::FromBytes(16, 24, 40, 220);
constexpr Color BuyGreen = Color::FromBytes(34, 160, 90);
constexpr Color CancelGrey = Color::FromBytes(100, 116, 139);

}  // namespace

PurchaseSheetView& PurchaseSheetView::Show(Engine::Scene& scene, const std::string& productTitle,
                                           const std::string& price, EndCallback onEnd) {
    // Nothing under the sheet can be pressed.
    Engine::SceneObject& root = StandIns::AddOverlay(scene, "PurchaseSheetStandIn", SortingOrder, Dim);

    // The sheet rises from the bottom of the screen, as the stores' own sheets do.
    auto& panel = Place(root, "Sheet", {0.5f, 0}, {0, 420}, {1000, 780});
    AddImage(panel, "UI/Panel", Panel);
    AddLabel(Place(panel.Object(), "TMP_Title", {0.5f, 1}, {0, -80}, {900, 90}), std::string(Title), 50, Muted,
             false);
    auto& product = AddLabel(Place(panel.Object(), "TMP_Product", {0.5f, 1}, {0, -220}, {900, 160}),
                             productTitle, 68, Color::White(), true);
    auto& priceText =
        AddLabel(Place(panel.Object(), "TMP_Price", {0.5f, 1}, {0, -380}, {900, 130}), price, 96, Gold, true);
    auto& buy =
        AddButton(panel.Object(), "BuyButton", {200, 130}, {340, 140}, BuyGreen, "Buy", 60, "TMP_Text");
    auto& cancel = AddButton(panel.Object(), "CancelButton", {-200, 130}, {340, 140}, CancelGrey, "Cancel",
                             60, "TMP_Text");

    auto& view = root.AddComponent<PurchaseSheetView>();
    view.productLabel = &product;
    view.priceLabel = &priceText;
    view.buyButton = &buy;
    view.cancelButton = &cancel;
    view.onEnd_ = std::move(onEnd);
    // The handlers hold a Ref and not a plain pointer, so a click that arrives after the view is
    // gone finds it empty and does nothing.
    const Engine::Ref<PurchaseSheetView> self(&view);
    // The buttons go with the view, and their handlers with them.
    static_cast<void>(buy.OnClick().Add([self] {
        if (self) {
            self->Buy();
        }
    }));
    static_cast<void>(cancel.OnClick().Add([self] {
        if (self) {
            self->Cancel();
        }
    }));
    return view;
}

// The object is already being destroyed here, so End is told not to destroy it again. After a
// normal ending this call finds ended_ set and returns.
void PurchaseSheetView::OnDestroy() { End(false, false); }

void PurchaseSheetView::End(bool bought, bool destroyObject) {
    if (ended_) {
        return;
    }
    // Set before Destroy, which leads to OnDestroy and so back into this method. Otherwise that
    // second call could report a bought product as cancelled.
    ended_ = true;
    if (destroyObject) {
        Object().Destroy();
    }
    // The callback is moved into a local variable, so it stays valid while it runs even if the
    // view goes away meanwhile. A sheet shown without a callback just closes.
    if (auto onEnd = std::move(onEnd_)) {
        onEnd(bought);
    }
}

}  // namespace Tovak::Purchasing
