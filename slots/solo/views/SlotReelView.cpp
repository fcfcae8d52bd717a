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

namespace {

bool IsBlank(const ParsedSymbol& entry) {
    return entry.Hash < 0;
}

}  // namespace

void SlotReelView::OnCreate() {
    _symbolsCount = std::max(_symbolsCount, 1);
    _visibleZeroShift = std::clamp(_visibleZeroShift, 0, _symbolsCount - 1);
    _symbols->assign(static_cast<std::size_t>(_symbolsCount), nullptr);
}

void SlotReelView::OnStart() {
    ADisposableView::OnStart();
    _isStarted = true;
    ShowWhenReady();
}

void SlotReelView::OnDestroy() {
    _isDestroyed = true;
    _spinSound->Dispose();
    KillTweener();
    // The views go with the game's pools, which the scene destroys with the game.
    _symbols->assign(_symbols->size(), nullptr);
    _operationFinished->OnCompleted();
    ADisposableView::OnDestroy();
}

void SlotReelView::Bind(ISlotGameService& service, const Strip& strip, int reelIndex) {
    _slotGameService = &service;
    _initialStrip.Get() = std::make_unique<Strip>(strip);
    _reelIndex = reelIndex;
    ShowWhenReady();
}

void SlotReelView::ShowWhenReady() {
    if (!IsInitialized() || _slotGameService == nullptr || *_initialStrip == nullptr) {
        return;
    }
    const std::unique_ptr<Strip> strip = std::move(*_initialStrip);
    DespawnAll();
    _buffer.Get() = *strip;
    _currentReel.Get() = *strip;
    _transitionFrom = 0;
    _transitionLength = 0;
    _position = SlotClient::WrapReelIndex(_slotGameService->GetInitialReelPosition(_reelIndex),
                                          static_cast<int>(strip->size()));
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

bool SlotReelView::CanCutReel(const Strip& strip, int position, bool forward) const {
    const int count = static_cast<int>(strip.size());
    const int at = SlotClient::WrapReelIndex(position, count);
    const int next = forward ? at + 1 : at - 1;
    if (next < 0 || next >= count) {
        return true;
    }
    const ParsedSymbol& entry = strip[static_cast<std::size_t>(at)];
    const ParsedSymbol& neighbour = strip[static_cast<std::size_t>(next)];
    if (entry.Hash != neighbour.Hash || SymbolSize(entry.Hash) < 2) {
        return true;
    }
    return forward ? neighbour.Pivot != entry.Pivot + 1 : entry.Pivot != neighbour.Pivot + 1;
}

int SlotReelView::PrependStrip(Strip& entries, const Strip& strip, int target) const {
    const int count = static_cast<int>(strip.size());
    const int a = SlotClient::WrapReelIndex(target + _symbolsCount - 1, count);
    int c = a;
    while (c < count - 1 && !CanCutReel(strip, c, true)) {
        ++c;
    }
    const int needed = c + _symbolsCount - a;
    int appended = 0;
    for (int walk = SlotClient::WrapReelIndex(c + 1, count);;
         walk = SlotClient::WrapReelIndex(walk + 1, count)) {
        if (walk == c && appended >= needed) {
            break;
        }
        entries.push_back(strip[static_cast<std::size_t>(walk)]);
        ++appended;
    }
    entries.push_back(strip[static_cast<std::size_t>(c)]);
    return static_cast<int>(entries.size()) + a - c - _symbolsCount;
}

void SlotReelView::AppendTransition(BuiltBuffer& built) const {
    const Strip& current = *_buffer;
    const int count = static_cast<int>(current.size());
    const int p0 = _position;
    int c0 = p0;
    while (c0 > 0 && !CanCutReel(current, c0, false)) {
        --c0;
    }
    const int before = static_cast<int>(built.entries.size());
    // The game may join the two strips with cells of its own; they belong to the transition and count
    // toward its length, and the position is kept as if they were not there.
    if (_slotGameService != nullptr) {
        _slotGameService->FixReelTransition(built.entries, current[static_cast<std::size_t>(c0)]);
    }
    const int needed = p0 + _symbolsCount - c0;
    int copied = 0;
    int last = c0;
    const auto grown = [&] { return static_cast<int>(built.entries.size()) - before; };
    // At most two laps: a strip made of one tall symbol has no cut to stop at.
    while (grown() < needed || (!CanCutReel(current, last, true) && copied < 2 * count + needed)) {
        last = SlotClient::WrapReelIndex(c0 + copied, count);
        built.entries.push_back(current[static_cast<std::size_t>(last)]);
        ++copied;
    }
    built.transitionFrom = before;
    built.transitionLength = grown();
    built.position = p0 + before - c0;
}

void SlotReelView::Install(BuiltBuffer built) {
    _buffer.Get() = std::move(built.entries);
    _transitionFrom = built.transitionFrom;
    _transitionLength = built.transitionLength;
    _position = SlotClient::WrapReelIndex(built.position, static_cast<int>(_buffer->size()));
}

void SlotReelView::RemoveTransition() {
    if (_transitionLength <= 0) {
        return;
    }
    Strip& buffer = *_buffer;
    const auto from = static_cast<std::ptrdiff_t>(_transitionFrom);
    buffer.erase(buffer.begin() + from, buffer.begin() + from + _transitionLength);
    if (_transitionFrom == 0) {
        _position -= _transitionLength;
    }
    _position = SlotClient::WrapReelIndex(_position, static_cast<int>(buffer.size()));
    _transitionFrom = 0;
    _transitionLength = 0;
}

void SlotReelView::KillTweener() {
    _tweener = SlotClient::ReelTween{};
}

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
    if (switchTo != nullptr && !switchTo->empty() && !_buffer->empty()) {
        _currentReel.Get() = *switchTo;
        BuiltBuffer built;
        const int target = Core::Random::Shared().Next(static_cast<int>(switchTo->size()));
        built.target = PrependStrip(built.entries, *switchTo, target);
        AppendTransition(built);
        Install(std::move(built));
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
    const Strip strip = *_currentReel;
    if (strip.empty() || _buffer->empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    const int t0 = SlotClient::WrapReelIndex(target - _visibleZeroShift, static_cast<int>(strip.size()));
    BuiltBuffer built;
    built.target = PrependStrip(built.entries, strip, t0);
    AppendTransition(built);
    const int end = built.target;
    Install(std::move(built));
    const int start = _position;

    KillTweener();
    _isSymbolUpdateRequired = false;
    if (duration > 0 && !_isSpinning) {
        StartSpinning();
    }
    _tweener.kind = SlotClient::ReelTween::Kind::Landing;
    _tweener.duration = duration;
    _tweener.curve = curve;
    _tweener.distance = static_cast<float>(std::abs(end - start)) - _shift;
    _tweener.startShift = _shift;
    _tweener.start = start;
    _tweener.end = end;
    return NextFinish();
}

void SlotReelView::StartSpinning() {
    _isSpinning = true;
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
    if (!_isSymbolUpdateRequired || _buffer->empty()) {
        return;
    }
    const auto [k, fraction] = SlotClient::SplitScroll(_shift + _speed * delta);
    _shift = fraction;
    if (k == 0) {
        MoveViews();
        return;
    }
    const int w = _position - k;
    _position = SlotClient::WrapReelIndex(w, static_cast<int>(_buffer->size()));
    if (_transitionLength > 0 &&
        (w + _symbolsCount <= _transitionFrom || w >= _transitionFrom + _transitionLength)) {
        RemoveTransition();
    }
    DespawnAll();
    _isLateSymbolUpdateRequired = true;
}

void SlotReelView::StepTween(float delta) {
    const float progress = _tweener.Advance(delta);
    if (_tweener.kind == SlotClient::ReelTween::Kind::Ramp) {
        if (progress >= 1) {
            _speed = _tweener.toSpeed;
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
    _speed = delta > 0 ? (covered - _tweener.covered) / delta : 0;
    _tweener.covered = covered;
    const auto [k, fraction] = SlotClient::SplitScroll(covered + _tweener.startShift);
    _shift = fraction;
    _position = SlotClient::WrapReelIndex(_tweener.start - k, static_cast<int>(_buffer->size()));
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
    _position = SlotClient::WrapReelIndex(_tweener.end, static_cast<int>(_buffer->size()));
    _tweener.kind = SlotClient::ReelTween::Kind::None;
    RemoveTransition();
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
    return Engine::Vector3(
        reel.x, reel.y - _reelItemHeight * transform.LossyScale().y * (static_cast<float>(slot) + _shift),
        reel.z);
}

void SlotReelView::PlaceView(SymbolView& view, int slot) const {
    view.Object().Transform().SetPosition(SlotWorldPosition(slot));
    view.SetSpeed(_speed);
}

void SlotReelView::MoveViews() {
    const int count = static_cast<int>(_buffer->size());
    for (int i = 0; i < _symbolsCount; ++i) {
        if (SymbolView* view = (*_symbols)[static_cast<std::size_t>(i)]) {
            PlaceView(
                *view,
                i - (*_buffer)[static_cast<std::size_t>(SlotClient::WrapReelIndex(_position + i, count))]
                        .Pivot);
        }
    }
}

void SlotReelView::LateSymbolUpdate() {
    if (!_isLateSymbolUpdateRequired || _buffer->empty() || _slotGameService == nullptr) {
        return;
    }
    _isLateSymbolUpdateRequired = false;
    const int count = static_cast<int>(_buffer->size());
    for (int i = 0; i < _symbolsCount; ++i) {
        const ParsedSymbol& entry =
            (*_buffer)[static_cast<std::size_t>(SlotClient::WrapReelIndex(_position + i, count))];
        // A tall symbol is one view, placed by its first cell in the window.
        if (i > 0 && entry.Pivot != 0 &&
            (*_buffer)[static_cast<std::size_t>(SlotClient::WrapReelIndex(_position + i - 1, count))].Pivot ==
                entry.Pivot - 1) {
            continue;
        }
        SymbolView* view = IsBlank(entry) ? nullptr : _slotGameService->SpawnSymbol(entry.Hash);
        if (view == nullptr) {
            continue;
        }
        (*_symbols)[static_cast<std::size_t>(i)] = view;
        PlaceView(*view, i - entry.Pivot);
    }
}

const ParsedSymbol& SlotReelView::VisibleEntry(int row) const {
    return (*_buffer)[static_cast<std::size_t>(
        SlotClient::WrapReelIndex(_position + row + _visibleZeroShift, static_cast<int>(_buffer->size())))];
}

Engine::Vector3 SlotReelView::GetSymbolWorldPosition(int row) const {
    return SlotWorldPosition(row + _visibleZeroShift);
}

SymbolView* SlotReelView::GetSymbolForVisiblePosition(int row) const {
    int slot = row + _visibleZeroShift;
    if (slot < 0 || slot >= _symbolsCount || _buffer->empty()) {
        return nullptr;
    }
    if (SymbolView* view = (*_symbols)[static_cast<std::size_t>(slot)]) {
        return view;
    }
    // A lower cell of a tall symbol: the view sits on the symbol's first cell in the window.
    const int count = static_cast<int>(_buffer->size());
    const ParsedSymbol entry =
        (*_buffer)[static_cast<std::size_t>(SlotClient::WrapReelIndex(_position + slot, count))];
    if (IsBlank(entry)) {
        return nullptr;
    }
    SymbolView* found = nullptr;
    int pivot = entry.Pivot;
    while (pivot != 0 && slot > 0) {
        const ParsedSymbol& above =
            (*_buffer)[static_cast<std::size_t>(SlotClient::WrapReelIndex(_position + slot - 1, count))];
        if (above.Hash != entry.Hash || above.Pivot != pivot - 1) {
            break;
        }
        --slot;
        pivot = above.Pivot;
        found = (*_symbols)[static_cast<std::size_t>(slot)];
    }
    return found;
}

}  // namespace Tovak::Slots
