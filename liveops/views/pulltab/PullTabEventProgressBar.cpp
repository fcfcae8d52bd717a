/*
 * Draws a milestone segment through the event bar, or the completed state written over that same
 * bar. Both setters take one of two paths by allMilestonesCompleted_, which SetValueWithCompletion
 * stores and SetValue only reads. The completed path fills the bar, writes its own look at once,
 * and writes it again after a running animation ends. settle_ holds that wait, and leaving the
 * state or destroying the component drops it.
 */
#include "liveops/views/pulltab/PullTabEventProgressBar.h"

#include "framework/ui/ViewKit.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Views {

namespace Kit = Framework::ViewKit;

void PullTabEventProgressBar::SetValueWithCompletion(int oldValue, int current, int total,
                                                     bool allMilestonesCompleted) {
    // Stored before either path runs, because the delayed write in ShowCompletionState reads it to
    // decide whether the completed look still applies.
    allMilestonesCompleted_ = allMilestonesCompleted;
    if (allMilestonesCompleted) {
        ShowCompletionState();
        return;
    }
    // Hiding comes before the new value: it drops a pending wait, which could otherwise end with
    // this animation and put the completion message over the fresh numbers.
    HideCompletionState();
    if (_bar) {
        _bar->SetValue(oldValue, current, total);
    }
}

void PullTabEventProgressBar::SetValue(int oldValue, int current, int total) {
    if (allMilestonesCompleted_) {
        ShowCompletionState();
    } else if (_bar) {
        _bar->SetValue(oldValue, current, total);
    }
}

void PullTabEventProgressBar::ShowCompletionState() {
    if (!_bar) {
        return;
    }
    // A full bar without a rise takes over a running animation; what it writes as it ends is written over.
    _bar->SetValue(1, 1, 1);
    ApplyCompletion();
    // The look is already applied, but an animation still running can write its own text and fill
    // on later frames. The wait polls each frame and applies the look once more when the animation
    // stops.
    if (_bar->IsAnimating()) {
        settle_->Set(Rx::Observable<>::EveryUpdate()
                         .TakeWhile([this](std::int64_t) { return _bar && _bar->IsAnimating(); })
                         .Subscribe([](std::int64_t) {}, [](std::exception_ptr) {},
                                    [this] {
                                        if (allMilestonesCompleted_) {
                                            ApplyCompletion();
                                        }
                                    }));
    }
}

void PullTabEventProgressBar::ApplyCompletion() {
    if (_bar->_progressText) {
        _bar->_progressText->SetText(_completionMessage);
    }
    if (_checkmarkObject) {
        _checkmarkObject->SetActive(true);
    }
    if (_bar->_progressBarSlider) {
        _bar->_progressBarSlider->SetValue(1);
    }
    if (_bar->_boxAnimator) {
        _bar->_boxAnimator->SetInteger(Application::Views::EventProgressBar::State(), 1);
    }
}

void PullTabEventProgressBar::OnDestroy() {
    // The waiting stream's callbacks hold this, so it is dropped before the component goes.
    settle_->Set(Rx::Disposable());
    Engine::Component::OnDestroy();
}

void PullTabEventProgressBar::HideCompletionState() {
    settle_->Set(Rx::Disposable());
    if (_checkmarkObject) {
        _checkmarkObject->SetActive(false);
    }
}

PullTabEventProgressBar& BuildPullTabEventProgressBar(Engine::SceneObject& parent, Engine::Vector2 at,
                                                      Engine::Vector2 size) {
    // The rect is 1.6 bar heights tall and the bar is offset by 0.3, half of the extra 0.6: a
    // 50-unit bar gets an 80-unit rect and an offset of 15.
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, "GRP_PullTabProgress", at, {size.x, size.y * 1.6F});
    auto& view = rect.Object().AddComponent<PullTabEventProgressBar>();
    Application::Views::EventProgressBar& bar =
        Application::Views::EventWidgetTemplates::BuildProgressBar(rect.Object(), {0, size.y * 0.3F}, size);
    view._bar = &bar;
    // The completed state's one line, clear of the box over the track's right end.
    if (bar._progressText) {
        bar._progressText->SetWordWrapping(false);
        auto& text = bar._progressText->Object().TransformAs<Engine::RectTransform>();
        // For a 50-unit bar, box is 80: the text narrows by 32 and moves 16 left. With a centred
        // pivot its left edge stays and its right edge retreats by 32.
        const float box = size.y * 1.6F;
        text.SetSizeDelta({-box * 0.4F, 0});
        text.SetAnchoredPosition({-box * 0.2F, 0});
    }
    const float mark = size.y * 1.1F;
    Engine::RectTransform& check = Kit::Place(rect.Object(), "IMG_Checkmark", {1, 0.5F}, {1, 0.5F},
                                              {0.5F, 0.5F}, {-size.y * 0.8F, 0}, {mark, mark});
    Kit::AddImage(check, "UI/Circle", Kit::Palette::Green, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Centred(check.Object(), "TMP_Check", {mark, mark}), "OK", mark * 0.4F,
                  Engine::Color::White());
    view._checkmarkObject = &check.Object();
    check.Object().SetActive(false);
    return view;
}

}  // namespace Tovak::Views
