/*
 * Builds a working set of reels without the game: a symbol service with real pools, a rendered
 * scene and a clock moved by hand. A test makes a ReelFixture, adds reels from strips, starts
 * spins or landings and steps frames until their streams emit. The reels take symbol views from
 * the fixture's service and give them back, so its Made and Live counts show what they hold.
 * BuildLandedMachine runs that whole course for five reels and leaves them at rest on known
 * symbols.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/RenderTesting.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "slots/contracts/ISlotReelService.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SlotReelView.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient::Testing {

namespace Templates = SlotReelTemplates;

// A frame of 1/64 s, exact in binary, so that halves and quarters of a landing fall on frames.
const Core::TimeSpan ReelFrame = Core::TimeSpan::FromTicks(156'250);

// Single-cell symbol i takes picture i % 8, so among twenty symbols S0, S8 and S16 look alike;
// tests tell them apart by index.
const char* const Pictures[] = {"Slots/Seven",  "Slots/Wild",  "Slots/Heart", "Slots/Diamond",
                                "Slots/Clover", "Slots/Spade", "Slots/Coin",  "Slots/Blossom"};

// The game's side of the reels: symbols "S0" ... with their pools under a root, the tall ones given.
class ReelService final : public ISlotReelService {
public:
    // Settings and pools grow together, so one symbol index serves both. The setting is added
    // first because its pool is made from that setting's prefab.
    ReelService(Engine::SceneObject& poolRoot, int symbols, const std::vector<int>& tall = {}) {
        for (int i = 0; i < symbols; ++i) {
            const int cells = std::count(tall.begin(), tall.end(), i) > 0 ? 2 : 1;
            const std::string code = "S" + std::to_string(i);
            settings.push_back(std::make_unique<SymbolSetting>(
                code, Templates::Symbol(code, cells > 1 ? "Slots/Tower" : Pictures[i % 8], cells), cells));
            pools.push_back(std::make_unique<SymbolView::Pool>(settings.back()->Prefab(), i, code,
                                                               &poolRoot.Transform(), nullptr));
        }
    }

    int GetInitialReelPosition(int /*reelIndex*/) override { return initialPosition; }
    std::shared_ptr<ISlotSymbolView> SpawnSymbol(int symbolIndex) override {
        if (symbolIndex < 0 || symbolIndex >= static_cast<int>(pools.size())) {
            return nullptr;
        }
        return pools[static_cast<std::size_t>(symbolIndex)]->Spawn();
    }
    // The view's own index picks the pool and is not range-checked, unlike in SpawnSymbol: the
    // view must be non-null and come from this service.
    void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& view) override {
        pools[static_cast<std::size_t>(view->Index())]->Despawn(view);
    }
    const ISymbolSettings* GetSettingsForSymbol(int symbolIndex) const override {
        return symbolIndex >= 0 && symbolIndex < static_cast<int>(settings.size())
                   ? settings[static_cast<std::size_t>(symbolIndex)].get()
                   : nullptr;
    }
    int GetRandomSymbolCache() override { return 0; }

    int Made() const {
        int made = 0;
        for (const auto& pool : pools) {
            made += pool->MadeCount();
        }
        return made;
    }
    // Views out of their pools: if 25 were made and 20 are idle, 5 are live.
    int Live() const {
        int live = 0;
        for (const auto& pool : pools) {
            live += pool->MadeCount() - pool->IdleCount();
        }
        return live;
    }

    int initialPosition = 0;
    std::vector<std::unique_ptr<SymbolSetting>> settings;
    std::vector<std::unique_ptr<SymbolView::Pool>> pools;
};

// Each pair is {symbol index, pivot}, the pivot being the cell's place within its symbol from the
// top. A two-cell symbol 8 needs both {8, 0} and {8, 1}, one after the other.
inline ISlotReelView::Strip StripOf(const std::vector<std::pair<int, int>>& entries) {
    ISlotReelView::Strip strip;
    for (const auto& [index, pivot] : entries) {
        ParsedSymbol entry;
        entry.Index = index;
        entry.Pivot = pivot;
        strip.push_back(entry);
    }
    return strip;
}

// Entries 0 to count - 1, each its own single-cell symbol.
inline ISlotReelView::Strip Counting(int count) {
    std::vector<std::pair<int, int>> entries;
    for (int i = 0; i < count; ++i) {
        entries.emplace_back(i, 0);
    }
    return StripOf(entries);
}

struct ReelFixture {
    explicit ReelFixture(int symbols, const std::vector<int>& tall = {}, int width = 216, int height = 384)
        : render(width, height), service(poolRoot, symbols, tall) {}

    // The returned reel belongs to its scene object under reelsRoot; the list keeps a plain
    // pointer, which Step uses to update it.
    SlotReelView& AddReel(const ISlotReelView::Strip& strip, int reelIndex, Engine::Vector3 at = {}) {
        const std::shared_ptr<Di::ISceneObject> copy = reelTemplate->Instantiate(&reelsRoot, {});
        auto& reel = *Engine::SceneObject::From(copy.get())->GetComponent<SlotReelView>();
        reel.Object().Transform().SetPosition(at);
        reel.Initialize(service, strip, reelIndex);
        reels.push_back(&reel);
        return reel;
    }
    // A frame, then the late respawn the spin flow runs at its end.
    void Step() {
        render.driver.Step(ReelFrame);
        for (SlotReelView* reel : reels) {
            reel->LateSymbolUpdate();
        }
    }
    // Steps until every stream has emitted; false when one has not after 10 s.
    bool RunUntilDone(const std::vector<Rx::Observable<Rx::Unit>>& operations) {
        // The counter is shared because the subscriptions outlive this call: after a timeout, a
        // late emission would otherwise write to a dead local. Each emission takes one off, so
        // every stream is expected to emit once.
        auto left = std::make_shared<int>(static_cast<int>(operations.size()));
        for (const auto& operation : operations) {
            subscriptions.push_back(operation.Subscribe([left](Rx::Unit) { --*left; }));
        }
        // 640 frames of 1/64 s make the 10 s. If all streams emit on subscription, or the list is
        // empty, no frame is run.
        for (int frame = 0; frame < 640 && *left > 0; ++frame) {
            Step();
        }
        return *left == 0;
    }
    bool RunUntilDone(const Rx::Observable<Rx::Unit>& operation) {
        return RunUntilDone(std::vector<Rx::Observable<Rx::Unit>>{operation});
    }
    // Top to bottom, with -1 for a row without a view. A tall symbol in two visible rows is listed
    // twice, as in {5, 5, 7}.
    static std::vector<int> Shown(const SlotReelView& reel) {
        std::vector<int> shown;
        for (int row = 0; row < 3; ++row) {
            const auto view = reel.GetSymbolForVisiblePosition(row);
            shown.push_back(view != nullptr ? view->Index() : -1);
        }
        return shown;
    }

    // Members are built in this order: the roots need the render scene, and the service needs
    // poolRoot for its pools. Moving service above them would hand it an unbound reference.
    Engine::Testing::RenderFixture render;
    Engine::SceneObject& poolRoot = render.scene.CreateObject("SymbolPool");
    Engine::SceneObject& reelsRoot = render.scene.CreateObject("Reels");
    ReelService service;
    std::shared_ptr<Engine::SceneTemplate> reelTemplate = Templates::Reel();
    std::vector<SlotReelView*> reels;
    std::vector<Rx::Disposable> subscriptions;
};

// The room's whole machine on a 1080 x 1920 frame: the night sky, the cabinet with its first visible row at
// y = MachineTop and five reels landed on a line of sevens across the middle row, with the tall symbol on
// reel 1 and a collection item on reel 3's top row. False when a reel did not land.
constexpr float MachineTop = 2.0f;
inline bool BuildLandedMachine(ReelFixture& f) {
    Engine::Camera& camera = f.render.AddCamera(Engine::Color::FromBytes(0x1B, 0x0B, 0x2E));
    camera.SetOrthographicSize(9);
    camera.Object().SetTag(Engine::Camera::MainCameraTag);
    Engine::SceneObject& cabinet = f.render.scene.CreateObject("Cabinet");
    Templates::BuildCabinet(cabinet, MachineTop);
    // The strips use symbols 0 to 8 with 8 two cells tall, so the fixture must be made with nine
    // symbols and {8} as the tall ones.
    const std::vector<ISlotReelView::Strip> strips = {
        StripOf({{0, 0}, {2, 0}, {3, 0}, {1, 0}, {4, 0}, {6, 0}, {5, 0}, {7, 0}}),
        StripOf({{3, 0}, {0, 0}, {8, 0}, {8, 1}, {2, 0}, {6, 0}, {4, 0}, {1, 0}}),
        StripOf({{5, 0}, {0, 0}, {1, 0}, {7, 0}, {2, 0}, {4, 0}, {3, 0}, {6, 0}}),
        StripOf({{6, 0}, {4, 0}, {0, 0}, {2, 0}, {3, 0}, {5, 0}, {7, 0}, {1, 0}}),
        StripOf({{2, 0}, {7, 0}, {0, 0}, {3, 0}, {6, 0}, {1, 0}, {5, 0}, {4, 0}}),
    };
    for (int i = 0; i < Templates::ReelsCount; ++i) {
        // Subtracting 2 centres the five reels on x = 0. A reel's origin is its hidden slot above
        // the window, so it stands one cell higher to put the first visible row at MachineTop.
        f.AddReel(strips[static_cast<std::size_t>(i)], i,
                  Engine::Vector3(Templates::ReelStep * static_cast<float>(i - 2),
                                  MachineTop + Templates::CellHeight, 0));
    }
    f.Step();
    for (SlotReelView* reel : f.reels) {
        f.subscriptions.push_back(reel->Spin(20, 0.2f, std::nullopt).Subscribe([](Rx::Unit) {}));
    }
    // 40 frames last 0.625 s, well past the 0.2 s acceleration, so the landings start from full
    // speed.
    for (int frame = 0; frame < 40; ++frame) {
        f.Step();
    }
    auto item = std::make_shared<Api::SlotRoomCollectionItem>();
    // Positions count along the rows, five reels to a row, so 3 is row 0 on reel 3. Every reel is
    // given the item, and the others leave it unmarked.
    item->set_position(3);
    const Engine::AnimationCurve overshoot({{0, 0}, {0.8f, 1.05f}, {1, 1}});
    // Each target is the strip entry for the top visible row, and the next one fills the middle.
    // Reel 0 stops at entry 7, the last, and wraps to entry 0, a seven; reels 2, 3 and 4 have
    // their seven right after the target. Reel 1 stops at entry 2, so symbol 8 covers its top and
    // middle rows.
    const int targets[] = {7, 2, 0, 1, 1};
    std::vector<Rx::Observable<Rx::Unit>> landings;
    for (int i = 0; i < Templates::ReelsCount; ++i) {
        landings.push_back(f.reels[static_cast<std::size_t>(i)]->LandToTarget(targets[i], item, &overshoot,
                                                                              0.6f, 1, 0, std::nullopt));
    }
    return f.RunUntilDone(landings);
}

}  // namespace Tovak::SlotClient::Testing
