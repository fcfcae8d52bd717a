/*
 * Declares the view that receives stream statistics: Init supplies the service, OnStart subscribes
 * to it and UpdateStats fills the labels.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::Engine {
class Label;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The running stream's statistics: video rate, the lowest non-zero video rate so far, delay, processor
// use and packet loss.
class StreamStatsView : public Framework::ADisposableView {
public:
    // The labels are assigned from outside when the panel is built; an unset one is skipped during
    // an update.
    Engine::Ref<Engine::Label> _videoRateValueLabel;
    Engine::Ref<Engine::Label> _lowestVideoRateValueLabel;
    Engine::Ref<Engine::Label> _delayValueLabel;
    Engine::Ref<Engine::Label> _cpuUsageValueLabel;
    Engine::Ref<Engine::Label> _packetLossValueLabel;
    using References = Engine::References<&StreamStatsView::_videoRateValueLabel,
                                          &StreamStatsView::_lowestVideoRateValueLabel,
                                          &StreamStatsView::_delayValueLabel, &StreamStatsView::_cpuUsageValueLabel,
                                          &StreamStatsView::_packetLossValueLabel>;

    // Must run before OnStart, which subscribes to the service without a null check.
    void Init(std::shared_ptr<IStreamService> streamService) { _streamService = std::move(streamService); }
    using Level = Di::Level<StreamStatsView, Framework::ADisposableView>;
    using Injection = Di::Method<&StreamStatsView::Init>;

    void UpdateStats(const StreamStats& stats);

protected:
    void OnStart() override;

private:
    // Starts at the type's largest value, so the first non-zero reading replaces it. It is not
    // reset between streams while the view lives.
    std::uint16_t _lowestVideoRate = 65535;
    std::shared_ptr<IStreamService> _streamService;
};

}  // namespace Tovak::Application::Views
