#include "platform/ads/AdStandInView.h"

#include <cmath>
#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Ads {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

constexpr Color Backdrop = Color::FromBytes(16, 24, 40);
constexpr Color PanelColor = Color::FromBytes(30, 41, 59);
constexpr Color Gold = Color::FromBytes(251, 191, 36);
constexpr Color Muted = Color::FromBytes(203, 213, 225);
constexpr Color CloseRed = Color::FromBytes(229, 57, 53);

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

}  // namespace

AdStandInView& AdStandInView::Show(Engine::Scene& scene, double seconds, EndCallback onEnd) {
    Engine::SceneObject& root = scene.CreateObject<RectTransform>("RewardedAdStandIn").Object();
    root.DontDestroyOnLoad();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    root.AddComponent<Engine::CanvasScaler>();

    // The backdrop covers the screen and takes every touch, so nothing under the ad can be pressed.
    auto& backdrop = root.CreateChild<RectTransform>("Backdrop");
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.SetSizeDelta({0, 0});
    AddImage(backdrop, "", Backdrop);

    auto& title = AddLabel(Place(root, "TMP_Title", {0.5f, 1}, {0, -330}, {760, 180}), std::string(Title), 72,
                           Color::White(), true);
    title.SetWordWrapping(true);

    auto& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 60}, {840, 900});
    AddImage(panel, "UI/Panel", PanelColor);
    auto& ring = Place(panel.Object(), "Ring", {0.5f, 0.5f}, {0, 90}, {500, 500});
    AddImage(ring, "UI/Ring", Gold);
    auto& secondsText = AddLabel(Place(ring.Object(), "TMP_Seconds", {0.5f, 0.5f}, {0, 0}, {460, 300}), "",
                                 220, Color::White(), true);
    AddLabel(Place(panel.Object(), "TMP_SecondsLeft", {0.5f, 0}, {0, 190}, {760, 90}), "seconds left", 58,
             Muted, false);
    AddLabel(Place(panel.Object(), "TMP_Hint", {0.5f, 0}, {0, 80}, {760, 80}),
             "The reward comes when it ends", 42, Muted, false);

    auto& closeRect = Place(root, "CloseButton", {0.5f, 0}, {0, 300}, {520, 150});
    auto& closeImage = AddImage(closeRect, "UI/Button", CloseRed);
    auto& closeButton = closeRect.Object().AddComponent<Engine::Button>();
    closeButton.SetTargetGraphic(&closeImage);
    AddLabel(Place(closeRect.Object(), "TMP_Close", {0.5f, 0.5f}, {0, 0}, {500, 130}), "Close", 64,
             Color::White(), true);

    auto& view = root.AddComponent<AdStandInView>();
    view.titleLabel = &title;
    view.secondsLabel = &secondsText;
    view.length_ = seconds;
    view.shownAt_ = scene.World().Loop().UnscaledTime();
    view.onEnd_ = std::move(onEnd);
    view.closeClick_ = closeButton.OnClick().Add([self = Engine::Ref<AdStandInView>(&view)] {
        if (self) {
            self->Close();
        }
    });
    view.Refresh();
    return view;
}

double AdStandInView::SecondsLeft() const {
    const double elapsed = Object().World()->Loop().UnscaledTime() - shownAt_;
    return std::max(0.0, length_ - elapsed);
}

void AdStandInView::OnUpdate() {
    if (ended_) {
        return;
    }
    if (SecondsLeft() <= 0) {
        End(true, true);
        return;
    }
    Refresh();
}

void AdStandInView::OnDestroy() {
    End(false, false);
}

void AdStandInView::Refresh() {
    if (secondsLabel) {
        secondsLabel->SetText(std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
    }
}

void AdStandInView::End(bool rewarded, bool destroyObject) {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (destroyObject) {
        Object().Destroy();
    }
    if (auto onEnd = std::move(onEnd_)) {
        onEnd(rewarded);
    }
}

}  // namespace Tovak::Ads
