// Main-thread time per frame of the league pop-up whose list of 2,000 players is flung to the end and back
// (300 frames each way, the list moved every frame), the rows taken from the overlay's pools and their
// pictures from a fake image service that loads at once; against a floor in the same run: the pop-up's bare
// layout (the open pop-up copied as plain pictures and texts, its list the framework's recycling list of
// plain copies of one of its rows), moved the same way. The runs without the pop-up move bare rows (an image
// and a text) of the same size on the recycling list alone. The clock moves 1/60 s a frame. Headless without
// drawing (draw 0) and with drawing to the off-screen surface (draw 1). The counters give the frames' mean,
// median, 95th percentile and worst in milliseconds; the drawn pop-up's run gives its ratios to the replay of
// its own frames and to the drawn bare rows (replay_ratio and bare_ratio, see
// platform/engine/benchmarks/ScreenFloors.h).
//
//   build/bench/room/views/room_views_benchmarks --benchmark_filter=LeaguePopUpScroll

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/Config.h"
#include "framework/benchmarks/BareList.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/list/ListAdapter.h"
#include "framework/logging/Log.h"
#include "framework/ui/ViewKit.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "platform/core/benchmarks/ThreadCpuClock.h"
#include "platform/di/Context.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/rx/Observable.h"
#include "protocol/common/Leaderboard.pb.h"
#include "room/contracts/testing/FakeLeaderboardService.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeagueTemplates.h"

namespace Tovak::Application {
namespace {

namespace Kit = Framework::ViewKit;
namespace Looks = Views::LeagueTemplates;

constexpr int Players = 2000;
const int FramesEachWay = Tovak::Benchmarks::Runs(300, 2);
constexpr double FrameSeconds = 1.0 / 60;

// The entry in sight at the top in this frame: to the end, then back.
int EntryAt(int frame, int entries) {
    const int step = frame < FramesEachWay ? frame : 2 * FramesEachWay - 1 - frame;
    return static_cast<int>(static_cast<long long>(step) * (entries - 1) / (FramesEachWay - 1));
}

// A picture loaded at once, its sprite drawn.
class LoadedPicture final : public Framework::IImageHandle {
public:
    explicit LoadedPicture(std::string uri)
        : uri_(std::move(uri)), sprite_(Engine::DrawnSprites::Find("Icons/Smile")) {}
    const std::string& Uri() const override { return uri_; }
    bool IsLoaded() const override { return true; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool) override {}
    std::shared_ptr<Engine::Sprite> Sprite() override { return sprite_; }
    std::shared_ptr<Engine::Texture> Texture() const override { return sprite_->Texture(); }
    Rx::Observable<Rx::Unit> Load() override { return Rx::Observable<>::ReturnUnit(); }
    void Release() override {}

private:
    std::string uri_;
    std::shared_ptr<Engine::Sprite> sprite_;
};

class Pictures final : public Framework::NullImageViewModel {
public:
    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& uri) override {
        return std::make_shared<LoadedPicture>(uri);
    }
};

struct Screen {
    explicit Screen(bool draw) {
        Framework::Log::Configure("<logging/>", &f.driver.Loop(), &f.driver.Clock());
        f.world.SetScreenSize(target->Box().width, target->Box().height);
        canvas = &f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, *target, false);
        }
    }

    std::vector<double> Fling(Framework::ListAdapterBase& list,
                              Engine::Benchmarks::ScreenRecording* recording = nullptr) {
        // The screen is on show before the timed frames: their first is not its first drawing.
        if (renderer) {
            renderer->DrawFrame();
        }
        std::vector<double> ms;
        ms.reserve(2 * FramesEachWay);
        for (int frame = 0; frame < 2 * FramesEachWay; ++frame) {
            const auto began = Tovak::Benchmarks::ThreadCpuClock::now();
            list.ScrollTo(EntryAt(frame, list.GetItemsCount()));
            f.driver.Step(Core::TimeSpan::FromSeconds(FrameSeconds));
            if (renderer) {
                renderer->DrawFrame();
            }
            ms.push_back(
                std::chrono::duration<double, std::milli>(Tovak::Benchmarks::ThreadCpuClock::now() - began)
                    .count());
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

// The pop-up flung, or (bare) its bare layout: the open pop-up copied as plain pictures and texts, its list
// plain copies of one of its place rows, as many entries, flung the same way.
std::vector<double> PlayPopUp(bool draw, Engine::Benchmarks::ScreenRecording* recording, bool bare = false) {
    Screen screen(draw);
    Framework::Config::ResetToDefaults();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    Engine::SceneObject& pools = screen.f.scene.CreateObject("Pools");
    container.Bind<ILeaderboardService>().FromInstance(
        std::static_pointer_cast<ILeaderboardService>(std::make_shared<FakeLeaderboardService>()));
    container.Bind<Framework::IImageViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IImageViewModel>(std::make_shared<Pictures>()));
    container.Bind<IFeaturesUnlockService>().FromInstance(
        std::static_pointer_cast<IFeaturesUnlockService>(std::make_shared<FakeFeaturesUnlockService>()));
    container.Bind<IPlayerViewModel>().FromInstance(
        std::static_pointer_cast<IPlayerViewModel>(std::make_shared<FakePlayerViewModel>()));
    container.BindMemoryPool<Views::LeaderboardPlaceItemView::Pool>()
        .WithInitialSize(30)
        .FromComponentInNewTemplate(Looks::BuildPlaceRow(), Engine::HandleOf(pools));
    container.BindMemoryPool<Views::LeaderboardEmptyPlaceItemView::Pool>()
        .WithInitialSize(2)
        .FromComponentInNewTemplate(Looks::BuildSpacerRow(), Engine::HandleOf(pools));
    context->Start();
    Api::Leaderboard board;
    board.set_league(Api::league_gold);
    board.set_start_score(1000);
    board.set_target_score(3000);
    for (int place = 1; place <= Players; ++place) {
        Api::LeaderboardItem& item = *board.add_items();
        item.set_place(place);
        item.set_score(100000 - place * 40);
        item.set_name("Player " + std::to_string(place));
        item.set_profile_image("https://pictures/" + std::to_string(place % 50) + ".png");
        item.set_is_current_user(place == 1200);
        Api::RewardItem& reward = *item.add_place_reward();
        reward.set_item_id(Api::Coins);
        reward.set_amount(place <= 10 ? 3000 : 100);
    }
    auto view = container.InstantiateComponent<Views::LeaderboardPopUpView>(
        *Looks::BuildPopUp(), Engine::HandleOf(*screen.canvas).get());
    view->SetData(board, true, false);
    view->Open();
    screen.f.driver.StepFrames(30);
    if (bare) {
        const int entries = view->_list->GetItemsCount();
        auto* row = view->_list->GetScrollRect()
                        ->Content()
                        ->Object()
                        .GetComponentInChildren<Views::LeaderboardPlaceItemView>();
        Framework::Benchmarks::BareList& list = Framework::Benchmarks::CopyAsBareLayout(
            view->Object().TransformAs<Engine::RectTransform>(), *view->_list,
            row->Object().Parent()->TransformAs<Engine::RectTransform>());
        view->Object().Destroy();
        screen.f.driver.Step();
        list.ResetItems(entries);
        screen.f.driver.StepFrames(30);
        std::vector<double> frames = screen.Fling(list);
        context->Dispose();
        return frames;
    }
    std::vector<double> frames = screen.Fling(*view->_list, recording);
    view->Object().Destroy();
    screen.f.driver.Step();
    context->Dispose();
    return frames;
}

// Bare rows of the pop-up's row size on the same recycling list, alone (the runs without the pop-up).
std::vector<double> PlayFloor(bool draw) {
    Screen screen(draw);
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(*screen.canvas, "List", {0, 840}, {Looks::RowWidth + 40, 640});
    Framework::Benchmarks::BareList& list =
        Framework::Benchmarks::BuildBareList(rect, {Looks::RowWidth, Looks::RowHeight}, Kit::Palette::Purple);
    list.ResetItems(Players + 1);
    screen.f.driver.StepFrames(30);
    return screen.Fling(list);
}

void LeaguePopUpScroll(benchmark::State& state) {
    const bool popUp = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    std::vector<double> frames;
    Engine::Benchmarks::ScreenRecording recording(2 * FramesEachWay);
    for (auto _ : state) {
        frames = popUp ? PlayPopUp(draw, draw ? &recording : nullptr) : PlayFloor(draw);
    }
    Engine::Benchmarks::ReportFrameTimes(state, frames);
    if (popUp && draw) {
        recording.Report(state, frames, PlayPopUp(true, nullptr, true));
    }
}

BENCHMARK(LeaguePopUpScroll)
    ->ArgNames({"popup", "draw"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application
