// Main-thread time per frame of the host's main screen as the host watches a busy room, on the 1080 x 1920
// frame over fakes, the clock moved 1/60 s a frame: the info panel with its counters and the ball strip (a
// ball every 3 s), the chat taking 2000 lines at 60 a second (its list keeping them all), the gift view
// playing the room's gifts (one every 2 s: a jackpot, a special and a plain one in turn) into its column,
// and a follow every second (the panel shows one per 4 s). The first arrivals of each kind are played
// before the timed frames (WarmUpFrames), and the arrivals fall 25 frames after each period's start
// (ArrivalPhase), so that no frame kept for the replay (every 50th) is a frame in which a ball, a gift or a
// follow arrives: the replay ratio compares like frames, run to run. Headless without drawing (draw 0) and
// with drawing to the off-screen surface (draw 1). The counters give the frames' mean, median, 95th
// percentile and worst in milliseconds; the drawn run gives its ratios to the replay of its own frames and to
// its bare floor (platform/engine/benchmarks/ScreenFloors.h). HostMonitorFrameTimeFloor times that floor
// alone: SDL drawing as many copies over as many pixels as the drawn screen's frames did on average.
//
//   build/bench/apps/vandrel-host/views/host_views_benchmarks --benchmark_filter=HostMonitorFrameTime

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "apps/vandrel-host/views/chat/HostChatTemplates.h"
#include "apps/vandrel-host/views/chat/HostChatView.h"
#include "apps/vandrel-host/views/gifts/HostGiftTemplates.h"
#include "apps/vandrel-host/views/gifts/HostGiftView.h"
#include "apps/vandrel-host/views/info/HostBallCallsHistoryView.h"
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/info/HostNextRoundView.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/ui/ViewKit.h"
#include "host/contracts/testing/FakeHostApplicationViewModel.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "net/testing/FakeShowGameApiService.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/views/gifts/GiftTemplates.h"

namespace Tovak::HostApplication {
namespace {

namespace Kit = Framework::ViewKit;
namespace Bench = Engine::Benchmarks;

constexpr int ChatLines = 2000;
const int AllFrames = Tovak::Benchmarks::Runs(ChatLines, 60);
const Core::TimeSpan FrameStep = Core::TimeSpan::FromSeconds(1.0 / 60);
constexpr int BallFrames = 180;
constexpr int GiftFrames = 120;
constexpr int FollowFrames = 60;
constexpr int ArrivalPhase = 25;
// A multiple of the periods' common step (60): the timed frames keep the arrivals' phase.
const int WarmUpFrames = Tovak::Benchmarks::Runs(300, 0);

// The main screen's parts over the fakes.
struct Monitor {
    explicit Monitor(bool draw) {
        // The gifts' configuration: the party gift special, the heart plain.
        gifts->gifts.emplace();
        for (const auto& [id, special] :
             {std::pair{Api::PartyGift, true}, std::pair{Api::HeartGift, false}}) {
            Api::GiftItem& item = gifts->gifts->emplace_back();
            item.set_gift_id(id);
            item.set_special_gift(special);
        }
        // The room's card geometry, as the host scene sets it for a regular room.
        BingoClient::Bingo75Utils::SetupDefaultBingo();
        Engine::RegisterGraphicsAssets(*types);
        assets.AddCatalog(catalog);
        Application::Views::GiftTemplates::AddTemplates(*catalog);
        Views::HostInfoView::Settings::UsePreferences(nullptr);
        Views::HostInfoView::Settings::SetLowLevelPlayer(5);
        Engine::SceneObject& canvas = render.canvasObject;
        Kit::Inset(canvas, "IMG_Backdrop", 0)
            .Object()
            .AddComponent<Engine::Image>()
            .SetColor(Kit::Palette::Background);
        Engine::RectTransform& strip = Kit::PlaceFromTop(
            canvas, "GRP_BallStrip", {0, 200},
            {Views::HostInfoTemplates::BallStripWidth, Views::HostInfoTemplates::BallStripHeight});
        Views::HostInfoTemplates::BuildHostBallCallsHistoryView(strip.Object())
            .Init(std::shared_ptr<BingoClient::IBingoViewModel>(round));
        Engine::RectTransform& chatPlace =
            Kit::Place(canvas, "GRP_Chat", {0, 0}, {0, 0}, {0, 0}, {20, 20}, {660, 440});
        Views::HostChatView& chatView = Views::HostChatTemplates::BuildHostChatView(
            chatPlace.Object(), "CHAT", Views::HostChatView::ChatMessageType);
        chatView.Init(std::shared_ptr<Application::IChatViewModel>(chat), {}, {}, {}, {});
        chatView.ChatList()->Init(std::shared_ptr<Framework::IImageViewModel>(images), {});
        Views::HostInfoView& info =
            Views::HostInfoTemplates::BuildHostInfoView(Kit::Inset(canvas, "GRP_Info", 0).Object());
        info.Init(std::shared_ptr<IHostApplicationViewModel>(host),
                  std::shared_ptr<BingoClient::IBingoViewModel>(round),
                  std::shared_ptr<Application::IGiftViewModel>(gifts), {},
                  std::shared_ptr<Net::ILiveShowViewModel>(liveShow), {},
                  std::shared_ptr<Net::IShowGameApiService>(showGames));
        info._nextRound->Init(std::shared_ptr<BingoClient::IBingoViewModel>(round));
        giftLayer = &Kit::Inset(canvas, "GRP_Gifts", 0).Object();
        Views::HostGiftView& giftView = Views::HostGiftTemplates::BuildHostGiftView(*giftLayer);
        giftView.Init(gifts, inventory, player, images, {}, unlocks);
        giftView.InitHost(std::shared_ptr<IHostApplicationViewModel>(host),
                          std::shared_ptr<Application::IGiftViewModel>(gifts));
        static_cast<Framework::ADisposableView&>(giftView).Init(
            std::shared_ptr<Framework::IAudioService>(audio));
        render.driver.Step(FrameStep);
        host->loadingScreenStateChanged.Raise(false);
        render.driver.Step(FrameStep);
        if (!draw) {
            render.renderer.reset();
        }
    }
    // The gift view lets go of its loaded animations while the asset system still runs.
    ~Monitor() {
        giftLayer->DestroyImmediate();
        Views::HostInfoView::Settings::UsePreferences(nullptr);
    }

    // The frame's arrivals, then the step: a chat line every frame, a ball, a gift and a follow now and then.
    void Frame(int frame) {
        const std::string id = std::to_string(frame);
        auto line = std::make_shared<Api::ChatMessage>();
        line->set_message_id(id);
        line->set_player_id("p-" + std::to_string(frame % 40));
        line->set_name("Player " + std::to_string(frame % 40));
        line->set_message("Line " + id + ": one more for a full house!");
        line->set_player_level(1 + frame % 30);
        chat->messages.Add(line);
        if (frame % BallFrames == ArrivalPhase) {
            round->ballCalls.Add(1 + (frame / BallFrames) % 75);
        }
        if (frame % GiftFrames == ArrivalPhase) {
            const Api::ItemId kinds[] = {Api::JackpotGift, Api::PartyGift, Api::HeartGift};
            auto gift = std::make_shared<Api::GiftNotification>();
            gift->set_gift_id(kinds[(frame / GiftFrames) % 3]);
            gift->set_name("Sender " + id);
            gift->set_player_level(12);
            gifts->giftReceived.Raise(gift);
        }
        if (frame % FollowFrames == ArrivalPhase) {
            auto followed = std::make_shared<Api::HostFollowedNotification>();
            followed->set_host_id("h1");
            followed->set_player_name("Follower " + id);
            host->hostFollowed.Raise(followed);
        }
        render.driver.Step(FrameStep);
    }

    Engine::Testing::RenderFixture render{1080, 1920};
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{render.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<FakeHostApplicationViewModel> host = std::make_shared<FakeHostApplicationViewModel>();
    std::shared_ptr<BingoClient::FakeBingoViewModel> round =
        std::make_shared<BingoClient::FakeBingoViewModel>();
    std::shared_ptr<Application::FakeChatViewModel> chat = std::make_shared<Application::FakeChatViewModel>();
    std::shared_ptr<Application::FakeGiftService> gifts = std::make_shared<Application::FakeGiftService>();
    std::shared_ptr<Net::Testing::FakeLiveShowViewModel> liveShow =
        std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    std::shared_ptr<Net::Testing::FakeShowGameApiService> showGames =
        std::make_shared<Net::Testing::FakeShowGameApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Application::FakePlayerViewModel> player =
        std::make_shared<Application::FakePlayerViewModel>();
    std::shared_ptr<Framework::NullImageViewModel> images = std::make_shared<Framework::NullImageViewModel>();
    std::shared_ptr<Application::FakeFeaturesUnlockService> unlocks =
        std::make_shared<Application::FakeFeaturesUnlockService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    Engine::SceneObject* giftLayer = nullptr;
};

// The host screen's night, as SDL alone draws it.
constexpr SDL_Color Night{0x1B, 0x0B, 0x2E, 255};

void HostMonitorFrameTime(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    std::vector<double> all;
    std::vector<double> copies;
    std::vector<double> pixels;
    Bench::ScreenRecording recording(AllFrames);
    for (auto _ : state) {
        state.PauseTiming();
        auto monitor = std::make_unique<Monitor>(draw);
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            monitor->Frame(frame);
        }
        state.ResumeTiming();
        const std::vector<double> played = Bench::TimeFrames(
            AllFrames, [&, frame = WarmUpFrames]() mutable { monitor->Frame(frame++); },
            [&](int frame) {
                if (draw) {
                    recording.After(frame, *monitor->render.renderer, *monitor->render.target);
                    Engine::Benchmarks::CountLastFrame(*monitor->render.renderer, copies, pixels);
                }
            });
        all.insert(all.end(), played.begin(), played.end());
    }
    state.counters["frames"] = static_cast<double>(all.size());
    Bench::ReportFrameTimes(state, all);
    if (draw) {
        state.counters["copies"] = Bench::Mean(copies);
        state.counters["pixels"] = Bench::Mean(pixels);
        Bench::RawSdlFrame bare(1080, 1920);
        bare.AddSquares(Bench::Mean(copies), Bench::Mean(pixels));
        recording.Report(state, all,
                         Bench::TimeFrames(static_cast<int>(all.size()), [&] { bare.Draw(Night); }));
    }
}
BENCHMARK(HostMonitorFrameTime)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The bare floor alone: the drawn screen's mean copies and pixels, counted over its frames outside the time,
// then drawn by SDL alone as many frames.
void HostMonitorFrameTimeFloor(benchmark::State& state) {
    std::vector<double> copies;
    std::vector<double> pixels;
    {
        Monitor monitor(true);
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            monitor.Frame(frame);
        }
        for (int frame = WarmUpFrames; frame < WarmUpFrames + AllFrames; ++frame) {
            monitor.Frame(frame);
            Engine::Benchmarks::CountLastFrame(*monitor.render.renderer, copies, pixels);
        }
    }
    Bench::RawSdlFrame bare(1080, 1920);
    bare.AddSquares(Bench::Mean(copies), Bench::Mean(pixels));
    std::vector<double> all;
    for (auto _ : state) {
        const std::vector<double> drawn = Bench::TimeFrames(AllFrames, [&] { bare.Draw(Night); });
        all.insert(all.end(), drawn.begin(), drawn.end());
    }
    state.counters["copies"] = Bench::Mean(copies);
    state.counters["pixels"] = Bench::Mean(pixels);
    Bench::ReportFrameTimes(state, all);
}
BENCHMARK(HostMonitorFrameTimeFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::HostApplication
