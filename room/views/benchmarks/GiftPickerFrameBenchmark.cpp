// Main-thread time per frame of the gift pop-up paged through its twelve pages and back while a burst of
// twenty gifts plays over the room, against a floor in the same run: the screen's bare layout, the room as
// it shows a gift and the open pop-up at each of its twelve pages copied as plain pictures and texts, paged
// the same way. The runs without the picker page twelve pages of bare cells (an image and a text each). A
// page turns every 25 frames; the clock moves 1/60 s a frame, 600 frames a run. Headless without drawing
// (draw 0) and with drawing to the off-screen surface (draw 1). The counters give the frames' mean, median,
// 95th percentile and worst in milliseconds; the drawn pop-up's run gives its ratios to the replay of its own
// frames and to its bare layout (replay_ratio and bare_ratio, see
// platform/engine/benchmarks/ScreenFloors.h).
//
//   build/bench/room/views/room_views_benchmarks --benchmark_filter=GiftPickerFrame

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/Config.h"
#include "framework/benchmarks/PlainCopy.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/Log.h"
#include "framework/ui/ViewKit.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/core/benchmarks/PerfWindow.h"
#include "platform/core/benchmarks/ThreadCpuClock.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/views/gifts/GiftPopupView.h"
#include "room/views/gifts/GiftTemplates.h"
#include "room/views/gifts/GiftView.h"

namespace Tovak::Application {
namespace {

namespace Kit = Framework::ViewKit;
namespace Looks = Views::GiftTemplates;

const int Frames = Tovak::Benchmarks::Runs(600);
constexpr double FrameSeconds = 1.0 / 60;
constexpr int Pages = 12;
constexpr int CellsPerPage = 8;
constexpr int FramesPerPage = 25;
constexpr int Burst = 20;

// 0, 1, ... 11, 11, 10, ... 0: through the pages and back.
int PageAt(int frame) {
    const int turn = (frame / FramesPerPage) % (2 * Pages);
    return turn < Pages ? turn : 2 * Pages - 1 - turn;
}

struct Room {
    explicit Room(bool draw) {
        Framework::Log::Configure("<logging/>", &f.driver.Loop(), &f.driver.Clock());
        f.world.SetScreenSize(target->Box().width, target->Box().height);
        canvas = &f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, *target, false);
        }
    }

    // The screen's first painting, timed.
    double DrawFirst() { return Engine::Benchmarks::DrawFirstPainting(renderer.get()); }

    std::vector<double> Play(const std::function<void(int)>& turnTo,
                             Engine::Benchmarks::ScreenRecording* recording = nullptr) {
        std::vector<double> ms;
        ms.reserve(Frames);
        for (int frame = 0; frame < Frames; ++frame) {
            Tovak::Benchmarks::PerfWindow::Before(frame);
            const auto began = Tovak::Benchmarks::ThreadCpuClock::now();
            if (frame % FramesPerPage == 0) {
                turnTo(PageAt(frame));
            }
            f.driver.Step(Core::TimeSpan::FromSeconds(FrameSeconds));
            if (renderer) {
                renderer->DrawFrame();
            }
            ms.push_back(
                std::chrono::duration<double, std::milli>(Tovak::Benchmarks::ThreadCpuClock::now() - began)
                    .count());
            Tovak::Benchmarks::PerfWindow::After(frame);
            if (recording != nullptr && renderer) {
                recording->After(frame, *renderer, *target);
            }
        }
        return ms;
    }

    Engine::Testing::SceneFixture f;
    std::shared_ptr<Engine::HeadlessTarget> target = Engine::HeadlessTarget::Create(1080, 1920);
    std::unique_ptr<Engine::SceneRenderer> renderer;
    Engine::SceneObject* canvas = nullptr;
};

// The gift pop-up, open, over a catalogue of twelve full pages, with twenty others' gifts queued at once; or
// (bare) its bare layout: the room as it shows the first gift and the open pop-up at each page copied as
// plain pictures and texts, the copy of the page shown alone.
// `first` is given the first painting's time: the room's, before the pop-up opens.
std::vector<double> PlayPicker(bool draw, Engine::Benchmarks::ScreenRecording* recording, bool bare = false,
                               double* first = nullptr) {
    Room room(draw);
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets(room.f.driver.Loop(), types);
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    Looks::AddTemplates(*catalog);
    assets.AddCatalog(catalog);
    auto gifts = std::make_shared<FakeGiftService>();
    std::vector<Api::GiftItem> catalogue;
    const auto& drawn = Looks::DrawnGifts();
    for (int page = 1; page <= Pages; ++page) {
        for (int position = 0; position < CellsPerPage; ++position) {
            Api::GiftItem item;
            item.set_gift_id(
                drawn[static_cast<std::size_t>(page * CellsPerPage + position) % drawn.size()].id);
            item.set_page(page);
            item.set_position(position);
            item.set_price_coins(10 * (position + 1));
            item.set_display_name("Gift");
            catalogue.push_back(item);
        }
    }
    gifts->gifts = catalogue;
    auto inventory = std::make_shared<Framework::FakeInventoryViewModel>();
    inventory->level.SetValue(20);
    auto player = std::make_shared<FakePlayerViewModel>();
    auto unlocks = std::make_shared<FakeFeaturesUnlockService>();
    unlocks->steps[Framework::FeaturesUnlockSteps::GiftsButtons] = FeatureUnlockStepStates::Seen;
    unlocks->steps[Framework::FeaturesUnlockSteps::GiftsChooseWindow] = FeatureUnlockStepStates::Seen;
    Views::GiftMarkersView& markers = Looks::BuildMarkers(*room.canvas);
    Engine::RectTransform& open = Kit::PlaceFromTop(*room.canvas, "Open", {430, 1420}, {150, 150});
    Views::GiftPopupView& popUp =
        Looks::BuildGiftPopup(*room.canvas, &markers, &Looks::BuildOpenButton(open.Object()));
    Views::GiftView& picker = *popUp._giftView;
    picker.Init(gifts, inventory, player, std::make_shared<Framework::NullImageViewModel>(), {}, unlocks);
    popUp.Init(gifts, inventory, std::make_shared<FakeStoreViewModel>(), unlocks,
               std::make_shared<FakePostTutorialService>(),
               std::make_shared<Framework::FakeApplicationService>(), gifts);
    room.f.driver.Step();
    room.f.driver.Step();
    // The room is on screen before the pop-up opens over it, as the game has drawn it; the pop-up's own first
    // painting stays in the timed frames.
    const double painted = room.DrawFirst();
    if (first != nullptr) {
        *first = painted;
    }
    popUp.Open();
    for (int i = 0; i < Burst; ++i) {
        auto gift = std::make_shared<Api::GiftNotification>();
        gift->set_gift_id(drawn[static_cast<std::size_t>(i) % drawn.size()].id);
        gift->set_name("Player " + std::to_string(i));
        gift->set_player_level(5 + i);
        gifts->giftReceived.Raise(gift);
    }
    if (bare) {
        room.f.driver.StepFrames(30);
        // The room as it shows a gift, copied once under the pop-up's pages.
        const auto& root = popUp.Object().TransformAs<Engine::RectTransform>();
        const std::vector<Engine::SceneObject*> originals = room.canvas->Children();
        for (Engine::SceneObject* original : originals) {
            if (original != &popUp.Object() && original->ActiveSelf()) {
                Framework::Benchmarks::PlainCopy(original->TransformAs<Engine::RectTransform>(),
                                                 *room.canvas);
            }
        }
        std::vector<Engine::SceneObject*> pages;
        for (int page = 0; page < Pages; ++page) {
            picker.ShowPage(page);
            room.f.driver.StepFrames(2);
            pages.push_back(&Framework::Benchmarks::PlainCopy(root, *root.Object().Parent()).Object());
        }
        for (Engine::SceneObject* original : originals) {
            original->Destroy();
        }
        room.f.driver.Step();
        return room.Play([&pages](int shown) {
            for (std::size_t page = 0; page < pages.size(); ++page) {
                pages[page]->SetActive(static_cast<int>(page) == shown);
            }
        });
    }
    return room.Play([&picker](int page) { picker.ShowPage(page); }, recording);
}

// Twelve pages of bare cells, one shown at a time (the runs without the picker).
std::vector<double> PlayFloor(bool draw) {
    Room room(draw);
    std::vector<Engine::SceneObject*> pages;
    for (int page = 0; page < Pages; ++page) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(*room.canvas, "Page", {0, 1040}, {940, 562});
        auto& grid = rect.Object().AddComponent<Engine::GridLayoutGroup>();
        grid.SetCellSize({220, 270});
        grid.SetSpacing({18, 22});
        grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(4);
        for (int cell = 0; cell < CellsPerPage; ++cell) {
            auto& box = rect.Object().CreateChild<Engine::RectTransform>("Cell");
            Kit::AddImage(box, "UI/Panel", Kit::Palette::Cell);
            Kit::AddLabel(Kit::Inset(box.Object(), "Price", 10), std::to_string(10 * (cell + 1)), 42,
                          Kit::Palette::Ink);
        }
        pages.push_back(&rect.Object());
    }
    room.f.driver.Step();
    room.DrawFirst();
    return room.Play([&pages](int shown) {
        for (std::size_t page = 0; page < pages.size(); ++page) {
            pages[page]->SetActive(static_cast<int>(page) == shown);
        }
    });
}

void GiftPickerFrame(benchmark::State& state) {
    const bool picker = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    std::vector<double> frames;
    double first = 0;
    Engine::Benchmarks::ScreenRecording recording(Frames);
    for (auto _ : state) {
        frames = picker ? PlayPicker(draw, draw ? &recording : nullptr, false, &first) : PlayFloor(draw);
    }
    Engine::Benchmarks::ReportFrameTimes(state, frames);
    if (picker && draw) {
        state.counters["first_ms"] = first;
    }
    if (picker && draw) {
        recording.Report(state, frames, PlayPicker(true, nullptr, true));
    }
}

BENCHMARK(GiftPickerFrame)
    ->ArgNames({"picker", "draw"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application
