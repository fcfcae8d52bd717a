/*
 * Runs one wheel game from the server's notification to the wheel's exit. Show checks the winning
 * index, fills the wedges and stores the index and win flags, then subscribes to a single chain:
 * appear, wait, spin, wait, rewards, wait, disappear. The later steps read the stored fields, so
 * these must be set before the chain starts. Appearing can lag behind the chain, and the visible
 * flag tells the spin whether to make a sound. Each frame the pointer eases back to rest from the
 * kicks the spin gives it.
 */
#include "room/views/showgames/WheelGameView.h"

#include <algorithm>
#include <string>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/common/WheelGameData.pb.h"

namespace Tovak::Application::Views {
namespace {

constexpr float SpinSoundVolume = 0.5f;
constexpr Engine::Vector3 Forward{0, 0, 1};

// Emits once and completes, which is what lets Concat move on to the step after the pause.
Rx::Observable<Rx::Unit> Wait(double seconds) {
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).AsUnitObservable();
}

}  // namespace

// With 8 wedges, index 3 and 2 turns: 45 * 3 + 360 * 2 = 855 degrees. The wedge count must not be
// zero.
float WheelGameView::TotalAngle(int wedges, int index, int turns) {
    const float wedgeAngle = 360.0f / static_cast<float>(wedges);
    return wedgeAngle * static_cast<float>(index) + 360.0f * static_cast<float>(turns);
}

void WheelGameView::OnStart() {
    AShowGameView::OnStart();
    // Both subscriptions go into the collection tied to the view's destruction, since their
    // callbacks capture this.
    Rx::CompositeDisposable& disposables = DisposeOnDestroy();
    Rx::Observable<>::FromEvent(ShowGameViewModel->ShowGameTriggered())
        .Where([this](const IShowGameViewModel::GameNotification& game) { return IsOwnGame(game->id()); })
        .Subscribe([this](const IShowGameViewModel::GameNotification& game) { Show(game); })
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(ShowGameViewModel->HideGame())
        .Subscribe([this](Rx::Unit) { Hide(); })
        .AddTo(disposables);
}

template <class Items>
bool WheelGameView::Fill(const Items& items, const char* kind) {
    // The size is checked before any wedge is touched, so a list that is too long leaves the wheel
    // as it was. A shorter list is accepted, and the wedges past its end are not changed.
    if (static_cast<std::size_t>(items.size()) > _wedges.size()) {
        Framework::Log::Error(
            Core::Format("WheelGameView: {0} {1} wedges for a wheel of {2}; the game is skipped",
                         items.size(), kind, _wedges.size()));
        return false;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (WedgeView* wedge = _wedges[static_cast<std::size_t>(i)].Get()) {
            wedge->SetData(items.Get(i), i);
        }
    }
    return true;
}

void WheelGameView::Show(const IShowGameViewModel::GameNotification& notification) {
    const Api::WheelGameData& wheel = notification->wheel_game_data();
    const int index = wheel.winning_index();
    // Checked first because the index later sets the stop angle and picks the wedge to light; a
    // bad one ends the game before anything is stored or shown.
    if (index < 0 || static_cast<std::size_t>(index) >= _wedges.size()) {
        Framework::Log::Error(
            Core::Format("WheelGameView: winning index {0} outside the {1} wedges; the game is skipped",
                         index, _wedges.size()));
        return;
    }
    _spinIndex = index;
    bool filled = true;
    switch (wheel.wheel_type()) {
        case Api::wheel_type_rewards: {
            const auto& items = wheel.rewards_wheel().wheel_items();
            filled = Fill(items, "reward");
            // The index was checked against the wheel's wedges, not this list, which may be
            // shorter, so it is checked again before the item is read.
            if (filled && index < items.size()) {
                _isJackpot = items.Get(index).jackpot();
                _isBigWin = items.Get(index).big_win();
            }
            break;
        }
        case Api::wheel_type_cash: {
            const auto& items = wheel.cash_wheel().wheel_items();
            filled = Fill(items, "cash");
            if (filled && index < items.size()) {
                _isJackpot = items.Get(index).jackpot();
                _isBigWin = items.Get(index).big_win();
            }
            break;
        }
        // Player items carry no win flags here, so those left from an earlier game are cleared.
        case Api::wheel_type_players:
            filled = Fill(wheel.players_wheel().wheel_items(), "player");
            _isJackpot = false;
            _isBigWin = false;
            break;
        default:
            Framework::Log::Error(
                Core::Format("Unexpected Wheel Game Type: {0}", static_cast<int>(wheel.wheel_type())));
            break;
    }
    if (!filled) {
        return;
    }
    // Concat subscribes to Spin only once Appear has completed. The subscription lives until the
    // chain ends or the view is destroyed.
    Rx::Observable<>::Concat(Appear(), Spin()).Subscribe([](Rx::Unit) {}).AddTo(DisposeOnDestroy());
}

Rx::Observable<Rx::Unit> WheelGameView::Appear() {
    // The wait for the finish sequence is a separate subscription started from Do, so the returned
    // stream completes after one frame however long that wait lasts. Take(1) keeps a later change
    // of the flag from showing the wheel again.
    return Rx::Observable<>::NextFrame().Do([this](Rx::Unit) {
        // Seen only once the round's finish sequence is over (its pop-ups and the game never share the
        // screen); the spin does not wait for it.
        MiniGameContainerService->IsRoundFinishRoutineInProgress()
            .AsObservable()
            .Where([](bool inProgress) { return !inProgress; })
            .Take(1)
            .Subscribe([this](bool) { AppearInternal(); })
            .AddTo(DisposeOnDestroy());
    });
}

void WheelGameView::AppearInternal() {
    // Fanfares stay active after they play, so those of the previous game are hidden before the
    // wheel is shown.
    DisableFanfares();
    SetShown(true);
    SetBackdrop(!IsTransparentBackground);
    SetBackdropTaps(true);
    if (AudioService && _appearSoundAudioClip) {
        AudioService->PlaySound(_appearSoundAudioClip, 0, 1);
    }
    for (const Engine::Ref<WedgeView>& wedge : _wedges) {
        if (wedge) {
            wedge->Appear();
        }
    }
    _isVisible = true;
}

// With the default one-second spin, the steps take 2 + 1 + 1 + 3 = 7 seconds. Disappear hangs on
// completion, so cutting the chain short does not run it.
Rx::Observable<Rx::Unit> WheelGameView::Spin() {
    return Rx::Observable<>::Concat(Wait(BeforeSpinSeconds), CreateObservableSpin(),
                                    Wait(BeforeRewardsSeconds), CreateObservableRewards(),
                                    Wait(BeforeDisappearSeconds))
        .DoOnCompleted([this] { Disappear(); });
}

Rx::Observable<Rx::Unit> WheelGameView::CreateObservableSpin() {
    return Rx::Observable<>::Create<Rx::Unit>([this](const Rx::Observer<Rx::Unit>& observer) {
        // At least one, so an empty wheel does not divide by zero here or in TotalAngle.
        const int wedges = std::max<int>(1, static_cast<int>(_wedges.size()));
        const float total = TotalAngle(wedges, _spinIndex, _wheelSpinCount);
        // The part of the whole turn that one wedge takes: with 8 wedges and 855 degrees, 45 / 855
        // is about 0.053. A total of zero gives 1, so a wheel that does not turn does not kick the
        // pointer.
        const float share = total > 0 ? (360.0f / static_cast<float>(wedges)) / total : 1;
        Tween::Tweener tween;
        if (_wheelTransform) {
            // FastBeyond360 keeps the full turns; the shortest way to the end angle would drop
            // them. The negative angle about z makes the spin clockwise.
            tween = Tween::DOLocalRotate(*_wheelTransform, {0, 0, -total}, _wheelSpinDuration,
                                         Tween::RotateMode::FastBeyond360);
            Framework::ApplyEaseSettings(tween, _easeSetting);
            tween
                .OnStart([this] {
                    // Tested once, as the spin starts: a wheel that comes into view halfway
                    // through stays silent for that spin.
                    if (_isVisible && AudioService && _spinSoundAudioClip) {
                        AudioService->PlaySoundAsObservable(_spinSoundAudioClip, 0, SpinSoundVolume, 1, false)
                            .Subscribe([](Rx::Unit) {})
                            .AddTo(DisposeOnDestroy());
                    }
                })
                .OnComplete([this, observer] {
                    // The next spin measures from zero again; a value left near 1 would hold back
                    // its kicks.
                    _previousValue = 0;
                    observer.OnNext(Rx::Unit());
                    observer.OnCompleted();
                });
            Tween::Handle handle = tween;
            tween.OnUpdate([this, handle, share] { CheckWedgePass(handle.ElapsedPercentage(), share); });
        } else {
            // With no wheel to turn, the step still emits and completes, so the rewards and the
            // exit follow.
            observer.OnNext(Rx::Unit());
            observer.OnCompleted();
        }
        // Ending the stream lands the wheel on its end angle at once.
        return Rx::Disposable::Create([tween]() mutable {
            if (tween.IsActive()) {
                tween.Complete();
            }
        });
    });
}

void WheelGameView::CheckWedgePass(float elapsedPercentage, float share) {
    // The percentage is a share of time, so the curve turns it into a share of the angle,
    // comparable with one wedge's share.
    const float eased = _easeSetting.CustomEaseCurve.Evaluate(elapsedPercentage);
    if (eased - _previousValue > share) {
        // Stores the progress reached, not the wedge's edge, so a frame in which several wedges
        // pass gives one kick.
        _previousValue = eased;
        if (_arrowTransform) {
            // Kicks weaken as the wheel nears its end: with an arrow angle of 20, progress 0.25
            // gives 20 + 0.75 * 20 = 35 degrees, and progress 1 gives 20.
            _arrowTransform->SetLocalEulerAngles({0, 0, _arrowAngle + (1 - eased) * _arrowAngle});
        }
    }
}

void WheelGameView::OnUpdate() {
    AShowGameView::OnUpdate();
    if (!_arrowTransform) {
        return;
    }
    const float delta = static_cast<float>(Object().World()->Loop().DeltaTime());
    // At speed 6 a frame of 1/60 second closes a tenth of the remaining angle. The clamp makes a
    // frame longer than 1/6 second land at rest instead of passing it.
    const float blend = std::clamp(_arrowSpeed * delta, 0.0f, 1.0f);
    _arrowTransform->SetLocalRotation(
        Engine::Quaternion::Slerp(_arrowTransform->LocalRotation(), Engine::Quaternion::Identity(), blend));
}

Rx::Observable<Rx::Unit> WheelGameView::CreateObservableRewards() {
    // Deferred so that the fanfare and the win animation start when the chain reaches this step,
    // not while Spin is putting the chain together.
    return Rx::Observable<>::Defer([this] {
        PlayFanfare(_isBigWin ? BigWinFanfare : _isJackpot ? JackpotFanfare : NormalFanfare);
        if (_spinIndex >= 0 && static_cast<std::size_t>(_spinIndex) < _wedges.size() && _wedges[_spinIndex]) {
            _wedges[_spinIndex]->Win();
        }
        return Rx::Observable<>::ReturnUnit();
    });
}

void WheelGameView::PlayFanfare(int position) {
    // A wheel with fewer fanfares than kinds of win plays nothing for the absent ones. The
    // position must not be negative.
    if (position < static_cast<int>(_fanfares.size()) && _fanfares[position]) {
        _fanfares[position]->Play();
    }
}

void WheelGameView::DisableFanfares() {
    for (const Engine::Ref<WheelGameFanfareView>& fanfare : _fanfares) {
        if (fanfare) {
            fanfare->Object().SetActive(false);
        }
    }
}

void WheelGameView::SetBackdropTaps(bool taken) {
    if (_backdropTaps) {
        _backdropTaps->SetEnabled(taken);
    }
}

void WheelGameView::Disappear() {
    SetShown(false);
    // The backdrop stays until the game is hidden, but the round screen under it takes its taps again.
    SetBackdropTaps(false);
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::PopupAppearance);
    }
    _isVisible = false;
}

}  // namespace Tovak::Application::Views
