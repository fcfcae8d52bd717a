/*
 * Runs one reel: it scrolls a buffer of symbol entries past a fixed row of slots and keeps views
 * on the slots that show a symbol. Spin, Stop and LandToTarget set up the motion; OnUpdate
 * advances it and splits the result into a position in whole cells and a shift, the fraction. When
 * whole cells pass, the views are handed back and LateSymbolUpdate, which has to run afterwards,
 * spawns new ones; otherwise MoveViews just moves them. Ramps and landings report their end
 * through the one subject behind NextFinish.
 */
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

// Start and Initialize both try to show the reel, so they may come in either order; ShowWhenReady
// does nothing until what it needs is there.
void SlotReelView::OnStart() {
    ADisposableView::OnStart();
    _isStarted = true;
    ShowWhenReady();
}

// The flag comes first so that Fire stays silent from here on; waiters get a completion without a
// finish.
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
    // The strip is used up here, so a repeated call finds none and leaves the running reel alone.
    const Strip strip = std::move(**_initialStrip);
    _initialStrip->reset();
    // The starting cell is read as a landing's stop is: it shows in visible row 0.
    SetReelWithoutAnimation(Reel::SlotZeroCell(_slotGameService->GetInitialReelPosition(_reelIndex),
                                               _visibleZeroShift, static_cast<int>(strip.size())),
                            0, &strip);
    DespawnAll();
    _isLateSymbolUpdateRequired = true;
    LateSymbolUpdate();
}

// Sets state only: the tween and the views are not touched, so the caller clears the views and
// asks for new ones.
void SlotReelView::SetReelWithoutAnimation(int position, float shift, const Strip* strip) {
    _reel->Set(position, strip);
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
    return Reel::CanCutAt(entry, neighbour, forward, [this](int index) { return SymbolSize(index); });
}

bool SlotReelView::CanCutReel(const Strip& strip, int position, bool forward) const {
    return Reel::CanCut(strip, position, forward, [this](int index) { return SymbolSize(index); });
}

// Going forward the position falls, so the new strip is put before the transition and is reached
// by counting down to it; backward it goes after the transition. The target returned is an index
// in the new entries, not in the strip.
SlotReelView::Reel::Built SlotReelView::JoinStrip(const Strip& strip, int target, bool forward) const {
    const auto size = [this](int index) { return SymbolSize(index); };
    const auto noJoin = [](Strip&, const ParsedSymbol&) {};
    Reel::Built built;
    if (forward) {
        built.target = Reel::PrependStrip(built.entries, strip, target, _symbolsCount, size);
        _reel->AppendTransition(built, _symbolsCount, size, noJoin);
    } else {
        _reel->AppendTransition(built, _symbolsCount, size, noJoin);
        built.target = Reel::AppendStrip(built.entries, strip, target, _symbolsCount, size);
    }
    return built;
}

// No finish is fired here, so a waiter of the dropped tween goes on waiting until a later finish
// or the reel's end.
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

// The sign of speed gives the direction. The ramp starts from the present speed, so a moving reel
// changes speed without a jump.
Rx::Observable<Rx::Unit> SlotReelView::Spin(float speed, float accelerationDuration,
                                            const std::optional<Strip>& replacement) {
    KillTweener();
    std::optional<Strip> strip = replacement;
    // A landing on a given strip sets the flag; a spin without a strip of its own then joins
    // currentReel again.
    if (_isReelRestoreRequired && !strip.has_value()) {
        strip = _reel->currentReel;
    }
    if (strip.has_value() && !strip->empty()) {
        _isReelRestoreRequired = false;
        _reel->currentReel = *strip;
        const int target = Core::Random::Shared().Next(static_cast<int>(strip->size()));
        _reel->Install(JoinStrip(*strip, target, speed >= 0));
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
        // The ramp to zero is an ordinary Spin. The marking as stopped hangs on Do, so it runs for
        // a subscriber when the finish comes.
        Rx::Observable<Rx::Unit> ramp = Spin(0, stopDuration, std::nullopt);
        return ramp.Do([this](Rx::Unit) {
            MarkStopped();
            _isSymbolUpdateRequired = false;
        });
    }
    // A landing cut short ends on its target and its waiter goes on, as does one waiting for a ramp: a
    // spin flow that awaits them would otherwise never end.
    const ReelTween::Kind cut = _tweener.kind;
    // The kind was saved above because both branches clear it. FinishLanding fires by itself, so
    // further down only a cut ramp is fired.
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
    const Strip strip = replaced ? *replacement : _reel->currentReel;
    _isReelRestoreRequired = replacement.has_value();
    if (strip.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    // The target is the cell for visible row 0, while the reel's position is the cell in slot 0,
    // so it is converted before joining.
    const int t0 = Reel::SlotZeroCell(target, _visibleZeroShift, static_cast<int>(strip.size()));
    const int sign = direction < 0 ? -1 : 1;
    Reel::Built built = JoinStrip(strip, t0, sign > 0);
    const int end = built.target;
    _reel->Install(std::move(built));
    // Read after Install, since start and end must both be indices in the new buffer.
    const int start = _reel->position;

    // Window cells are numbered row by row: position 7 is reel 7 % 5 = 2, row 7 / 5 = 1. The item
    // goes on the buffer entry that will stand there at the end; other reels skip it.
    if (item != nullptr && item->position() >= 0 && item->position() % WindowReels == _reelIndex) {
        const int row = item->position() / WindowReels;
        ParsedSymbol& entry = _reel->buffer[static_cast<std::size_t>(
            WrapReelIndex(end + _visibleZeroShift + row, _reel->Count()))];
        entry.CollectionItem = item;
        entry.HasCollectionItem = true;
    }

    // The distance makes the shift end at exactly 0. Forward from 12 to 2 with shift 0.25 it is
    // 9.75, and adding the starting shift gives 10 whole cells; backward from 2 to 12 it is
    // -10.25, which gives -10.
    const float distance = static_cast<float>(sign) *
                           (static_cast<float>(std::abs(end - start)) - static_cast<float>(sign) * _shift);
    KillTweener();
    // The landing sets position and shift by itself; with the flag left on, OnUpdate would scroll
    // the reel a second time.
    _isSymbolUpdateRequired = false;
    _landingShift = 0;
    if (duration > 0 && !_isSpinning) {
        StartSpinning();
    }
    // KillTweener above left a fresh tween, so the covered distance needs no reset here. The curve
    // is kept as a pointer and has to outlive the landing.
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

// An older sound is stopped before the new one starts; with no clip or zero volume the reel spins
// silently.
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

// The tween goes first, so the scroll below uses this frame's speed. With shift 0.75, speed 20 and
// delta 0.05 the sum is 1.75: one whole cell and a new shift of 0.75.
void SlotReelView::OnUpdate() {
    const auto delta = static_cast<float>(Object().World()->Loop().DeltaTime());
    if (_tweener.kind != ReelTween::Kind::None) {
        StepTween(delta);
    }
    if (!_isSymbolUpdateRequired || _reel->buffer.empty()) {
        return;
    }
    const auto [k, fraction] = SplitScroll(_shift + _speed * delta);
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
    if (_tweener.kind == ReelTween::Kind::Ramp) {
        if (progress >= 1) {
            _speed = _tweener.toSpeed;
            // Cleared before Fire, because a waiter may start a new tween at once and that one
            // must not be wiped.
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
    // A curve may overshoot 1; the blank shift is held to its range while the distance follows the
    // curve.
    _blankSymbolShift = _tweener.blankShift * std::clamp(eased, 0.0f, 1.0f);
    _speed = delta > 0 ? (covered - _tweener.covered) / delta : 0;
    _tweener.covered = covered;
    _landingShift = covered;
    // Counted from the landing's start, not from the last frame, so rounding errors do not add up.
    // From 12 with 3.5 covered and a starting shift of 0.25 the sum is 3.75: position 9, shift
    // 0.75.
    const auto [k, fraction] = SplitScroll(covered + _tweener.startShift);
    _shift = fraction;
    _reel->position = WrapReelIndex(_tweener.start - k, _reel->Count());
    if (k != 0) {
        DespawnAll();
        _isLateSymbolUpdateRequired = true;
    } else {
        MoveViews();
    }
}

// The position is set before RemoveTransition, since the tween's end is an index in the buffer
// that still has the transition. Fire comes last, when the reel is at rest, so a waiter may start
// the next motion.
void SlotReelView::FinishLanding() {
    _speed = 0;
    _shift = 0;
    _landingShift = 0;
    _blankSymbolShift = _tweener.blankShift;
    _reel->position = WrapReelIndex(_tweener.end, _reel->Count());
    _tweener.kind = ReelTween::Kind::None;
    _reel->RemoveTransition();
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

// Slots count downward: with item height 1.85, scale 1 and shift 0.5, slot 1 lies 1.5 * 1.85 =
// 2.775 below the reel. The blank shift is added in world units, unscaled.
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
    for (int i = 0; i < _symbolsCount; ++i) {
        if (auto* view = dynamic_cast<SymbolView*>((*_symbols)[static_cast<std::size_t>(i)].get())) {
            // Pivot is the entry's place in a tall symbol. When slot 0 holds a second cell (Pivot
            // 1), the view is placed at slot -1, so the picture still lines up.
            PlaceView(*view, i - _reel->At(i).Pivot);
        }
    }
}

void SlotReelView::ApplyItem(const std::shared_ptr<ISlotSymbolView>& view, const ParsedSymbol& entry) const {
    if (auto* symbol = dynamic_cast<SymbolView*>(view.get())) {
        symbol->SetCollectionItem(entry.HasCollectionItem, entry.CollectionItem);
    }
}

// The flag stays set while the buffer or the service is lacking, so the spawn is only put off.
// Slots should be empty by now: a view still there would be overwritten without being handed back.
void SlotReelView::LateSymbolUpdate() {
    if (!_isLateSymbolUpdateRequired || _reel->buffer.empty() || _slotGameService == nullptr) {
        return;
    }
    _isLateSymbolUpdateRequired = false;
    for (int i = 0; i < _symbolsCount; ++i) {
        // A tall symbol has one view, held by the highest slot it covers; its lower slots stay
        // null.
        if (_reel->ContinuesAbove(i)) {
            continue;
        }
        const ParsedSymbol& entry = _reel->At(i);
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
    return _reel->At(row + _visibleZeroShift);
}

Engine::Vector3 SlotReelView::GetSymbolWorldPosition(int row) const {
    return SlotWorldPosition(row + _visibleZeroShift);
}

std::shared_ptr<ISlotSymbolView> SlotReelView::GetSymbolForVisiblePosition(int row) const {
    const int slot = row + _visibleZeroShift;
    if (slot < 0 || slot >= _symbolsCount || _reel->buffer.empty()) {
        return nullptr;
    }
    // A lower cell of a tall symbol has no view of its own, so the view at the top of its stack is
    // returned; a blank cell gives null.
    if (auto view = (*_symbols)[static_cast<std::size_t>(slot)]) {
        return view;
    }
    if (_reel->At(slot).IsBlank()) {
        return nullptr;
    }
    const int top = _reel->StackTop(slot);
    return top != slot ? (*_symbols)[static_cast<std::size_t>(top)] : nullptr;
}

// Puts a view in slot row + 1 outside the normal spawning; with five slots, rows 0 to 3 pass. Call
// DespawnSymbol first when the slot is taken, as the old view is not handed back here.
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

// Takes rows 0 to 2 whose slot exists; a slot that is already empty stays so.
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
