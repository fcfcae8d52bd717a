/*
 * Test doubles for the slot's views, which write each recorded call as a line of text into a calls
 * list that several of them can share, so a test can check order across objects. Durations become
 * observables through After, which lets a test drive them with the clock. The reel gets its
 * symbols from the service given to Initialize, and the pool factory makes pools whose views write
 * to the factory's own list.
 */
#include "slots/engine/testing/FakeSlotViews.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "slots/contracts/ISlotReelService.h"
#include "slots/contracts/ISymbolSettings.h"

namespace Tovak::SlotClient {

namespace {

Rx::Observable<Rx::Unit> After(float seconds) {
    // A zero or negative duration needs no timer, so a test that leaves durations at 0 doesn't
    // have to advance time.
    if (seconds <= 0) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(static_cast<double>(seconds)))
        .AsUnitObservable();
}

std::string Number(float value) {
    char text[32];
    // %g drops trailing zeros, which keeps expected strings short: 2 gives "2" and 0.5 gives
    // "0.5", where std::to_string would give "2.000000". Its output fits easily in 32 characters.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

class FakeSymbolViewPool final : public ISymbolViewPool {
public:
    FakeSymbolViewPool(std::string code, int index, Calls calls)
        : code_(std::move(code)), index_(index), calls_(std::move(calls)) {}

    // Reuses the view returned last, and makes a new one only when none is idle. Neither path
    // writes to calls, so spawning through the pool leaves no record.
    std::shared_ptr<ISlotSymbolView> Spawn() override {
        if (idle_.empty()) {
            return std::make_shared<FakeSymbolView>(index_, code_, calls_);
        }
        std::shared_ptr<ISlotSymbolView> symbol = idle_.back();
        idle_.pop_back();
        return symbol;
    }
    void Despawn(const std::shared_ptr<ISlotSymbolView>& symbol) override { idle_.push_back(symbol); }
    void Resize(int poolSize) override {
        idle_.resize(static_cast<std::size_t>(std::max(poolSize, 0)),
                     std::make_shared<FakeSymbolView>(index_, code_, calls_));
    }

private:
    std::string code_;
    int index_;
    Calls calls_;
    std::vector<std::shared_ptr<ISlotSymbolView>> idle_;
};

// Writes into the list and flight times of the FakeFlyEffects that made it. It holds a plain
// reference, so that factory must outlive its effects.
class FakeFlyEffect final : public ISlotFlyEffect {
public:
    FakeFlyEffect(std::string name, FakeFlyEffects& owner) : name(std::move(name)), owner_(owner) {}

    void SetActive(bool active) override {
        owner_.calls->push_back("Active(" + name + ", " + (active ? "true" : "false") + ")");
    }
    void FlyToTarget(Engine::Vector3 from, Engine::Vector3 to, float /*duration*/) override {
        owner_.calls->push_back("Fly(" + name + ", " + Number(from.x) + " → " + Number(to.x) + ")");
        // Without a clock a 0 is stored, so flownAt still gains one entry per flight and lines up
        // with the "Fly" records.
        owner_.flownAt.push_back(owner_.now ? owner_.now() : 0);
    }

    std::string name;

private:
    FakeFlyEffects& owner_;
};

}  // namespace

std::shared_ptr<ISlotFlyEffect> FakeFlyEffects::Create(SlotFlyEffectKind kind, Engine::Vector3 /*at*/) {
    // One counter serves both kinds: a token made first and a wild made second are named "token#1"
    // and "wild#2".
    const std::string name =
        std::string(kind == SlotFlyEffectKind::DiveVoded ? "token" : "wild") + "#" + std::to_string(++made);
    calls->push_back("Create(" + name + ")");
    return std::make_shared<FakeFlyEffect>(name, *this);
}

void FakeFlyEffects::Destroy(const std::shared_ptr<ISlotFlyEffect>& effect) {
    // The cast gives null for a null effect as well as for one of another type; both are recorded
    // as "?".
    const auto* fake = dynamic_cast<const FakeFlyEffect*>(effect.get());
    calls->push_back("Destroy(" + (fake != nullptr ? fake->name : std::string("?")) + ")");
}

void FakeJackpotView::UpdateJackpotBalance(const Api::SlotRoomJackpotBalance& balance) {
    // The type written is this view's own, not one read from the balance, so the record shows
    // which view was called.
    calls->push_back("Balance(" + std::to_string(static_cast<int>(type)) + ", " +
                     std::to_string(balance.current_balance()) + ")");
}

void FakeJackpotView::UpdateJackpotCounter(const Api::SlotRoomJackpotBalance& balance) {
    calls->push_back("Counter(" + std::to_string(static_cast<int>(type)) + ", " +
                     std::to_string(balance.collected_counter()) + "/" +
                     std::to_string(balance.collected_target()) + ")");
}

Rx::Observable<Rx::Unit> FakeSymbolView::PlayWinAnim(bool muteSound) {
    calls->push_back("Win(" + name + (muteSound ? ", muted)" : ")"));
    return After(animationSeconds);
}

Rx::Observable<Rx::Unit> FakeSymbolView::PlayAppearAnim(bool looped) {
    calls->push_back("Appear(" + name + (looped ? ", looped)" : ")"));
    // A looped clip gives an observable that never completes, so a caller that waits for its end
    // waits for ever. StopAppearAnim doesn't end it either: it only records the call and returns a
    // finished observable of its own.
    return looped ? Rx::Observable<>::Never() : After(animationSeconds);
}

Rx::Observable<Rx::Unit> FakeSymbolView::StopAppearAnim() {
    calls->push_back("StopAppear(" + name + ")");
    return Rx::Observable<>::ReturnUnit();
}

std::unique_ptr<ISymbolViewPool> FakeSymbolViewPoolFactory::CreatePool(const ISymbolSettings& setting,
                                                                       int symbolIndex,
                                                                       Engine::Transform* /*poolRoot*/) {
    calls->push_back("CreatePool(" + setting.Code() + ", " + std::to_string(symbolIndex) + ")");
    // The pool receives the same calls pointer, so views it creates record into the list that
    // holds "CreatePool".
    return std::make_unique<FakeSymbolViewPool>(setting.Code(), symbolIndex, calls);
}

void FakeSymbolViewPoolFactory::Destroy(const std::shared_ptr<ISlotSymbolView>& symbol) {
    const auto* fake = dynamic_cast<const FakeSymbolView*>(symbol.get());
    calls->push_back("Destroy(" + (fake != nullptr ? fake->name : std::string("?")) + ")");
}

double FakeReelView::Now() const {
    // Needs the reel to be attached to an object in a world, so Spin and LandToTarget, which read
    // the time, need that too.
    return Object().World()->Loop().Time();
}

void FakeReelView::Initialize(ISlotReelService& reelService, const Strip& strip, int reel) {
    // Only the address is kept, so the service must outlive its use by the reel. Until this call
    // SpawnSymbol yields null and DespawnSymbol just clears the row.
    service = &reelService;
    // Kept apart from index, which the constructor sets and the other records print; reelIndex
    // stays -1 until now.
    reelIndex = reel;
    calls->push_back("Initialize(" + std::to_string(reel) + ", " + std::to_string(strip.size()) + ")");
}

Rx::Observable<Rx::Unit> FakeReelView::Spin(float speed, float accelerationDuration,
                                            const std::optional<Strip>& replacement) {
    // The last part is the replacement strip's length, or "-" without one: reel 0 at speed 20 with
    // no strip gives "SpinReel(0, 20, -)".
    calls->push_back("SpinReel(" + std::to_string(index) + ", " + Number(speed) + ", " +
                     (replacement ? std::to_string(replacement->size()) : std::string("-")) + ")");
    spunAt.push_back(Now());
    isSpinning = true;
    return After(accelerationDuration);
}

Rx::Observable<Rx::Unit> FakeReelView::Stop(float stopDuration) {
    calls->push_back("Stop(" + std::to_string(index) + ", " + Number(stopDuration) + ")");
    // Cleared at once, although the returned observable ends only after stopDuration. LandToTarget
    // differs: there the flag stays set until the landing ends.
    isSpinning = false;
    return After(stopDuration);
}

Rx::Observable<Rx::Unit> FakeReelView::LandToTarget(
    int target, std::shared_ptr<const Api::SlotRoomCollectionItem> /*item*/,
    const Engine::AnimationCurve* /*curve*/, float duration, int /*direction*/, float /*blankShift*/,
    const std::optional<Strip>& /*replacement*/) {
    calls->push_back("LandToTarget(" + std::to_string(index) + ", " + std::to_string(target) + ")");
    landedAt.push_back(Now());
    // Do runs its action when the unit is emitted, so the flag falls just before the subscriber
    // hears of the landing. The lambda holds a bare this, so the reel must still exist then.
    return After(duration).Do([this](const Rx::Unit&) { isSpinning = false; });
}

Engine::Vector3 FakeReelView::GetSymbolWorldPosition(int row) const {
    // Positions encode the cell, so a test can read it back: reel 2, row 1 lies at (2, -1, 0).
    return Engine::Vector3(static_cast<float>(index), static_cast<float>(-row), 0);
}

std::shared_ptr<ISlotSymbolView> FakeReelView::GetSymbolForVisiblePosition(int row) const {
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : nullptr;
}

std::shared_ptr<ISlotSymbolView> FakeReelView::SpawnSymbol(
    int row, int symbolIndex, bool /*hasItem*/, std::shared_ptr<const Api::SlotRoomCollectionItem> /*item*/) {
    calls->push_back("SpawnSymbol(" + std::to_string(index) + ", " + std::to_string(row) + ", " +
                     std::to_string(symbolIndex) + ")");
    std::shared_ptr<ISlotSymbolView> symbol =
        service != nullptr ? service->SpawnSymbol(symbolIndex) : nullptr;
    // A row outside the visible ones still yields the spawned symbol to the caller, but it isn't
    // stored, so DespawnSymbol can't return it later.
    if (row >= 0 && row < static_cast<int>(rows.size())) {
        rows[static_cast<std::size_t>(row)] = symbol;
    }
    return symbol;
}

void FakeReelView::DespawnSymbol(int row) {
    calls->push_back("DespawnSymbol(" + std::to_string(index) + ", " + std::to_string(row) + ")");
    if (row >= 0 && row < static_cast<int>(rows.size())) {
        if (service != nullptr && rows[static_cast<std::size_t>(row)]) {
            service->DespawnSymbol(rows[static_cast<std::size_t>(row)]);
        }
        // The row is emptied even without a service, and a second despawn of the same row only
        // adds a record, since nothing is left to hand back.
        rows[static_cast<std::size_t>(row)] = nullptr;
    }
}

void FakeReelView::SetSpinSound(std::shared_ptr<Engine::AudioClip> /*clip*/, float /*volume*/, float pitch) {
    calls->push_back("SetSpinSound(" + std::to_string(index) + ", " + Number(pitch) + ")");
}

}  // namespace Tovak::SlotClient
