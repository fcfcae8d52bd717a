/*
 * Builds the countdown screen in code and ends it through one gate. Each frame either refreshes
 * the number or, with no time left, ends the ad with the reward; Close and destruction go through
 * the same End without it. The first caller to reach End decides the result, and the callback gets
 * it then.
 */
#include "platform/ads/AdStandInView.h"

#include <cmath>
#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/standins/StandInKit.h"

namespace Tovak::Ads {

namespace {

using Engine::Color;
using StandIns::AddImage;
using StandIns::AddLabel;
using StandIns::Place;
using namespace StandIns::Colors;

constexpr Color CloseRed = Color::FromBytes(229, 57, 53);

}  // namespace

AdStandInView& AdStandInView::Show(Engine::Scene& scene, double seconds, EndCallback onEnd) {
    // Nothing under the ad can be pressed.
    Engine::SceneObject& root = StandIns::AddOverlay(scene, "RewardedAdStandIn", SortingOrder, Backdrop);

    auto& title = AddLabel(Place(root, "TMP_Title", {0.5f, 1}, {0, -330}, {760, 180}), std::string(Title), 72,
                           Color::White(), true);
    title.SetWordWrapping(true);

    auto& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 60}, {840, 900});
    AddImage(panel, "UI/Panel", Panel);
    auto& ring = Place(panel.Object(), "Ring", {0.5f, 0.5f}, {0, 90}, {500, 500});
    AddImage(ring, "UI/Ring", Gold);
    auto& secondsText = AddLabel(Place(ring.Object(), "TMP_Seconds", {0.5f, 0.5f}, {0, 0}, {460, 300}), "",
                                 220, Color::White(), true);
    AddLabel(Place(panel.Object(), "TMP_SecondsLeft", {0.5f, 0}, {0, 190}, {760, 90}), "seconds left", 58,
             Muted, false);
    AddLabel(Place(panel.Object(), "TMP_Hint", {0.5f, 0}, {0, 80}, {760, 80}),
             "The reward comes when it ends", 42, Muted, false);

    auto& closeButton =
        StandIns::AddButton(root, "CloseButton", {0, 300}, {520, 150}, CloseRed, "Close", 64, "TMP_Close");

    auto& view = root.AddComponent<AdStandInView>();
    view.titleLabel = &title;
    view.secondsLabel = &secondsText;
    view.length_ = seconds;
    // Time is measured from this reading rather than summed per frame, so uneven frames add no
    // drift.
    view.shownAt_ = scene.World().Loop().UnscaledTime();
    view.onEnd_ = std::move(onEnd);
    // The handler holds a Ref, not the bare view, so a click after the view is gone does nothing.
    view.closeClick_ = closeButton.OnClick().Add([self = Engine::Ref<AdStandInView>(&view)] {
        if (self) {
            self->Close();
        }
    });
    // The label was made empty; this shows the full length at once instead of waiting for the
    // first update.
    view.Refresh();
    return view;
}

double AdStandInView::SecondsLeft() const {
    const double elapsed = Object().World()->Loop().UnscaledTime() - shownAt_;
    // A long frame can overshoot: 6 seconds into a 5 second ad gives 0, not -1.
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
        // Rounded up, so 0.5 seconds left still reads "1"; zero is not drawn by an update, which
        // ends the ad instead.
        secondsLabel->SetText(std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
    }
}

void AdStandInView::End(bool rewarded, bool destroyObject) {
    if (ended_) {
        return;
    }
    // Set before Destroy and the callback: the OnDestroy that follows calls End again and must
    // find it already ended, or the owner would hear twice.
    ended_ = true;
    if (destroyObject) {
        Object().Destroy();
    }
    if (auto onEnd = std::move(onEnd_)) {
        onEnd(rewarded);
    }
}

}  // namespace Tovak::Ads
