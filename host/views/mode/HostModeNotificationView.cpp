/*
 * Shows and hides the banner by scaling it between 0 and 1. ShowMessage sets colour and text,
 * shrinks what is showing, then starts a chain of two timers that grows the banner and later
 * shrinks it. One serial holder keeps that chain, so a new notice or Hide cancels the old one.
 */
#include "host/views/mode/HostModeNotificationView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/Observable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tovak::BingoClient {

bool HostModeNotificationView::SameColor(const Engine::Color& a, const Engine::Color& b) {
    const double r = static_cast<double>(a.r) - b.r;
    const double g = static_cast<double>(a.g) - b.g;
    const double bl = static_cast<double>(a.b) - b.b;
    const double al = static_cast<double>(a.a) - b.a;
    // The limit equals about 0.00001 in one channel, far below a byte step of 1/255, so only float
    // rounding is forgiven.
    return r * r + g * g + bl * bl + al * al < SameColorDistance;
}

void HostModeNotificationView::OnStart() {
    ADisposableView::OnStart();
    _transform = &Object().Transform();
    _transform->SetLocalScale({0, 0, 0});
}

void HostModeNotificationView::OnDestroy() {
    _messageDisposable->Dispose();
    if (_transform != nullptr) {
        Tween::Kill(*_transform);
    }
    ADisposableView::OnDestroy();
}

void HostModeNotificationView::ShowMessage(const std::string& text, const Engine::Color& color,
                                           float seconds) {
    if (_image) {
        if (SameColor(color, Green)) {
            _image->SetColor(_greenColor);
        } else if (SameColor(color, Red)) {
            _image->SetColor(_redColor);
        } else if (SameColor(color, Yellow)) {
            _image->SetColor(_yellowColor);
        }
    }
    if (_text) {
        _text->SetText(text);
    }
    // Cancels the older chain too; its closing timer would otherwise cut the new notice short.
    Hide();
    // With a speed of 0.25 and 5 seconds, growth starts at 0.25 s and ends at 0.5 s; shrinking
    // runs from 5.5 s to 5.75 s.
    _messageDisposable->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_messageShowSpeed))
                                .SelectMany([this, seconds](std::int64_t) {
                                    ScaleTo(1);
                                    return Rx::Observable<>::Timer(
                                        Core::TimeSpan::FromSeconds(_messageShowSpeed + seconds));
                                })
                                .Subscribe([this](std::int64_t) { ScaleTo(0); }));
}

void HostModeNotificationView::Hide() {
    _messageDisposable->Set(Rx::Disposable());
    ScaleTo(0);
}

void HostModeNotificationView::ScaleTo(float scale) {
    // Lets ShowMessage and Hide work before OnStart has stored the transform.
    if (_transform == nullptr) {
        _transform = &Object().Transform();
    }
    // Ends the running tween first, so growing and shrinking don't both drive the scale.
    Tween::Kill(*_transform);
    Tween::DOScale(*_transform, scale, _messageShowSpeed);
}

}  // namespace Tovak::BingoClient
