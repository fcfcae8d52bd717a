#include "slots/room/views/SlotReelView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "slots/contracts/ISlotReelService.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient {

namespace {

// The cells of the room's window: 5 reels by 3 rows, numbered row by row.
constexpr int WindowReels = 5;

}  // namespace

void SlotReelView::OnCreate() {
    _visibleZeroShift = std::clamp(_visibleZeroShift, 0, _symbolsCount);
    _blankSymbolShift = 0;
    _symbols->assign(static_cast<std::size_t>(std::max(_symbolsCount, 0)), nullptr);
}

void SlotReelView::OnStart() {
    ADisposableView::OnStart();
    _isStarted = true;
    ShowWhenReady();
}

void SlotReelView::OnDestroy() {
    _isDestroyed = true;
    if (_spinSoundPlaying) {
        if (auto* source = Object().GetComponent<Engine::AudioSource>()) {
            source->Stop();
        }
        _spinSoundPlaying = false;
    }
    KillTweener();
    _operationFinished->OnCompleted();
    ADisposableView::OnDestroy();
}

void SlotReelView::Initialize(ISlotReelService& service, const Strip& strip, int reelIndex) {
    _slotGameService = &service;
    _initialStrip.Get() = strip;
    _reelIndex = reelIndex;
    ShowWhenReady();
}

void SlotReelView::ShowWhenReady() {
    if (!IsInitialized() || _slotGameService == nullptr || !_initialStrip->has_value()) {
        return;
    }
    const Strip strip = std::move(**_initialStrip);
    _initialStrip->reset();
    SetReelWithoutAnimation(_slotGameService->GetInitialReelPosition(_reelIndex), 0, &strip);
    DespawnAll();
    _isLateSymbolUpdateRequired = true;
    LateSymbolUpdate();
}

void SlotReelView::SetReelWithoutAnimation(int position, float shift, const Strip* strip) {
    if (strip != nullptr) {
        _buffer.Get() = *strip;
        _currentReel.Get() = *strip;
    } else if (_transitionLength > 0) {
        _buffer.Get() = *_currentReel;
    }
    _transitionFrom = 0;
    _transitionLength = 0;
    _position = WrapReelIndex(position, static_cast<int>(_buffer->size()));
    _shift = shift;
    _isSymbolUpdateRequired = false;
    _speed = 0;
}

int SlotReelView::SymbolSize(int symbolIndex) const {
    if (symbolIndex < 0 || _slotGameService == nullptr) {
        return 1;
    }
    const ISymbolSettings* settings = _slotGameService->GetSettingsForSymbol(symbolIndex);
    return settings != nullptr ? settings->Size() : 1;
}

bool SlotReelView::CanCutAtSymbol(const ParsedSymbol& entry, const ParsedSymbol& neighbour,
                                  bool forward) const {
    if (entry.Index != neighbour.Index || SymbolSize(entry.Index) < 2) {
        return true;
    }
    const bool continues = forward ? neighbour.Pivot == entry.Pivot + 1 : entry.Pivot == neighbour.Pivot + 1;
    return !continues;
}

bool SlotReelView::CanCutReel(const Strip& strip, int position, bool forward) const {
    const int count = static_cast<int>(strip.size());
    const int at = WrapReelIndex(position, count);
    const int neighbour = forward ? at + 1 : at - 1;
    if (neighbour < 0 || neighbour >= count) {
        return true;
    }
    return CanCutAtSymbol(strip[static_cast<std::size_t>(at)], strip[static_cast<std::size_t>(neighbour)],
                          forward);
}

int SlotReelView::PrependStrip(Strip& entries, const Strip& strip, int target) const {
    const int count = static_cast<int>(strip.size());
    const int a = WrapReelIndex(target + _symbolsCount - 1, count);
    int c = a;
    while (c < count - 1 && !CanCutReel(strip, c, true)) {
        ++c;
    }
    const int needed = c + _symbolsCount - a;
    int appended = 0;
    for (int walk = WrapReelIndex(c + 1, count);; walk = WrapReelIndex(walk + 1, count)) {
        if (walk == c && appended >= needed) {
            break;
        }
        entries.push_back(strip[static_cast<std::size_t>(walk)]);
        ++appended;
    }
    entries.push_back(strip[static_cast<std::size_t>(c)]);
    return static_cast<int>(entries.size()) + a - c - _symbolsCount;
}

int SlotReelView::AppendStrip(Strip& entries, const Strip& strip, int target) const {
    const int count = static_cast<int>(strip.size());
    int c = WrapReelIndex(target, count);
    const int t0 = c;
    while (c > 0 && !CanCutReel(strip, c, false)) {
        --c;
    }
    const int before = static_cast<int>(entries.size());
    const int needed = t0 + _symbolsCount - c;
    int appended = 0;
    int walk = c;
    do {
        entries.push_back(strip[static_cast<std::size_t>(walk)]);
        ++appended;
        walk = WrapReelIndex(walk + 1, count);
    } while (!(walk == c && appended >= needed));
    return t0 + before - c;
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
    const int needed = p0 + _symbolsCount - c0;
    int copied = 0;
    int last = c0;
    // At most two laps: a strip made of one tall symbol has no cut to stop at.
    while (copied < needed || (!CanCutReel(current, last, true) && copied < 2 * count + needed)) {
        last = WrapReelIndex(c0 + copied, count);
        built.entries.push_back(current[static_cast<std::size_t>(last)]);
        ++copied;
    }
    built.transitionFrom = before;
    built.transitionLength = copied;
    built.position = p0 + before - c0;
}

void SlotReelView::Install(BuiltBuffer built) {
    _buffer.Get() = std::move(built.entries);
    _transitionFrom = built.transitionFrom;
    _transitionLength = built.transitionLength;
    _position = WrapReelIndex(built.position, static_cast<int>(_buffer->size()));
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
    _position = WrapReelIndex(_position, static_cast<int>(buffer.size()));
    _transitionFrom = 0;
    _transitionLength = 0;
}

void SlotReelView::KillTweener() {
    _tweener = ReelTween{};
}

Rx::Observable<Rx::Unit> SlotReelView::NextFinish() {
    return _operationFinished->Take(1);
}

void SlotReelView::Fire() {
    if (!_isDestroyed) {
        _operationFinished->OnNext(Rx::Unit());
    }
}

Rx::Observable<Rx::Unit> SlotReelView::Spin(float speed, float accelerationDuration,
                                            const std::optional<Strip>& replacement) {
    KillTweener();
    std::optional<Strip> strip = replacement;
    if (_isReelRestoreRequired && !strip.has_value()) {
        strip = *_currentReel;
    }
    if (strip.has_value() && !strip->empty()) {
        _isReelRestoreRequired = false;
        _currentReel.Get() = *strip;
        const int target = Core::Random::Shared().Next(static_cast<int>(strip->size()));
        BuiltBuffer built;
        if (speed >= 0) {
            built.target = PrependStrip(built.entries, *strip, target);
            AppendTransition(built);
        } else {
            AppendTransition(built);
            built.target = AppendStrip(built.entries, *strip, target);
        }
        Install(std::move(built));
    }
    StartSpinning();
    _isSymbolUpdateRequired = true;
    _tweener.kind = ReelTween::Kind::Ramp;
    _tweener.duration = accelerationDuration;
    _tweener.fromSpeed = _speed;
    _tweener.toSpeed = speed;
    return NextFinish();
}

Rx::Observable<Rx::Unit> SlotReelView::Stop(float stopDuration) {
    if (stopDuration > 0) {
        Rx::Observable<Rx::Unit> ramp = Spin(0, stopDuration, std::nullopt);
        return ramp.Do([this](Rx::Unit) {
            MarkStopped();
            _isSymbolUpdateRequired = false;
        });
    }
    // A landing cut short ends on its target and its waiter goes on, as does one waiting for a ramp: a
    // spin flow that awaits them would otherwise never end.
    const ReelTween::Kind cut = _tweener.kind;
    if (cut == ReelTween::Kind::Landing) {
        FinishLanding();
    } else {
        KillTweener();
    }
    _speed = 0;
    MarkStopped();
    _isSymbolUpdateRequired = false;
    if (cut == ReelTween::Kind::Ramp) {
        Fire();
    }
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> SlotReelView::LandToTarget(int target,
                                                    std::shared_ptr<const Api::SlotRoomCollectionItem> item,
                                                    const Engine::AnimationCurve* curve, float duration,
                                                    int direction, float blankShift,
                                                    const std::optional<Strip>& replacement) {
    const bool replaced = replacement.has_value() && !replacement->empty();
    const Strip strip = replaced ? *replacement : *_currentReel;
    _isReelRestoreRequired = replacement.has_value();
    if (strip.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    const int t0 = WrapReelIndex(target - _visibleZeroShift, static_cast<int>(strip.size()));
    const int sign = direction < 0 ? -1 : 1;
    BuiltBuffer built;
    if (sign > 0) {
        built.target = PrependStrip(built.entries, strip, t0);
        AppendTransition(built);
    } else {
        AppendTransition(built);
        built.target = AppendStrip(built.entries, strip, t0);
    }
    const int end = built.target;
    Install(std::move(built));
    const int start = _position;

    if (item != nullptr && item->position() >= 0 && item->position() % WindowReels == _reelIndex) {
        const int row = item->position() / WindowReels;
        ParsedSymbol& entry = (*_buffer)[static_cast<std::size_t>(
            WrapReelIndex(end + _visibleZeroShift + row, static_cast<int>(_buffer->size())))];
        entry.CollectionItem = item;
        entry.HasCollectionItem = true;
    }

    const float distance = static_cast<float>(sign) *
                           (static_cast<float>(std::abs(end - start)) - static_cast<float>(sign) * _shift);
    KillTweener();
    _isSymbolUpdateRequired = false;
    _landingShift = 0;
    if (duration > 0 && !_isSpinning) {
        StartSpinning();
    }
    _tweener.kind = ReelTween::Kind::Landing;
    _tweener.duration = duration;
    _tweener.curve = curve;
    _tweener.distance = distance;
    _tweener.startShift = _shift;
    _tweener.start = start;
    _tweener.end = end;
    _tweener.blankShift = blankShift;
    return NextFinish();
}

void SlotReelView::StartSpinning() {
    _isSpinning = true;
    auto* source = Object().GetComponent<Engine::AudioSource>();
    if (_spinSoundPlaying && source != nullptr) {
        source->Stop();
    }
    _spinSoundPlaying = false;
    if (_spinSoundAudioClip != nullptr && _spinSoundVolume > 0) {
        Engine::AudioSource& loop = Object().GetOrAddComponent<Engine::AudioSource>();
        loop.SetClip(_spinSoundAudioClip);
        loop.SetLoop(true);
        loop.SetVolume(_spinSoundVolume);
        loop.SetPitch(_spinSoundPitch);
        loop.Play();
        _spinSoundPlaying = true;
    }
}

void SlotReelView::MarkStopped() {
    if (!_isSpinning) {
        return;
    }
    _isSpinning = false;
    if (_spinSoundPlaying) {
        if (auto* source = Object().GetComponent<Engine::AudioSource>()) {
            source->Stop();
        }
        _spinSoundPlaying = false;
    }
}

void SlotReelView::SetSpinSound(std::shared_ptr<Engine::AudioClip> clip, float volume, float pitch) {
    _spinSoundAudioClip = std::move(clip);
    _spinSoundVolume = volume;
    _spinSoundPitch = pitch;
}

void SlotReelView::OnUpdate() {
    const auto delta = static_cast<float>(Object().World()->Loop().DeltaTime());
    if (_tweener.kind != ReelTween::Kind::None) {
        StepTween(delta);
    }
    if (!_isSymbolUpdateRequired || _buffer->empty()) {
        return;
    }
    const auto [k, fraction] = SplitScroll(_shift + _speed * delta);
    _shift = fraction;
    if (k == 0) {
        MoveViews();
        return;
    }
    const int w = _position - k;
    _position = WrapReelIndex(w, static_cast<int>(_buffer->size()));
    if (_transitionLength > 0 &&
        (w + _symbolsCount <= _transitionFrom || w >= _transitionFrom + _transitionLength)) {
        RemoveTransition();
    }
    DespawnAll();
    _isLateSymbolUpdateRequired = true;
}

void SlotReelView::StepTween(float delta) {
    const float progress = _tweener.Advance(delta);
    if (_tweener.kind == ReelTween::Kind::Ramp) {
        if (progress >= 1) {
            _speed = _tweener.toSpeed;
            _tweener.kind = ReelTween::Kind::None;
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
    _blankSymbolShift = _tweener.blankShift * std::clamp(eased, 0.0f, 1.0f);
    _speed = delta > 0 ? (covered - _tweener.covered) / delta : 0;
    _tweener.covered = covered;
    _landingShift = covered;
    const auto [k, fraction] = SplitScroll(covered + _tweener.startShift);
    _shift = fraction;
    _position = WrapReelIndex(_tweener.start - k, static_cast<int>(_buffer->size()));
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
    _landingShift = 0;
    _blankSymbolShift = _tweener.blankShift;
    _position = WrapReelIndex(_tweener.end, static_cast<int>(_buffer->size()));
    _tweener.kind = ReelTween::Kind::None;
    RemoveTransition();
    MarkStopped();
    DespawnAll();
    _isLateSymbolUpdateRequired = true;
    Fire();
}

void SlotReelView::DespawnAll() {
    for (std::shared_ptr<ISlotSymbolView>& view : *_symbols) {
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
        reel.x,
        reel.y + _blankSymbolShift -
            _reelItemHeight * transform.LossyScale().y * (static_cast<float>(slot) + _shift),
        reel.z);
}

void SlotReelView::PlaceView(SymbolView& view, int slot) const {
    view.Object().Transform().SetPosition(SlotWorldPosition(slot));
}

void SlotReelView::MoveViews() {
    const int count = static_cast<int>(_buffer->size());
    for (int i = 0; i < _symbolsCount; ++i) {
        if (auto* view = dynamic_cast<SymbolView*>((*_symbols)[static_cast<std::size_t>(i)].get())) {
            PlaceView(*view,
                      i - (*_buffer)[static_cast<std::size_t>(WrapReelIndex(_position + i, count))].Pivot);
        }
    }
}

void SlotReelView::ApplyItem(const std::shared_ptr<ISlotSymbolView>& view, const ParsedSymbol& entry) const {
    if (auto* symbol = dynamic_cast<SymbolView*>(view.get())) {
        symbol->SetCollectionItem(entry.HasCollectionItem, entry.CollectionItem);
    }
}

void SlotReelView::LateSymbolUpdate() {
    if (!_isLateSymbolUpdateRequired || _buffer->empty() || _slotGameService == nullptr) {
        return;
    }
    _isLateSymbolUpdateRequired = false;
    const int count = static_cast<int>(_buffer->size());
    for (int i = 0; i < _symbolsCount; ++i) {
        const ParsedSymbol& entry = (*_buffer)[static_cast<std::size_t>(WrapReelIndex(_position + i, count))];
        if (i > 0 && entry.Pivot != 0 &&
            (*_buffer)[static_cast<std::size_t>(WrapReelIndex(_position + i - 1, count))].Pivot ==
                entry.Pivot - 1) {
            continue;
        }
        std::shared_ptr<ISlotSymbolView> view =
            entry.IsBlank() ? nullptr : _slotGameService->SpawnSymbol(entry.Index);
        if (view == nullptr) {
            continue;
        }
        (*_symbols)[static_cast<std::size_t>(i)] = view;
        if (auto* symbol = dynamic_cast<SymbolView*>(view.get())) {
            PlaceView(*symbol, i - entry.Pivot);
        }
        ApplyItem(view, entry);
    }
}

const ParsedSymbol& SlotReelView::VisibleEntry(int row) const {
    return (*_buffer)[static_cast<std::size_t>(
        WrapReelIndex(_position + row + _visibleZeroShift, static_cast<int>(_buffer->size())))];
}

Engine::Vector3 SlotReelView::GetSymbolWorldPosition(int row) const {
    return SlotWorldPosition(row + _visibleZeroShift);
}

std::shared_ptr<ISlotSymbolView> SlotReelView::GetSymbolForVisiblePosition(int row) const {
    int slot = row + _visibleZeroShift;
    if (slot < 0 || slot >= _symbolsCount || _buffer->empty()) {
        return nullptr;
    }
    if (auto view = (*_symbols)[static_cast<std::size_t>(slot)]) {
        return view;
    }
    const int count = static_cast<int>(_buffer->size());
    const ParsedSymbol entry = (*_buffer)[static_cast<std::size_t>(WrapReelIndex(_position + slot, count))];
    if (entry.IsBlank()) {
        return nullptr;
    }
    std::shared_ptr<ISlotSymbolView> found;
    int pivot = entry.Pivot;
    while (pivot != 0 && slot > 0) {
        const ParsedSymbol& above =
            (*_buffer)[static_cast<std::size_t>(WrapReelIndex(_position + slot - 1, count))];
        if (above.Index != entry.Index || above.Pivot != pivot - 1) {
            break;
        }
        --slot;
        pivot = above.Pivot;
        found = (*_symbols)[static_cast<std::size_t>(slot)];
    }
    return found;
}

std::shared_ptr<ISlotSymbolView> SlotReelView::SpawnSymbol(
    int row, int symbolIndex, bool hasItem, std::shared_ptr<const Api::SlotRoomCollectionItem> item) {
    if (_slotGameService == nullptr || row < 0 || row + 1 >= _symbolsCount) {
        return nullptr;
    }
    std::shared_ptr<ISlotSymbolView> view = _slotGameService->SpawnSymbol(symbolIndex);
    (*_symbols)[static_cast<std::size_t>(row + 1)] = view;
    if (auto* symbol = dynamic_cast<SymbolView*>(view.get())) {
        PlaceView(*symbol, row + 1);
        symbol->SetCollectionItem(hasItem, item);
    }
    return view;
}

void SlotReelView::DespawnSymbol(int row) {
    if (row < 0 || row > 2 || row + 1 >= _symbolsCount) {
        return;
    }
    std::shared_ptr<ISlotSymbolView>& view = (*_symbols)[static_cast<std::size_t>(row + 1)];
    if (view != nullptr && _slotGameService != nullptr) {
        _slotGameService->DespawnSymbol(view);
    }
    view = nullptr;
}

}  // namespace Tovak::SlotClient
