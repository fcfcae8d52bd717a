/*
 * Writes each statistics update from the stream service into the labels and keeps the lowest video
 * rate seen, from OnStart until the view is destroyed.
 */
#include "room/views/video/StreamStatsView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include "platform/engine/ui/Label.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::Application::Views {

void StreamStatsView::OnStart() {
    ADisposableView::OnStart();
    // The service is used unchecked, so Init must have run before. The shared pointer lets the
    // dispose action hold the connection and cut it.
    auto connection = std::make_shared<Core::EventConnection>(
        _streamService->StreamStatsUpdate().Connect([this](const StreamStats& stats) { UpdateStats(stats); }));
    DisposeOnDestroy().Add(Rx::Disposable::Create([connection] { connection->Disconnect(); }));
}

void StreamStatsView::UpdateStats(const StreamStats& stats) {
    const auto set = [](const Engine::Ref<Engine::Label>& label, std::string text) {
        if (auto* value = label.Get()) {
            value->SetText(std::move(text));
        }
    };
    set(_videoRateValueLabel, std::to_string(stats.TxVideoKBitRate) + " Kbps");
    // A zero rate is left out, or the minimum would stick at 0: readings of 800, 0 and 600 give
    // 600.
    if (stats.TxVideoKBitRate != 0) {
        _lowestVideoRate = std::min(_lowestVideoRate, stats.TxVideoKBitRate);
    }
    set(_lowestVideoRateValueLabel, std::to_string(_lowestVideoRate) + " Kbps");
    set(_delayValueLabel, std::to_string(stats.LastmileDelay) + " ms");
    set(_cpuUsageValueLabel, fmt::format("{}", stats.CpuTotalUsage) + " %");
    set(_packetLossValueLabel,
        std::to_string(stats.TxPacketLossRate) + "%/" + std::to_string(stats.RxPacketLossRate) + "%");
}

}  // namespace Tovak::Application::Views
