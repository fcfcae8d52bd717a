#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Tween::Detail {

class TweenCore;

// The tweens of one frame loop, stepped in its Tweens phase. The manager is made with the first tween of
// a loop and lives as long as the loop (its phase handler owns it); tweens still running then end without
// callbacks. Main thread only.
class Manager {
public:
    explicit Manager(Core::FrameLoop& loop);
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // The manager of the installed frame loop.
    static Manager& Current();

    // A new root tween; it takes its first step in the next Tweens phase, by the time since now.
    void Add(std::shared_ptr<TweenCore> tween);
    // The root tweens that are still running, in the order they were made.
    void ForEachRoot(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) const;

private:
    void RunTweensPhase();

    Core::FrameLoop& loop_;
    std::vector<std::shared_ptr<TweenCore>> roots_;
};

}  // namespace Tovak::Tween::Detail
