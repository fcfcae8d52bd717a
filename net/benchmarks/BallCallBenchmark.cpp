// A ball-call frame from the socket thread's read to the bingo API's BallCalled, against the raw decode of
// the same frame (JSON envelope, base64, protobuf parse) as the floor. The frames come over a loopback
// socket in bursts; the figure per frame is the burst's time over its frames. Info lines are off, as in a
// release build, so no log text is built.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "framework/storage/JsonSerializer.h"
#include "net/BingoApiService.h"
#include "net/SocketFrame.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "platform/core/Base64.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"

namespace Tovak::Net {
namespace {

// Wraps the notification the way the decoder unwraps it: protobuf bytes, then base64, then the
// JSON envelope. Both benchmarks build their frame here with 42, so they decode the same bytes.
std::string BallCallFrame(int number) {
    Api::BallCallNotification ball;
    ball.set_ball_call(number);
    ball.set_round_id("round-4f1c2a");
    for (int i = 1; i <= 5; ++i) {
        // For 42 this adds 41, 40, 39, 38 and 37, the newest first.
        ball.add_last_5_balls(number - i);
    }
    SocketFrame frame;
    frame.type = "ball_call";
    frame.payload = Core::Base64::Encode(Api::Encode(ball));
    return frame.ToJson();
}

// Joins a game through the real service first, outside the timed loop, then times bursts from the
// first send until the last event has been counted. The range argument is the burst size.
void BallCallToEvent(benchmark::State& state) {
    const auto burst = static_cast<int>(state.range(0));
    Core::TestDriver driver;
    Framework::Log::Configure(R"(<logging>
  <appender name="null" type="MemoryAppender"><layout pattern="%message"/></appender>
  <logger name="default" level="WARN"><appender-ref ref="null"/></logger>
</logging>)",
                              nullptr, &driver.Clock());
    Testing::LoopbackWebSocketServer server;
    Framework::TestEnvironment environment;
    environment.Name = "Benchmark";
    environment.GameWebSocketUri = server.BaseUrl();
    // Set before the service is created and joins, so that its socket goes to the loopback server.
    Framework::Config::SetTestEnvironment(environment);

    auto session = std::make_shared<Testing::FakeApplicationApiService>();
    auto join = std::make_shared<Api::JoinGameNotificationV2>();
    join->set_game_id("7");
    // Creates an empty round state, so that the field counts as present in the reply although
    // nothing in it is set.
    join->mutable_round_state();
    session->replies.push_back(Rx::Observable<>::Return(std::shared_ptr<google::protobuf::Message>(join)));
    RoomApiServices room{std::make_shared<Framework::FakeInventoryViewModel>(),
                         std::make_shared<Framework::FakeApplicationService>(),
                         {},
                         {}};
    BingoApiServices bingo{
        {}, std::make_shared<Framework::JsonSerializer>(), std::make_shared<Core::Random>(1), {}};
    auto service = std::make_shared<BingoApiService>(std::move(room), std::move(bingo));
    service->Init(session, nullptr);
    service->Initialize();
    std::int64_t called = 0;
    auto connection =
        service->BallCalled().Connect([&](const std::shared_ptr<Api::BallCallNotification>&) { ++called; });
    bool joined = false;
    auto subscription = service->JoinGame("7").Subscribe([&] { joined = true; });
    // Waits for both the join and the server's side of the socket, since a frame sent before the
    // connection exists could not be counted.
    if (!driver.PumpIoUntil([&] { return joined && server.OpenCount() == 1; })) {
        state.SkipWithError("the loopback join did not complete");
        return;
    }

    const std::string frame = BallCallFrame(42);
    for (auto _ : state) {
        // The target builds on the running total, as the counter is never reset: with bursts of
        // 100, the second round waits for 200.
        const std::int64_t target = called + burst;
        for (int i = 0; i < burst; ++i) {
            server.Send(frame);
        }
        if (!driver.PumpIoUntil([&] { return called >= target; })) {
            state.SkipWithError("frames were lost");
            break;
        }
    }
    // Counts frames, not bursts: 10 iterations of 100 are 1000 items.
    state.SetItemsProcessed(state.iterations() * burst);
    subscription.Dispose();
    service->Dispose();
    Framework::Log::Shutdown();
}

// The floor: the same frame decoded alone, on one thread.
void RawDecode(benchmark::State& state) {
    const std::string frame = BallCallFrame(42);
    for (auto _ : state) {
        const std::optional<SocketFrame> parsed = SocketFrame::Parse(frame);
        // The optionals are used unchecked because the frame comes from BallCallFrame; a frame
        // from elsewhere would need a test first.
        const std::optional<std::string> payload = Core::Base64::Decode(parsed->payload);
        Api::BallCallNotification ball;
        const bool ok = static_cast<bool>(Api::Parse(*payload, ball));
        // Keeps the compiler from removing a decode whose results are not used otherwise.
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(ball.ball_call());
    }
    state.SetItemsProcessed(state.iterations());
}

// Real time is used because part of the work is done on the socket thread, which the main thread's
// CPU time would miss. The time shown is per burst: 2000 us at 1000 frames would be 2 us a frame.
BENCHMARK(BallCallToEvent)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RawDecode)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Tovak::Net
