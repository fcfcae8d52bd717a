/*
 * Polls joinedNow_ once a frame through a subscription that ends itself at the first true answer.
 */
#include "apps/vandrel-host/HostJoinWatch.h"

#include <cstdint>
#include <utility>

#include "platform/rx/Observable.h"

namespace Tovak::Apps {

HostJoinWatch::HostJoinWatch(std::function<bool()> joinedNow) : joinedNow_(std::move(joinedNow)) {}

HostJoinWatch::~HostJoinWatch() {
    // The frame callback holds a bare this, so it must end with the object.
    Stop();
}

void HostJoinWatch::HostSceneOpened() {
    opened_ = true;
    joined_ = false;
    // Ends an earlier scene's watch, so two never run together.
    Stop();
    looking_ = Rx::Observable<>::EveryUpdate().Subscribe([this](std::int64_t) {
        if (joinedNow_()) {
            joined_ = true;
            Stop();
        }
    });
}

void HostJoinWatch::Stop() {
    if (looking_) {
        // Taken out first: the watch may end from its own frame's call.
        Rx::Disposable looking = std::move(*looking_);
        looking_.reset();
        looking.Dispose();
    }
}

}  // namespace Tovak::Apps
