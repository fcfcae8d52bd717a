#pragma once

#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::Mock {

// The video breaks of a scene without a live round: none ever starts; the operations only log their caller,
// and the active flag reads back what was last written (false at first).
class MockVideoBreakService final : public Application::IVideoBreakViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockVideoBreakService"};
    using Interfaces = Di::Interfaces<Application::IVideoBreakViewModel>;

    Core::Event<Core::DateTime, const std::string&>& VideoBreakStarted() override {
        return videoBreakStarted_;
    }
    Core::Event<>& VideoBreakFinished() override { return videoBreakFinished_; }
    bool IsVideoBreakActive() const override { return isVideoBreakActive_; }
    void SetIsVideoBreakActive(bool active) override { isVideoBreakActive_ = active; }
    void UpdateRoundBreakState(const Api::RoundBreak& roundBreak, Core::DateTime roundStartTime) override;
    void ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) override;
    void TryFinishVideoBrake() override;

private:
    bool isVideoBreakActive_ = false;
    Core::Event<Core::DateTime, const std::string&> videoBreakStarted_;
    Core::Event<> videoBreakFinished_;
};

}  // namespace Tovak::Mock
