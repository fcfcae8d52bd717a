// Main-thread time per frame of the friends pop-up's leaderboard whose 2,000 entries (all loaded, the
// player's row pinned) are flung to the end and back (300 frames each way, the list moved every frame), the
// avatars from an image service that answers at once; against a floor in the same run: the pop-up's bare
// layout (the open pop-up copied as plain pictures and texts, its list the framework's recycling list of
// plain copies of one of its rows), moved the same way. The runs without the leaderboard move bare rows (an
// image and a text) of the same size on the recycling list alone. The clock moves 1/60 s a frame. Headless
// without drawing (draw 0) and with drawing to the off-screen surface (draw 1). The counters give the frames'
// mean, median, 95th percentile and worst in milliseconds, and first_ms the open pop-up's first painting over
// a screen drawn before it; the drawn leaderboard's run gives its ratios to
// the replay of its own frames and to the drawn bare rows (replay_ratio and bare_ratio, see
// platform/engine/benchmarks/ScreenFloors.h).
//
//   build/bench/social/views/social_views_benchmarks --benchmark_filter=FriendsLeaderboardScroll

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/Config.h"
#include "framework/benchmarks/BareList.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/Log.h"
#include "framework/ui/ViewKit.h"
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
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"
#include "social/contracts/testing/FakeSocialPopUps.h"
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"
#include "social/views/popups/FriendsPopUpTemplates.h"
#include "social/views/popups/ReferralFriendInvitePopupView.h"

namespace Tovak::Application {
namespace {

namespace Kit = Framework::ViewKit;

constexpr int Friends = 2000;
constexpr int PlayerAt = 1200;
const int FramesEachWay = Tovak::Benchmarks::Runs(300, 2);
constexpr double FrameSeconds = 1.0 / 60;
// The leaderboard's row, as its template builds it.
constexpr float RowWidth = 960;
constexpr float RowHeight = 130;

int EntryAt(int frame, int entries) {
    const int step = frame < FramesEachWay ? frame : 2 * FramesEachWay - 1 - frame;
    return static_cast<int>(static_cast<long long>(step) * (entries - 1) / (FramesEachWay - 1));
}

// Every avatar at once, one drawn sprite.
class Pictures final : public Framework::NullImageViewModel {
public:
    Rx::Disposable RequestSprite(const std::string&,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override {
        callback(Engine::DrawnSprites::Find("Icons/Smile"));
        return Rx::Disposable();
    }
};

// The whole board in one window, as a server that answers every window with all of it would.
std::shared_ptr<const Api::FriendsLeaderboardResponse> Board() {
    auto reply = std::make_shared<Api::FriendsLeaderboardResponse>();
    for (int position = 1; position <= Friends; ++position) {
        Api::Friend& entry = *reply->add_friends();
        entry.set_player_id(position == PlayerAt ? "me" : "friend-" + std::to_string(position));
        entry.set_display_name("Friend " + std::to_string(position));
        entry.set_level(1 + (Friends - position) / 25);
        entry.set_position(position);
        entry.set_profile_picture("https://pictures/" + std::to_string(position % 50) + ".png");
    }
    reply->set_number_of_all_friends(Friends);
    *reply->mutable_self_player() = reply->friends(PlayerAt - 1);
    return reply;
}

struct Screen {
    explicit Screen(bool draw) {
        Framework::Log::Configure("<logging/>", &f.driver.Loop(), &f.driver.Clock());
        f.world.SetScreenSize(target->Box().width, target->Box().height);
        canvas = &f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, *target, false);
            // The screen the pop-up opens over has been on show, drawn on the target, as a player's window
            // has: the pop-up's first painting is not the target's first.
            renderer->DrawFrame();
        }
    }

    // The screen's first painting, timed: the pop-up has been open half a second before the fling, as a
    // player has seen it, so the fling's first frame is not its first drawing.
    double DrawFirst() { return Engine::Benchmarks::DrawFirstPainting(renderer.get()); }

    std::vector<double> Fling(Framework::ListAdapterBase& list,
                              Engine::Benchmarks::ScreenRecording* recording = nullptr) {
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

// The leaderboard flung, or (bare) its bare layout: the open pop-up copied as plain pictures and texts, its
// list plain copies of one of its rows, as many entries, flung the same way.
// `first` is given the first painting's time.
std::vector<double> PlayLeaderboard(bool draw, Engine::Benchmarks::ScreenRecording* recording,
                                    bool bare = false, double* first = nullptr) {
    Screen screen(draw);
    Framework::Config::ResetToDefaults();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& c = context->Container();
    auto friends = std::make_shared<FakeFriendInviteViewModel>();
    c.Bind<IFriendInviteViewModel>().FromInstance(std::static_pointer_cast<IFriendInviteViewModel>(friends));
    c.Bind<Framework::IImageViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IImageViewModel>(std::make_shared<Pictures>()));
    c.Bind<Framework::IAudioService>().FromInstance(
        std::static_pointer_cast<Framework::IAudioService>(std::make_shared<Framework::FakeAudioService>()));
    c.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
        std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(
            std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>()));
    c.Bind<IRewardViewModel>().FromInstance(
        std::static_pointer_cast<IRewardViewModel>(std::make_shared<FakeRewardViewModel>()));
    c.Bind<ISocialPopUps>().FromInstance(
        std::static_pointer_cast<ISocialPopUps>(std::make_shared<FakeSocialPopUps>()));
    context->Start();
    auto view = c.InstantiateComponent<Views::ReferralFriendInvitePopupView>(
        *Views::FriendsPopUpTemplates::BuildFriendsPopUp(), Engine::HandleOf(*screen.canvas).get());
    view->SetDefaultTab(true);
    view->Open();
    screen.f.driver.Step();
    // The first window's answer holds the whole board: nothing more is fetched while it is flung.
    for (auto& window : friends->windows) {
        window.OnNext(Board());
        window.OnCompleted();
    }
    screen.f.driver.StepFrames(30);
    Views::FriendsLeaderboardListAdapter& list = *view->_friendsLeaderboardView->_friendsLeaderboardList;
    if (bare) {
        const int entries = list.GetItemsCount();
        Framework::Benchmarks::BareList& copy =
            Framework::Benchmarks::CopyAsBareLayout(view->Object().TransformAs<Engine::RectTransform>(), list,
                                                    Framework::Benchmarks::RowInSight(list, 3));
        view->Object().Destroy();
        screen.f.driver.Step();
        copy.ResetItems(entries);
        screen.f.driver.StepFrames(30);
        screen.DrawFirst();
        std::vector<double> frames = screen.Fling(copy);
        context->Dispose();
        return frames;
    }
    const double painted = screen.DrawFirst();
    if (first != nullptr) {
        *first = painted;
    }
    std::vector<double> frames = screen.Fling(list, recording);
    view->Object().Destroy();
    screen.f.driver.Step();
    context->Dispose();
    return frames;
}

// Bare rows of the leaderboard's row size on the same recycling list, alone (the runs without the board).
std::vector<double> PlayFloor(bool draw) {
    Screen screen(draw);
    Engine::RectTransform& rect = Kit::PlaceFromTop(*screen.canvas, "List", {0, 370}, {RowWidth + 40, 1500});
    Framework::Benchmarks::BareList& list =
        Framework::Benchmarks::BuildBareList(rect, {RowWidth, RowHeight}, Kit::Palette::Purple);
    list.ResetItems(Friends);
    screen.f.driver.StepFrames(30);
    screen.DrawFirst();
    return screen.Fling(list);
}

void FriendsLeaderboardScroll(benchmark::State& state) {
    const bool leaderboard = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    std::vector<double> frames;
    double first = 0;
    Engine::Benchmarks::ScreenRecording recording(2 * FramesEachWay);
    for (auto _ : state) {
        frames =
            leaderboard ? PlayLeaderboard(draw, draw ? &recording : nullptr, false, &first) : PlayFloor(draw);
    }
    Engine::Benchmarks::ReportFrameTimes(state, frames);
    if (leaderboard && draw) {
        state.counters["first_ms"] = first;
    }
    if (leaderboard && draw) {
        recording.Report(state, frames, PlayLeaderboard(true, nullptr, true));
    }
}

BENCHMARK(FriendsLeaderboardScroll)
    ->ArgNames({"leaderboard", "draw"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application
