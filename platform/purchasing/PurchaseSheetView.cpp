#include "platform/purchasing/PurchaseSheetView.h"

#include <utility>

#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Purchasing {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

constexpr Color Backdrop = Color::FromBytes(16, 24, 40, 220);
constexpr Color PanelColor = Color::FromBytes(30, 41, 59);
constexpr Color Gold = Color::FromBytes(251, 191, 36);
constexpr Color Muted = Color::FromBytes(203, 213, 225);
constexpr Color BuyGreen = Color::FromBytes(34, 160, 90);
constexpr Color CancelGrey = Color::FromBytes(100, 116, 139);

// A child rectangle of the given size, centred on a point of its parent (anchors at that point).
RectTransform& Place(Engine::SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Label& AddLabel(RectTransform& rect, std::string text, float size, Color color, bool bold) {
    auto& label = rect.Object().AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetStyle(bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
    label.SetRaycastTarget(false);
    label.SetWordWrapping(true);
    return label;
}

Engine::Image& AddImage(RectTransform& rect, std::string_view sprite, Color color) {
    auto& image = rect.Object().AddComponent<Engine::Image>();
    if (!sprite.empty()) {
        image.SetSprite(Engine::DrawnSprites::Find(sprite));
        image.SetType(Engine::ImageType::Sliced);
    }
    image.SetColor(color);
    return image;
}

Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Vector2 position, Color color,
                          std::string text) {
    auto& rect = Place(parent, std::move(name), {0.5f, 0}, position, {340, 140});
    auto& image = AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    AddLabel(Place(rect.Object(), "TMP_Text", {0.5f, 0.5f}, {0, 0}, {320, 120}), std::move(text), 60,
             Color::White(), true);
    return button;
}

}  // namespace

PurchaseSheetView& PurchaseSheetView::Show(Engine::Scene& scene, const std::string& productTitle,
                                           const std::string& price, EndCallback onEnd) {
    Engine::SceneObject& root = scene.CreateObject<RectTransform>("PurchaseSheetStandIn").Object();
    root.DontDestroyOnLoad();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    root.AddComponent<Engine::CanvasScaler>();

    // The backdrop covers the screen and takes every touch, so nothing under the sheet can be pressed.
    auto& backdrop = root.CreateChild<RectTransform>("Backdrop");
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.SetSizeDelta({0, 0});
    AddImage(backdrop, "", Backdrop);

    // The sheet rises from the bottom of the screen, as the stores' own sheets do.
    auto& panel = Place(root, "Sheet", {0.5f, 0}, {0, 420}, {1000, 780});
    AddImage(panel, "UI/Panel", PanelColor);
    AddLabel(Place(panel.Object(), "TMP_Title", {0.5f, 1}, {0, -80}, {900, 90}), std::string(Title), 50, Muted,
             false);
    auto& product = AddLabel(Place(panel.Object(), "TMP_Product", {0.5f, 1}, {0, -220}, {900, 160}),
                             productTitle, 68, Color::White(), true);
    auto& priceText =
        AddLabel(Place(panel.Object(), "TMP_Price", {0.5f, 1}, {0, -380}, {900, 130}), price, 96, Gold, true);
    auto& buy = AddButton(panel.Object(), "BuyButton", {200, 130}, BuyGreen, "Buy");
    auto& cancel = AddButton(panel.Object(), "CancelButton", {-200, 130}, CancelGrey, "Cancel");

    auto& view = root.AddComponent<PurchaseSheetView>();
    view.productLabel = &product;
    view.priceLabel = &priceText;
    view.buyButton = &buy;
    view.cancelButton = &cancel;
    view.onEnd_ = std::move(onEnd);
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

void PurchaseSheetView::OnDestroy() { End(false, false); }

void PurchaseSheetView::End(bool bought, bool destroyObject) {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (destroyObject) {
        Object().Destroy();
    }
    if (auto onEnd = std::move(onEnd_)) {
        onEnd(bought);
    }
}

}  // namespace Tovak::Purchasing
