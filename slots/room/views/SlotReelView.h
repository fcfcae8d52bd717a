#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/Subject.h"
#include "slots/contracts/views/ReelBuffer.h"
#include "slots/contracts/views/ReelTween.h"
#include "slots/engine/views/ISlotReelView.h"

namespace Tovak::SlotClient {

class SymbolView;

// One reel column of the room's machine: a working copy of its strip (the buffer) under a window of symbol
// slots, spun up to a speed, stopped, or landed on a target stop along a curve. Slot i shows buffer entry
// position + i and lies i + shift slot heights below the reel; visible row r is slot r + the first visible
// slot. A stop, the landing's target or the game's starting cell alike, names the strip cell in visible row
// 0. The views come from the reel service's pools and go back there whenever the scroll passes a slot.
class SlotReelView final : public Framework::ADisposableView, public ISlotReelView {
public:
    SlotReelView() = default;

    // Set in the template.
    int _symbolsCount = 5;
    float _reelItemHeight = 1;
    int _visibleZeroShift = 1;

    using Level = Di::Level<SlotReelView, Framework::ADisposableView>;

    // ISlotReelView
    void Initialize(ISlotReelService& service, const Strip& strip, int reelIndex) override;
    int ReelIndex() const override { return _reelIndex; }
    bool IsSpinning() const override { return _isSpinning; }
    int Count() const override { return _symbolsCount; }
    Rx::Observable<Rx::Unit> Spin(float speed, float accelerationDuration,
                                  const std::optional<Strip>& replacement) override;
    Rx::Observable<Rx::Unit> Stop(float stopDuration) override;
    Rx::Observable<Rx::Unit> LandToTarget(int target, std::shared_ptr<const Api::SlotRoomCollectionItem> item,
                                          const Engine::AnimationCurve* curve, float duration, int direction,
                                          float blankShift, const std::optional<Strip>& replacement) override;
    void LateSymbolUpdate() override;
    Engine::Vector3 GetSymbolWorldPosition(int row) const override;
    std::shared_ptr<ISlotSymbolView> GetSymbolForVisiblePosition(int row) const override;
    std::shared_ptr<ISlotSymbolView> SpawnSymbol(
        int row, int symbolIndex, bool hasItem,
        std::shared_ptr<const Api::SlotRoomCollectionItem> item) override;
    void DespawnSymbol(int row) override;
    void SetSpinSound(std::shared_ptr<Engine::AudioClip> clip, float volume, float pitch) override;

    bool IsInitialized() const { return _reelIndex >= 0 && _isStarted; }
    void KillTweener();

    // What tests and pictures read.
    const Strip& Buffer() const { return _reel->buffer; }
    int Position() const { return _reel->position; }
    float Shift() const { return _shift; }
    float Speed() const { return _speed; }
    // The entry shown in the visible row.
    const ParsedSymbol& VisibleEntry(int row) const;

    // The cut rule: the buffer is rebuilt only where no tall symbol is split.
    bool CanCutReel(const Strip& strip, int position, bool forward) const;
    bool CanCutAtSymbol(const ParsedSymbol& entry, const ParsedSymbol& neighbour, bool forward) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using Reel = ReelBuffer<ParsedSymbol, &ParsedSymbol::Index>;

    void ShowWhenReady();
    void SetReelWithoutAnimation(int position, float shift, const Strip* strip);
    int SymbolSize(int symbolIndex) const;
    // The new strip laid out for a slot-0 target beside the window's cells (before them backwards).
    Reel::Built JoinStrip(const Strip& strip, int target, bool forward) const;
    void StartSpinning();
    void MarkStopped();
    void DespawnAll();
    void MoveViews();
    void PlaceView(SymbolView& view, int slot) const;
    Engine::Vector3 SlotWorldPosition(int slot) const;
    void ApplyItem(const std::shared_ptr<ISlotSymbolView>& view, const ParsedSymbol& entry) const;
    void StepTween(float delta);
    void FinishLanding();
    void Fire();
    Rx::Observable<Rx::Unit> NextFinish();

    int _reelIndex = -1;
    bool _isSpinning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    ISlotReelService* _slotGameService = nullptr;
    Engine::NotCopied<std::vector<std::shared_ptr<ISlotSymbolView>>> _symbols;
    Engine::NotCopied<Reel> _reel;
    Engine::NotCopied<std::optional<Strip>> _initialStrip;
    float _shift = 0;
    float _landingShift = 0;
    float _blankSymbolShift = 0;
    bool _isSymbolUpdateRequired = false;
    bool _isLateSymbolUpdateRequired = false;
    bool _isReelRestoreRequired = false;
    float _speed = 0;
    ReelTween _tweener;
    Engine::NotCopied<Rx::Subject<Rx::Unit>> _operationFinished;
    std::shared_ptr<Engine::AudioClip> _spinSoundAudioClip;
    float _spinSoundVolume = 1;
    float _spinSoundPitch = 1;
    bool _spinSoundPlaying = false;
};

}  // namespace Tovak::SlotClient
