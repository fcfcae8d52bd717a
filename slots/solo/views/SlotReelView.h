#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "slots/contracts/views/ReelBuffer.h"
#include "slots/contracts/views/ReelTween.h"
#include "slots/solo/ISoloReelView.h"

namespace Tovak::Engine {
struct Vector3;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class SymbolView;

// One reel column of a solo game: a working copy of its strip (the buffer) under a window of symbol slots,
// spun forwards up to a speed, stopped, or landed on a target stop along a curve. Slot i shows buffer entry
// position + i and lies i + shift slot heights below the reel; visible row r is slot r + the first visible
// slot. A stop, the landing's target or the game's starting cell alike, names the strip cell in visible row
// 0. Where two strips join, the game's transition hook may add cells. The views come from the game's symbol
// pools and go back there whenever the scroll passes a slot.
class SlotReelView final : public Framework::ADisposableView, public ISoloReelView {
public:
    // Set in the template.
    int _symbolsCount = 5;
    float _reelItemHeight = 1;
    int _visibleZeroShift = 1;

    using Level = Di::Level<SlotReelView, Framework::ADisposableView>;

    // ISoloReelView
    void Bind(ISlotGameService& service, const Strip& strip, int reelIndex) override;
    bool IsSpinning() const override { return _isSpinning; }
    Rx::Observable<Rx::Unit> Spin(float speed, float accelerationDuration, const Strip* switchTo) override;
    Rx::Observable<Rx::Unit> Land(int target, const Engine::AnimationCurve* curve, float duration) override;
    void StopAtOnce() override;
    void SetSpinSound(std::shared_ptr<Engine::AudioClip> clip, float volume, float pitch) override;
    void LateSymbolUpdate() override;
    SymbolView* GetSymbolForVisiblePosition(int row) const override;

    int ReelIndex() const { return _reelIndex; }
    int Count() const { return _symbolsCount; }
    bool IsInitialized() const { return _reelIndex >= 0 && _isStarted; }
    Engine::Vector3 GetSymbolWorldPosition(int row) const;
    void KillTweener();

    // What tests and pictures read.
    const Strip& Buffer() const { return _reel->buffer; }
    int Position() const { return _reel->position; }
    float Shift() const { return _shift; }
    float Speed() const { return _speed; }
    // The entry shown in the visible row.
    const ParsedSymbol& VisibleEntry(int row) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using Reel = SlotClient::ReelBuffer<ParsedSymbol, &ParsedSymbol::Hash>;

    void ShowWhenReady();
    int SymbolSize(int symbolHash) const;
    // The new strip laid out for a slot-0 target after the window's cells (the game's transition cells
    // between), installed.
    Reel::Built JoinStrip(const Strip& strip, int target) const;
    void StartSpinning();
    void MarkStopped();
    void DespawnAll();
    void MoveViews();
    void PlaceView(SymbolView& view, int slot) const;
    Engine::Vector3 SlotWorldPosition(int slot) const;
    void StepTween(float delta);
    void FinishLanding();
    void Fire();
    Rx::Observable<Rx::Unit> NextFinish();

    int _reelIndex = -1;
    bool _isSpinning = false;
    bool _isStarted = false;
    bool _isCreated = false;
    bool _isDestroyed = false;
    ISlotGameService* _slotGameService = nullptr;
    Engine::NotCopied<std::vector<SymbolView*>> _symbols;
    Engine::NotCopied<Reel> _reel;
    Engine::NotCopied<std::unique_ptr<Strip>> _initialStrip;
    float _shift = 0;
    bool _isSymbolUpdateRequired = false;
    bool _isLateSymbolUpdateRequired = false;
    float _speed = 0;
    SlotClient::ReelTween _tweener;
    Engine::NotCopied<Rx::Subject<Rx::Unit>> _operationFinished;
    std::shared_ptr<Engine::AudioClip> _spinSoundAudioClip;
    float _spinSoundVolume = 1;
    float _spinSoundPitch = 1;
    // The loop while the reel spins; cancelling it stops the sound.
    Engine::NotCopied<Rx::Disposable> _spinSound;
};

}  // namespace Tovak::Slots
