#include "platform/tween/Detail/Manager.h"

#include <array>

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/tween/Detail/TweenCore.h"

namespace Tovak::Tween::Detail {

namespace {

// The manager of a loop is owned by the loop's phase handler, so it goes with the loop. The registry only
// refers to it.
struct RegistryEntry {
    Core::FrameLoop* loop;
    std::weak_ptr<Manager> manager;
};

std::vector<RegistryEntry>& Registry() {
    static std::vector<RegistryEntry> registry;
    return registry;
}

bool Running(const TweenCore& tween) {
    return !tween.IsKilled() && tween.Parent() == nullptr;
}

}  // namespace

Manager::Manager(Core::FrameLoop& loop) : loop_(loop) {}

Manager::~Manager() {
    for (auto& tween : roots_) {
        tween->Abandon();
    }
}

Manager& Manager::Current() {
    Core::FrameLoop& loop = Core::FrameLoop::Main();
    auto& registry = Registry();
    for (auto& entry : registry) {
        if (entry.loop == &loop) {
            if (auto manager = entry.manager.lock()) {
                return *manager;
            }
        }
    }
    std::erase_if(registry, [](const RegistryEntry& entry) { return entry.manager.expired(); });
    auto manager = std::make_shared<Manager>(loop);
    loop.AddPhaseHandler(Core::FramePhase::Tweens, [manager] { manager->RunTweensPhase(); });
    registry.push_back({&loop, manager});
    return *manager;
}

void Manager::Add(std::shared_ptr<TweenCore> tween) {
    for (Core::TimeKind kind : Core::AllTimeKinds) {
        tween->lastTimes[static_cast<std::size_t>(kind)] = loop_.Now(kind);
    }
    roots_.push_back(std::move(tween));
}

void Manager::ForEachRoot(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) const {
    // Tweens made meanwhile are not visited; the list is only compacted in the Tweens phase.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = roots_[i];
        if (Running(*tween)) {
            visit(tween);
        }
    }
}

void Manager::RunTweensPhase() {
    std::array<double, Core::TimeKindCount> now{};
    for (Core::TimeKind kind : Core::AllTimeKinds) {
        now[static_cast<std::size_t>(kind)] = loop_.Now(kind);
    }
    // Tweens made during the phase take their first step in the next one.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = roots_[i];
        if (!Running(*tween)) {
            continue;
        }
        const auto clock = static_cast<std::size_t>(tween->settings.clock);
        const double elapsed = now[clock] - tween->lastTimes[clock];
        tween->lastTimes = now;
        const double seconds = std::max(elapsed, 0.0) * std::max(tween->settings.timeScale, 0.0f);
        try {
            tween->Advance(seconds);
        } catch (...) {
            // A getter or setter that throws ends its tween.
            Core::Console::Exception(std::current_exception());
            tween->Kill();
        }
    }
    std::erase_if(roots_, [](const std::shared_ptr<TweenCore>& tween) { return !Running(*tween); });
}

}  // namespace Tovak::Tween::Detail
