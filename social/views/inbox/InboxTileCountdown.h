#pragma once

#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application::Views {

// The countdown text of an inbox tile: "Ends in: 2d 5h" above one hour left (rewritten only when the hours
// drop), "Ends in: 0h 45m" within the hour, "Expired" under one second. It ticks on real time, at the next
// whole minute of what is left.
class InboxTileCountdown {
public:
    // The text for the time left; `hoursLeft` is the last hours written, which a longer form only replaces
    // when it has dropped (none yet: the largest int).
    static std::string Text(Core::TimeSpan left, double& hoursLeft, const std::string& current);

    // Writes the text now and again at each tick until it reads "Expired" or Stop.
    void Start(Core::DateTime endTime, std::function<void(const std::string&)> write);
    void Stop();
    ~InboxTileCountdown() { Stop(); }

private:
    void Tick();

    Core::DateTime endTime_;
    std::function<void(const std::string&)> write_;
    std::string text_;
    double hoursLeft_ = 2147483647;
    Rx::Disposable timer_;
};

}  // namespace Tovak::Application::Views
