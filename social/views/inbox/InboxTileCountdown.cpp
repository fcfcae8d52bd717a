/*
 * Writes the time left through a callback and sets a fresh timer after each write until the time
 * is up. Start runs the first Tick at once, and each Tick reads the clock anew, so late timers
 * don't add up. The timer's callback holds this, so it must not outlive the countdown.
 */
#include "social/views/inbox/InboxTileCountdown.h"

#include <cmath>
#include <utility>

#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/operators/Time.h"

namespace Tovak::Application::Views {

std::string InboxTileCountdown::Text(Core::TimeSpan left, double& hoursLeft, const std::string& current) {
    const double seconds = left.TotalSeconds();
    if (seconds < 1) {
        return "Expired";
    }
    const auto whole = static_cast<long long>(seconds);
    const long long days = whole / 86400;
    const long long hours = (whole / 3600) % 24;
    const long long minutes = (whole / 60) % 60;
    const double totalHours = seconds / 3600;
    if (totalHours > 1) {
        // Above one hour the text changes only when less time is left than hoursLeft records:
        // 90000 seconds give 1d 1h.
        if (hoursLeft > totalHours) {
            hoursLeft = totalHours;
            return Core::Format("Ends in: {0}d {1}h", days, hours);
        }
        return current;
    }
    return Core::Format("Ends in: {0}h {1}m", hours, minutes);
}

void InboxTileCountdown::Start(Core::DateTime endTime, std::function<void(const std::string&)> write) {
    Stop();
    endTime_ = endTime;
    write_ = std::move(write);
    Tick();
}

void InboxTileCountdown::Stop() {
    timer_.Dispose();
    timer_ = Rx::Disposable();
}

void InboxTileCountdown::Tick() {
    const Core::TimeSpan left = endTime_ - Core::FrameLoop::Main().Clock().UtcNow();
    text_ = Text(left, hoursLeft_, text_);
    write_(text_);
    if (text_ == "Expired") {
        return;
    }
    const auto secondsPart = static_cast<long long>(left.TotalSeconds()) % 60;
    // Waits for the next whole minute: with 125 seconds left it waits 5, then 60. A remainder of 0
    // waits a full minute instead of firing at once.
    const Core::TimeSpan wait =
        Core::TimeSpan::FromSeconds(secondsPart == 0 ? 60.0 : static_cast<double>(secondsPart));
    timer_ =
        Rx::Observable<>::Timer(wait, Core::TimeKind::Unscaled).Subscribe([this](std::int64_t) { Tick(); });
}

}  // namespace Tovak::Application::Views
