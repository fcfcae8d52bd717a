/*
 * Shows a host through a HostBinding, which calls UpdateIcon at each host update and delivers the
 * loaded picture. SetHost writes the texts and then starts the picture or shows the empty card.
 * The layout, appear and flight states each come in two forms: one that jumps to the end state at
 * once and one that returns a stream which does its work over time.
 */
#include "lobby/contracts/views/HostIconView.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/animation/AnimationExtensions.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "room/contracts/IHostViewModel.h"

namespace Tovak::Application {

void HostIconView::Pool::OnSpawned(HostIconView& view) {
    view.SetLayoutActive(true);
    view.SetViewActive(true);
    view.Object().SetAsLastSibling();
}

void HostIconView::Pool::OnDespawned(HostIconView& view) {
    view.StopFollowingHost();
}

void HostIconView::OnCreate() {
    // Read once, before SetLayoutActive or a tween can write 0 to the element; from then on this
    // field is the record of the full width.
    if (Engine::LayoutElement* element = _layoutElement.Get()) {
        _preferredWidth = element->PreferredWidth();
    }
}

void HostIconView::OnDestroy() {
    // The update connection and the running load both call back into this card, so they must end
    // before it does.
    _host->Clear();
}

void HostIconView::SetHost(std::shared_ptr<IHostViewModel> host) {
    if (!_host->Bind(std::move(host), [this] { UpdateIcon(); })) {
        return;
    }
    // Written before the null check, so an empty card also gets its default name and cleared
    // facts.
    WriteTexts();
    if (Host() == nullptr) {
        CleanUp();
        Show(_loading, false);
        Show(_noImage, true);
        return;
    }
    UpdateIcon();
}

void HostIconView::UpdateIcon() {
    const std::shared_ptr<IHostViewModel>& host = Host();
    Show(_loading, host != nullptr && host->IsAvatarLoading());
    // The card falls back to the placeholder until a picture arrives, so the previous host's
    // avatar is not seen during the load. When the host has no picture the callback never runs and
    // the placeholder stays.
    Show(_noImage, true);
    if (_avatar) {
        _avatar->Object().SetActive(false);
    }
    _host->LoadPicture([this](std::shared_ptr<Engine::Sprite> picture) {
        // A load that ended without a picture arrives here as null, which keeps the placeholder up
        // and the avatar hidden.
        Show(_noImage, picture == nullptr);
        if (_avatar) {
            _avatar->Object().SetActive(picture != nullptr);
            if (picture != nullptr) {
                _avatar->SetSprite(std::move(picture));
            }
        }
        Show(_loading, false);
    });
}

void HostIconView::SetLayoutActive(bool active) {
    if (Engine::LayoutElement* element = _layoutElement.Get()) {
        element->SetPreferredWidth(active ? _preferredWidth : 0);
    }
}

Rx::Observable<Rx::Unit> HostIconView::SetLayoutActiveAnimated(bool active, float seconds) {
    // The work starts when someone subscribes, which may be after the card is gone, so the card is
    // held by a Ref that is checked then.
    const Engine::Ref<HostIconView> self(this);
    return Rx::Observable<>::Create<Rx::Unit>(
        [self, active, seconds](const Rx::Observer<Rx::Unit>& observer) {
            Engine::LayoutElement* element = self ? self->_layoutElement.Get() : nullptr;
            if (element == nullptr) {
                observer.OnNext(Rx::Unit());
                observer.OnCompleted();
                return Rx::Disposable();
            }
            HostIconView& view = *self;
            // The old tween is finished before the new starting width is written; left running, it
            // would go on writing to the same element.
            if (view._preferredWidthTween.IsActive()) {
                view._preferredWidthTween.Complete();
            }
            const float end = active ? view._preferredWidth : 0;
            // The width jumps to the opposite end first. For a card made with 240, true runs from
            // 0 to 240 and false from 240 to 0, whatever width it had before.
            element->SetPreferredWidth(active ? 0 : view._preferredWidth);
            const Engine::Ref<Engine::LayoutElement> target(element);
            Tween::Tweener tween = Tween::To([target] { return target ? target->PreferredWidth() : 0.0f; },
                                             [target](float width) {
                                                 if (target) {
                                                     target->SetPreferredWidth(width);
                                                 }
                                             },
                                             end, seconds)
                                       .SetEase(Tween::Ease::Linear)
                                       .SetTarget(*element);
            view._preferredWidthTween = tween;
            const Rx::Disposable completion = tween.OnCompleteAsObservable().Subscribe(observer);
            return Rx::Disposable::Create([tween, target, end, completion]() mutable {
                // The completion is dropped first, so ending the stream early does not notify the
                // observer. A tween that has already ended is left alone, so a width set since
                // then is not overwritten.
                completion.Dispose();
                if (tween.IsActive()) {
                    tween.Kill();
                    if (target) {
                        target->SetPreferredWidth(end);
                    }
                }
            });
        });
}

void HostIconView::SetViewActive(bool active) {
    if (Engine::Animation* animation = _animation.Get()) {
        PutAtEnd(*animation, _appearAnimationClip, active);
    }
}

Rx::Observable<Rx::Unit> HostIconView::SetViewActiveAnimated(bool active) {
    // One clip serves both directions: hiding plays the appear clip backward.
    return Framework::AnimationExtensions::PlayState(_animation.Get(), _appearAnimationClip, !active, false);
}

void HostIconView::SetFlightActive(bool active) {
    if (Engine::Animation* animation = _animation.Get()) {
        // Each direction has its own clip here, so the pose wanted is the end of the chosen clip
        // in both cases.
        PutAtEnd(*animation, active ? _flightStartAnimationClip : _flightEndAnimationClip, true);
    }
}

Rx::Observable<Rx::Unit> HostIconView::SetFlightActiveAnimated(bool active) {
    return Framework::AnimationExtensions::PlayState(
        _animation.Get(), active ? _flightStartAnimationClip : _flightEndAnimationClip, false, false);
}

void HostIconView::CleanUp() {
    if (_avatar) {
        _avatar->SetSprite(nullptr);
    }
}

void HostIconView::WriteTexts() {
    const std::shared_ptr<IHostViewModel>& host = Host();
    if (_name) {
        _name->SetText(_host->DisplayName());
    }
    // No host and a host without facts both give an empty list. Missing entries are written as
    // empty text, so with a single fact the second label is cleared rather than left with an
    // earlier host's fact.
    const std::vector<std::string> facts = host != nullptr
                                               ? host->MetaStrings().value_or(std::vector<std::string>{})
                                               : std::vector<std::string>{};
    if (_firstMetaString) {
        _firstMetaString->SetText(!facts.empty() ? facts[0] : "");
    }
    if (_secondMetaString) {
        _secondMetaString->SetText(facts.size() > 1 ? facts[1] : "");
    }
}

void HostIconView::Show(const Engine::Ref<Engine::SceneObject>& marker, bool shown) {
    if (Engine::SceneObject* object = marker.Get()) {
        object->SetActive(shown);
    }
}

void HostIconView::PutAtEnd(Engine::Animation& animation, const std::string& clip, bool atEnd) {
    // A clip name the animation does not know leaves the card as it is. Otherwise Sample applies
    // the new time within this call.
    if (Engine::AnimationState* state = animation.State(clip)) {
        state->SetNormalizedTime(atEnd ? 1.0f : 0.0f);
        animation.Sample();
    }
}

}  // namespace Tovak::Application
