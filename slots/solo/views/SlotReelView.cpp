/*
 * Each frame first moves on the running tween, which sets either the speed (a ramp) or the shift
 * and position themselves (a landing), and then scrolls by the speed unless a landing has taken
 * that over. When the scroll passes a cell, the views go back to the service and a flag is set;
 * LateSymbolUpdate then spawns views for the new window. Ramps and landings report their end
 * through one shared subject. The slots' view pointers are not owned here.
 */
#include "slots/solo/views/SlotReelView.h"

#include <algorithm>
#include <cmath>

#include "framework/contracts/IAudioService.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "slots/contracts/solo/ISlotGameService.h"
#include "slots/solo/SymbolView.h"

namespace Tovak::Slots {

void SlotReelView::OnCreate() {
    _symbolsCount = std::max(_symbolsCount, 1);
    _visibleZeroShift = std::clamp(_visibleZeroShift, 0, _symbolsCount - 1);
    _symbols->assign(static_cast<std::size_t>(_symbolsCount), nullptr);
    _isCreated = true;
}

void SlotReelView::OnStart() {
    ADisposableView::OnStart();
    _isStarted = true;
    ShowWhenReady();
}

void SlotReelView::OnDestroy() {
    // Set first, so that nothing below or later sends a finish through Fire; waiters get the
    // completion instead.
    _isDestroyed = true;
    _spinSound->Dispose();
    KillTweener();
    // The views go with the game's pools, which the scene destroys with the game.
    _symbols->assign(_symbols->size(), nullptr);
    _operationFinished->OnCompleted();
    ADisposableView::OnDestroy();
}

// The strip is copied, so the caller's may go after the call; the service is kept as a plain
// pointer and must outlive its use here.
void SlotReelView::Bind(ISlotGameService& service, const Strip& strip, int reelIndex) {
    _slotGameService = &service;
    _initialStrip.Get() = std::make_unique<Strip>(strip);
    _reelIndex = reelIndex;
    ShowWhenReady();
}

// The strip shows as soon as the reel is bound to a created view, so that the frame that opens the game
// already shows its starting symbols; a reel bound before it was created shows them when it starts.
void SlotReelView::ShowWhenReady() {
    if (!_isCreated || _reelIndex < 0 || _slotGameService == nullptr || *_initialStrip == nullptr) {
        return;
    }
    // Moving the strip out makes a second call return at the check above, so OnStart can't reset a
    // reel that Bind has already shown.
    const std::unique_ptr<Strip> strip = std::move(*_initialStrip);
    DespawnAll();
    // The starting cell is read as a landing's stop is: it shows in visible row 0.
    _reel->Set(Reel::SlotZeroCell(_slotGameService->GetInitialReelPosition(_reelIndex), _visibleZeroShift,
                                  static_cast<int>(strip->size())),
               strip.get());
    _shift = 0;
    _speed = 0;
    _isSymbolUpdateRequired = false;
    _isLateSymbolUpdateRequired = true;
    LateSymbolUpdate();
}

int SlotReelView::SymbolSize(int symbolHash) const {
    if (symbolHash < 0 || _slotGameService == nullptr) {
        return 1;
    }
    const ISymbolSettings* settings = _slotGameService->GetSettingsForSymbol(symbolHash);
    return settings != nullptr ? settings->Size() : 1;
}

// Builds the joined cells without installing them; Spin and Land do that. The target in the result
// is where the wanted cell ended up in the new buffer.
SlotReelView::Reel::Built SlotReelView::JoinStrip(const Strip& strip, int target) const {
    const auto size = [this](int hash) { return SymbolSize(hash); };
    Reel::Built built;
    built.target = Reel::PrependStrip(built.entries, strip, target, _symbolsCount, size);
    // Where the strips join the game may add cells of its own.
    _reel->AppendTransition(built, _symbolsCount, size, [this](Strip& entries, const ParsedSymbol& first) {
        if (_slotGameService != nullptr) {
            _slotGameService->FixReelTransition(entries, first);
        }
    });
    return built;
}

void SlotReelView::KillTweener() {
    _tweener = SlotClient::ReelTween{};
}

// The subject is shared by ramps and landings, so a waiter gets the next finish of either kind:
// one left over from a ramp that Land replaces goes on when the landing ends.
Rx::Observable<Rx::Unit> SlotReelView::NextFinish() {
    return _operationFinished->Take(1);
}

void SlotReelView::Fire() {
    if (!_isDestroyed) {
        _operationFinished->OnNext(Rx::Unit());
    }
}

Rx::Observable<Rx::Unit> SlotReelView::Spin(float speed, float accelerationDuration, const Strip* switchTo) {
    KillTweener();
    if (switchTo != nullptr && !switchTo->empty() && !_reel->buffer.empty()) {
        _reel->currentReel = *switchTo;
        _reel->Install(JoinStrip(*switchTo, Core::Random::Shared().Next(static_cast<int>(switchTo->size()))));
    }
    StartSpinning();
    _isSymbolUpdateRequired = true;
    _tweener.kind = SlotClient::ReelTween::Kind::Ramp;
    _tweener.duration = accelerationDuration;
    _tweener.fromSpeed = _speed;
    _tweener.toSpeed = std::max(speed, 0.0F);
    return NextFinish();
}

void SlotReelView::StopAtOnce() {
    // Read before the tween is dropped: a cut landing jumps to its end and fires in FinishLanding,
    // a cut ramp fires below, and a reel with no tween fires nothing. Outside a landing the shift
    // stays as it is, so the reel may freeze between two rows.
    const SlotClient::ReelTween::Kind cut = _tweener.kind;
    if (cut == SlotClient::ReelTween::Kind::Landing) {
        FinishLanding();
    } else {
        KillTweener();
    }
    _speed = 0;
    MarkStopped();
    _isSymbolUpdateRequired = false;
    // A waiter on a ramp cut short goes on, as one on a landing did: a spin flow awaiting it would hang.
    if (cut == SlotClient::ReelTween::Kind::Ramp) {
        Fire();
    }
}

Rx::Observable<Rx::Unit> SlotReelView::Land(int target, const Engine::AnimationCurve* curve, float duration) {
    const Strip strip = _reel->currentReel;
    if (strip.empty() || _reel->buffer.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    Reel::Built built =
        JoinStrip(strip, Reel::SlotZeroCell(target, _visibleZeroShift, static_cast<int>(strip.size())));
    // Read before built is moved from; start is read after Install, so both count in the joined
    // buffer.
    const int end = built.target;
    _reel->Install(std::move(built));
    const int start = _reel->position;

    KillTweener();
    // The landing sets shift and position itself; OnUpdate must not scroll by the speed as well.
    _isSymbolUpdateRequired = false;
    if (duration > 0 && !_isSpinning) {
        StartSpinning();
    }
    _tweener.kind = SlotClient::ReelTween::Kind::Landing;
    _tweener.duration = duration;
    _tweener.curve = curve;
    // Position falls as the reel runs forwards. From 12 to 4 with a shift of 0.25 leaves 7.75
    // cells to go; with the starting shift added back, StepTween ends at 8 whole cells and no
    // fraction.
    _tweener.distance = static_cast<float>(std::abs(end - start)) - _shift;
    _tweener.startShift = _shift;
    _tweener.start = start;
    _tweener.end = end;
    return NextFinish();
}

void SlotReelView::StartSpinning() {
    _isSpinning = true;
    // A loop still running is cancelled first, so that a spin started during a spin doesn't play
    // two.
    _spinSound->Dispose();
    if (_spinSoundAudioClip != nullptr && _spinSoundVolume > 0 && AudioService != nullptr) {
        _spinSound.Get() =
            AudioService
                ->PlaySoundAsObservable(_spinSoundAudioClip, 0, _spinSoundVolume, _spinSoundPitch, true)
                .Subscribe();
    }
}

void SlotReelView::MarkStopped() {
    _isSpinning = false;
    _spinSound->Dispose();
}

void SlotReelView::SetSpinSound(std::shared_ptr<Engine::AudioClip> clip, float volume, float pitch) {
    _spinSoundAudioClip = std::move(clip);
    _spinSoundVolume = volume;
    _spinSoundPitch = pitch;
}

void SlotReelView::OnUpdate() {
    const auto delta = static_cast<float>(Object().World()->Loop().DeltaTime());
    if (_tweener.kind != SlotClient::ReelTween::Kind::None) {
        StepTween(delta);
    }
    if (!_isSymbolUpdateRequired || _reel->buffer.empty()) {
        return;
    }
    // A shift of 0.75 at speed 6 for 0.1 s gives 1.35: one whole cell to scroll and a shift of
    // 0.35.
    const auto [k, fraction] = SlotClient::SplitScroll(_shift + _speed * delta);
    _shift = fraction;
    if (k == 0) {
        MoveViews();
        return;
    }
    _reel->ScrollBy(k, _symbolsCount);
    DespawnAll();
    _isLateSymbolUpdateRequired = true;
}

void SlotReelView::StepTween(float delta) {
    const float progress = _tweener.Advance(delta);
    if (_tweener.kind == SlotClient::ReelTween::Kind::Ramp) {
        if (progress >= 1) {
            _speed = _tweener.toSpeed;
            // Cleared before Fire, so that a tween started by a subscriber isn't wiped afterwards.
            _tweener.kind = SlotClient::ReelTween::Kind::None;
            Fire();
            return;
        }
        _speed = _tweener.RampSpeed(progress);
        return;
    }
    if (progress >= 1) {
        FinishLanding();
        return;
    }
    const float eased = _tweener.Eased(progress);
    const float covered = _tweener.distance * eased;
    // A landing has no speed of its own; the views are told the distance covered over the frame's
    // time, or 0 when no time has passed.
    _speed = delta > 0 ? (covered - _tweener.covered) / delta : 0;
    _tweener.covered = covered;
    const auto [k, fraction] = SlotClient::SplitScroll(covered + _tweener.startShift);
    _shift = fraction;
    _reel->position = SlotClient::WrapReelIndex(_tweener.start - k, _reel->Count());
    if (k != 0) {
        DespawnAll();
        _isLateSymbolUpdateRequired = true;
    } else {
        MoveViews();
    }
}

void SlotReelView::FinishLanding() {
    _speed = 0;
    _shift = 0;
    // The end counts in the buffer with the joining cells, so the position is set before
    // RemoveTransition takes them out.
    _reel->position = SlotClient::WrapReelIndex(_tweener.end, _reel->Count());
    _tweener.kind = SlotClient::ReelTween::Kind::None;
    _reel->RemoveTransition();
    MarkStopped();
    DespawnAll();
    _isLateSymbolUpdateRequired = true;
    Fire();
}

void SlotReelView::DespawnAll() {
    for (SymbolView*& view : *_symbols) {
        if (view != nullptr) {
            if (_slotGameService != nullptr) {
                _slotGameService->DespawnSymbol(view);
            }
            view = nullptr;
        }
    }
}

Engine::Vector3 SlotReelView::SlotWorldPosition(int slot) const {
    const Engine::Transform& transform = Object().Transform();
    const Engine::Vector3 reel = transform.Position();
    // The lossy scale turns layout units into world units: at scale 1 and height 160, slot 1 with
    // shift 0.25 lies 200 below the reel.
    return Engine::Vector3(
        reel.x, reel.y - _reelItemHeight * transform.LossyScale().y * (static_cast<float>(slot) + _shift),
        reel.z);
}

void SlotReelView::PlaceView(SymbolView& view, int slot) const {
    view.Object().Transform().SetPosition(SlotWorldPosition(slot));
    view.SetSpeed(_speed);
}

void SlotReelView::MoveViews() {
    for (int i = 0; i < _symbolsCount; ++i) {
        if (SymbolView* view = (*_symbols)[static_cast<std::size_t>(i)]) {
            // Pivot is the cell of the symbol shown at slot i: with pivot 1 at slot 0 the view is
            // placed at slot -1, one cell above the window.
            PlaceView(*view, i - _reel->At(i).Pivot);
        }
    }
}

void SlotReelView::LateSymbolUpdate() {
    if (!_isLateSymbolUpdateRequired || _reel->buffer.empty() || _slotGameService == nullptr) {
        return;
    }
    // The slots must be empty by now, as each place that sets the flag calls DespawnAll first; a
    // view still there would be overwritten and never returned.
    _isLateSymbolUpdateRequired = false;
    for (int i = 0; i < _symbolsCount; ++i) {
        // A tall symbol is one view, placed by its first cell in the window.
        if (_reel->ContinuesAbove(i)) {
            continue;
        }
        const ParsedSymbol& entry = _reel->At(i);
        SymbolView* view = Reel::IsBlank(entry) ? nullptr : _slotGameService->SpawnSymbol(entry.Hash);
        if (view == nullptr) {
            continue;
        }
        (*_symbols)[static_cast<std::size_t>(i)] = view;
        PlaceView(*view, i - entry.Pivot);
    }
}

const ParsedSymbol& SlotReelView::VisibleEntry(int row) const {
    return _reel->At(row + _visibleZeroShift);
}

Engine::Vector3 SlotReelView::GetSymbolWorldPosition(int row) const {
    return SlotWorldPosition(row + _visibleZeroShift);
}

SymbolView* SlotReelView::GetSymbolForVisiblePosition(int row) const {
    const int slot = row + _visibleZeroShift;
    if (slot < 0 || slot >= _symbolsCount || _reel->buffer.empty()) {
        return nullptr;
    }
    if (SymbolView* view = (*_symbols)[static_cast<std::size_t>(slot)]) {
        return view;
    }
    // A lower cell of a tall symbol: the view sits on the symbol's first cell in the window.
    if (Reel::IsBlank(_reel->At(slot))) {
        return nullptr;
    }
    // With a zero shift of 1, row 2 is slot 3; if its symbol starts at slot 2, the view there is
    // returned.
    const int top = _reel->StackTop(slot);
    return top != slot ? (*_symbols)[static_cast<std::size_t>(top)] : nullptr;
}

}  // namespace Tovak::Slots
