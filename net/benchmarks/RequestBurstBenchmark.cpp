// Requests started in one frame against a loopback HTTPS server whose certificate is the one extra trusted
// certificate, each burst on fresh connections: the time until every reply is back on the main thread.
// Every new TLS connection takes the process's one certificate store, so the burst is bound by the
// handshakes, not by reading the system's bundle again.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/logging/Log.h"
#include "net/HttpApiRequestService.h"
#include "net/testing/LoopbackHttpsServer.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"

namespace Tovak::Net {
namespace {

void RequestBurst(benchmark::State& state) {
    const auto burst = static_cast<int>(state.range(0));
    Core::TestDriver driver;
    Framework::Log::Configure(R"(<logging>
  <appender name="null" type="MemoryAppender"><layout pattern="%message"/></appender>
  <logger name="default" level="WARN"><appender-ref ref="null"/></logger>
</logging>)",
                              nullptr, &driver.Clock());
    Testing::LoopbackHttpsServer server;
    Api::PlayerHostFollowsResponse reply;
    reply.add_host_ids("host-1");
    server.Script("/profile/follows", {Testing::ScriptStep::Answer(Testing::ScriptedReply::Protobuf(reply))});
    for (auto _ : state) {
        // A fresh transport each time: no connection of an earlier burst is reused.
        HttpApiSettings settings;
        settings.apiEndpointUri = [base = server.BaseUrl()] { return base; };
        HttpTransportOptions options;
        options.extraTrustedCertificatePem = server.CertificatePem();
        auto service = std::make_unique<HttpApiRequestService>(std::move(settings), std::move(options));
        int done = 0;
        Rx::CompositeDisposable requests;
        for (int i = 0; i < burst; ++i) {
            requests.Add(
                service
                    ->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", "",
                                                                     Framework::HttpApiMethod::GET)
                    .Subscribe([&](const std::shared_ptr<Api::PlayerHostFollowsResponse>&) { ++done; },
                               [&](std::exception_ptr) { ++done; }, [] {}));
        }
        if (!driver.PumpIoUntil([&] { return done == burst; }, std::chrono::seconds(60))) {
            state.SkipWithError("the burst did not end within 60 s");
            break;
        }
        requests.Dispose();
    }
    state.SetItemsProcessed(state.iterations() * burst);
    Framework::Log::Shutdown();
}

BENCHMARK(RequestBurst)->Arg(1)->Arg(75)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Tovak::Net
