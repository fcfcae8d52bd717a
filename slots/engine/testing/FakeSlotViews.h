#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "slots/contracts/ISlotSymbolView.h"
#include "slots/engine/ISymbolViewPool.h"
#include "slots/engine/views/ISlotFanfareView.h"
#include "slots/engine/views/ISlotJackpotView.h"
#include "slots/engine/views/ISlotLinesView.h"
#include "slots/engine/views/ISlotReelView.h"

namespace Tovak::SlotClient {

using Calls = std::shared_ptr<std::vector<std::string>>;

// A symbol's view that records "Win(name, muted)", "Appear(name, looped)", "StopAppear(name)",
// "Collect(name)" and "Skip(name)" in calls. Its win and appear clips last animationSeconds of game time
// (0: they end at once); a looped appear never ends.
class FakeSymbolView final : public ISlotSymbolView {
public:
    FakeSymbolView(int index, std::string name, Calls calls)
        : index(index), name(std::move(name)), calls(std::move(calls)) {}

    int Index() const override { return index; }
    Engine::Vector3 GetWorldPosition() const override { return position; }
    Rx::Observable<Rx::Unit> PlayWinAnim(bool muteSound) override;
    Rx::Observable<Rx::Unit> PlayAppearAnim(bool looped) override;
    Rx::Observable<Rx::Unit> StopAppearAnim() override;
    bool HasCollectionItem() const override { return hasCollectionItem; }
    void PlayCollectionCollectAnim() override { calls->push_back("Collect(" + name + ")"); }
    void PlayCollectionSkipAnim() override { calls->push_back("Skip(" + name + ")"); }

    int index;
    std::string name;
    Calls calls;
    Engine::Vector3 position;
    bool hasCollectionItem = false;
    float animationSeconds = 0;
};

// Pools of FakeSymbolView named after their symbol's code: records "CreatePool(code, index)" and
// "Destroy(name)".
class FakeSymbolViewPoolFactory final : public ISymbolViewPoolFactory {
public:
    std::unique_ptr<ISymbolViewPool> CreatePool(const ISymbolSettings& setting, int symbolIndex,
                                                Engine::Transform* poolRoot) override;
    void Destroy(const std::shared_ptr<ISlotSymbolView>& symbol) override;

    Calls calls = std::make_shared<std::vector<std::string>>();
};

// A reel that records "Initialize(reel, entries)", "SpinReel(reel, speed, strip|-)", "Stop(reel, duration)",
// "LandToTarget(reel, target)" and "SetSpinSound(reel, pitch)" in calls, and the game time of each landing's
// start in landedAt (of each spin in spunAt). A ramp ends after its duration of game time, a landing after
// its duration. Its visible rows show the symbols set in rows.
class FakeReelView final : public Engine::Component, public ISlotReelView {
public:
    FakeReelView(int index, Calls calls) : index(index), calls(std::move(calls)) {}

    void Initialize(ISlotReelService& service, const Strip& strip, int reelIndex) override;
    int ReelIndex() const override { return reelIndex; }
    bool IsSpinning() const override { return isSpinning; }
    int Count() const override { return 5; }
    Rx::Observable<Rx::Unit> Spin(float speed, float accelerationDuration,
                                  const std::optional<Strip>& replacement) override;
    Rx::Observable<Rx::Unit> Stop(float stopDuration) override;
    Rx::Observable<Rx::Unit> LandToTarget(int target, std::shared_ptr<const Api::SlotRoomCollectionItem> item,
                                          const Engine::AnimationCurve* curve, float duration, int direction,
                                          float blankShift, const std::optional<Strip>& replacement) override;
    void LateSymbolUpdate() override { ++lateUpdates; }
    Engine::Vector3 GetSymbolWorldPosition(int row) const override;
    std::shared_ptr<ISlotSymbolView> GetSymbolForVisiblePosition(int row) const override;
    std::shared_ptr<ISlotSymbolView> SpawnSymbol(
        int row, int symbolIndex, bool hasItem,
        std::shared_ptr<const Api::SlotRoomCollectionItem> item) override;
    void DespawnSymbol(int row) override;
    void SetSpinSound(std::shared_ptr<Engine::AudioClip> clip, float volume, float pitch) override;

    int index;
    Calls calls;
    int reelIndex = -1;
    bool isSpinning = false;
    int lateUpdates = 0;
    std::vector<double> landedAt;
    std::vector<double> spunAt;
    // The views of the visible rows 0 to 2.
    std::vector<std::shared_ptr<ISlotSymbolView>> rows = std::vector<std::shared_ptr<ISlotSymbolView>>(3);
    ISlotReelService* service = nullptr;

private:
    double Now() const;
};

// Records "SpawnLines(n)", "SpawnLine(index)" and "DespawnLines".
class FakeLinesView final : public ISlotLinesView {
public:
    void Init(const Di::Instantiator* /*instantiator*/, int linesCount) override {
        calls->push_back("InitLines(" + std::to_string(linesCount) + ")");
    }
    void SpawnLines(const std::vector<std::shared_ptr<const ISlotOutcome>>& outcomes) override {
        calls->push_back("SpawnLines(" + std::to_string(outcomes.size()) + ")");
    }
    void SpawnLine(int lineIndex, const std::optional<std::vector<SlotCell>>& /*payline*/) override {
        calls->push_back("SpawnLine(" + std::to_string(lineIndex) + ")");
    }
    void DespawnLines() override { calls->push_back("DespawnLines"); }

    Calls calls = std::make_shared<std::vector<std::string>>();
};

// Records "Show(name)"; the test raises AnimationFinished.
class FakeFanfareView final : public ISlotFanfareView {
public:
    FakeFanfareView(std::string name, Calls calls) : name(std::move(name)), calls(std::move(calls)) {}

    void Show() override { calls->push_back("Show(" + name + ")"); }
    std::shared_ptr<Engine::AudioClip> SoundClip() const override { return nullptr; }
    float SoundDelay() const override { return 0; }
    float SoundVolume() const override { return 1; }
    Core::Event<>& AnimationFinished() override { return animationFinished; }

    std::string name;
    Calls calls;
    Core::Event<> animationFinished;
};

// Fly effects that record "Fly(kind#n, from x → to x)" with the game time, "Active(kind#n, flag)" and
// "Destroy(kind#n)" in calls; n counts the effects made of a kind.
class FakeFlyEffects final : public ISlotFlyEffectFactory {
public:
    std::shared_ptr<ISlotFlyEffect> Create(SlotFlyEffectKind kind, Engine::Vector3 at) override;
    void Destroy(const std::shared_ptr<ISlotFlyEffect>& effect) override;

    Calls calls = std::make_shared<std::vector<std::string>>();
    int made = 0;
    std::vector<double> flownAt;
    std::function<double()> now;
};

// A jackpot counter recording "Balance(type, amount)" and "Counter(type, counter/target)".
class FakeJackpotView final : public ISlotJackpotView {
public:
    FakeJackpotView(Api::SlotRoomJackpotType type, std::string symbol, Calls calls)
        : type(type), symbol(std::move(symbol)), calls(std::move(calls)) {}

    Api::SlotRoomJackpotType JackpotId() const override { return type; }
    const std::string& JackpotSymbolId() const override { return symbol; }
    void UpdateJackpotBalance(const Api::SlotRoomJackpotBalance& balance) override;
    void UpdateJackpotCounter(const Api::SlotRoomJackpotBalance& balance) override;
    Engine::Vector3 GetTargetPosition() const override { return Engine::Vector3(9, 9, 0); }

    Api::SlotRoomJackpotType type;
    std::string symbol;
    Calls calls;
};

}  // namespace Tovak::SlotClient
