#pragma once

#include <functional>
#include <optional>

#include "platform/rx/Disposable.h"

namespace Tovak::Apps {

// Whether the last host scene joined its room: looked at once a frame from the scene's opening until it has
// joined, and no more after that. A start screen that follows a host scene that never joined says the
// try failed.
class HostJoinWatch {
public:
    // `joinedNow` says whether the open host scene's room monitor has joined a room.
    explicit HostJoinWatch(std::function<bool()> joinedNow);
    ~HostJoinWatch();
    HostJoinWatch(const HostJoinWatch&) = delete;
    HostJoinWatch& operator=(const HostJoinWatch&) = delete;

    // A host scene opened: not joined yet, looked at from the next frame.
    void HostSceneOpened();
    bool HostSceneOpenedOnce() const { return opened_; }
    bool Joined() const { return joined_; }
    bool Looking() const { return looking_.has_value(); }
    // Stops looking, joined or not.
    void Stop();

private:
    std::function<bool()> joinedNow_;
    bool opened_ = false;
    bool joined_ = false;
    std::optional<Rx::Disposable> looking_;
};

}  // namespace Tovak::Apps
