// Main-thread time per frame of the room's chat panel while the player holds a drag on its list and lines
// arrive at 0, 10, 30 and 60 a second, each new line past 35 dropping the oldest, as the chat service does.
// The drag moves up and down by 150 units each second, never released; the clock moves 1/60 s a frame,
// 600 frames a run. Headless without drawing (draw 0) and with drawing to the off-screen surface (draw 1).
// The counters give the frames' mean, median, 95th percentile and worst in milliseconds; the run with no
// lines is the same drag alone. A drawn run gives its ratios to the replay of its own frames and to the
// chat's bare layout: the panel with its 35 lines laid out, copied as plain pictures and texts, its list the
// framework's recycling list of plain copies of one of its rows, dragged the same way while lines arrive as
// often (replay_ratio and bare_ratio, see platform/engine/benchmarks/ScreenFloors.h).
//
//   build/bench/room/views/room_views_benchmarks --benchmark_filter=ChatBusyRoom

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/benchmarks/BareList.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/benchmarks/ThreadCpuClock.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/ChatTemplates.h"

namespace Tovak::Application {
namespace {

const int Frames = Tovak::Benchmarks::Runs(600);
constexpr double FrameSeconds = 1.0 / 60;
constexpr int SaveLimit = 35;

ChatMessagePtr Line(int index) {
    auto line = std::make_shared<Api::ChatMessage>();
    line->set_message_id("m-" + std::to_string(index));
    line->set_player_id("p-" + std::to_string(index % 40));
    line->set_name("Player " + std::to_string(index % 40));
    line->set_player_level(3 + index % 50);
    line->set_nameplate(index % 5 == 0 ? Api::PlayerNameplateBlue : Api::None);
    line->set_verified_account(index % 11 == 0);
    line->set_message(index % 3 == 0 ? "B-7 please, I need just one more for a line on my second card!"
                                     : "Good luck all " + std::to_string(index));
    return line;
}

struct ChatRoom {
    // The room's chat, or its bare layout in its place.
    ChatRoom(bool draw, bool bare) : draw(draw) {
        Framework::Log::Configure("<logging/>", &f.driver.Loop(), &f.driver.Clock());
        Framework::Config::SetPlayerId("player-1");
        f.world.SetScreenSize(target->Box().width, target->Box().height);
        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        auto& place = canvas.CreateChild<Engine::RectTransform>("Chat");
        place.SetAnchors({0, 0}, {0, 0});
        place.SetAnchoredPosition({0, 40});
        place.SetSizeDelta({Views::ChatTemplates::PanelWidth, Views::ChatTemplates::PanelHeight});
        view = &Views::ChatTemplates::BuildChatView(place.Object());
        view->Init(std::shared_ptr<IChatViewModel>(chat), {}, {}, {}, {});
        view->_chatList->Init(
            std::shared_ptr<Framework::IImageViewModel>(std::make_shared<Framework::NullImageViewModel>()),
            {});
        f.driver.Step();
        f.driver.Step();
        for (int i = 0; i < SaveLimit; ++i) {
            Arrive();
        }
        f.driver.Step();
        if (bare) {
            CopyBare(place);
        }
        if (draw) {
            // The chat is on screen before the timed frames: their first is not its first drawing.
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, *target, false);
            renderer->DrawFrame();
        }
    }

    // The laid-out chat copied as plain pictures and texts in its place, the chat itself gone; its list a
    // bare list of copies of its last row in sight, as many lines in it.
    void CopyBare(Engine::RectTransform& place) {
        bareList = &Framework::Benchmarks::CopyAsBareLayout(
            place, *view->_chatList, Framework::Benchmarks::RowInSight(*view->_chatList, SaveLimit));
        bareList->ResetItems(SaveLimit);
        place.Object().Destroy();
        view = nullptr;
        f.driver.Step();
    }

    // A line as the service takes it: appended, the oldest dropped past the limit.
    void Arrive() {
        if (bareList != nullptr) {
            bareList->InsertItems(bareList->GetItemsCount(), 1);
            if (bareList->GetItemsCount() > SaveLimit) {
                bareList->RemoveItems(0, 1);
            }
            return;
        }
        chat->messages.Add(Line(next++));
        if (chat->messages.Count() > SaveLimit) {
            chat->messages.RemoveAt(0);
        }
    }

    std::vector<double> Play(int linesPerSecond, Engine::Benchmarks::ScreenRecording* recording = nullptr) {
        std::vector<double> ms;
        ms.reserve(Frames);
        Engine::Input& input = f.world.Input();
        const Engine::Vector2 start{360, 500};
        input.PressPointer(start);
        f.driver.Step();
        double owed = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            const double t = frame * FrameSeconds;
            // Up and down by 150 units each second.
            const double phase = std::fmod(t, 1.0);
            const double offset = 150 * (phase < 0.5 ? phase * 2 : (1 - phase) * 2);
            input.MovePointer({start.x, start.y + static_cast<float>(offset) + 20});
            const auto began = Tovak::Benchmarks::ThreadCpuClock::now();
            owed += linesPerSecond * FrameSeconds;
            while (owed >= 1) {
                Arrive();
                owed -= 1;
            }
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
        input.ReleasePointer(start);
        f.driver.Step();
        return ms;
    }

    bool draw;
    Engine::Testing::SceneFixture f;
    std::shared_ptr<Engine::HeadlessTarget> target = Engine::HeadlessTarget::Create(1080, 1920);
    std::unique_ptr<Engine::SceneRenderer> renderer;
    std::shared_ptr<FakeChatViewModel> chat = std::make_shared<FakeChatViewModel>();
    Views::ChatView* view = nullptr;
    Framework::Benchmarks::BareList* bareList = nullptr;
    int next = 0;
};

void ChatBusyRoom(benchmark::State& state) {
    const auto linesPerSecond = static_cast<int>(state.range(0));
    const bool draw = state.range(1) != 0;
    std::vector<double> frames;
    Engine::Benchmarks::ScreenRecording recording(Frames);
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<ChatRoom>(draw, false);
        state.ResumeTiming();
        frames = room->Play(linesPerSecond, draw ? &recording : nullptr);
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
    }
    Engine::Benchmarks::ReportFrameTimes(state, frames);
    if (draw) {
        ChatRoom bare(true, true);
        recording.Report(state, frames, bare.Play(linesPerSecond));
    }
}

BENCHMARK(ChatBusyRoom)
    ->ArgsProduct({{0, 10, 30, 60}, {0, 1}})
    ->ArgNames({"lines_per_s", "draw"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application
