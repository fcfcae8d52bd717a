#pragma once

#include <functional>
#include <vector>

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// A row of the tutorial scene's composition that the program hands in: the round engine's bad-bingo
// prevention, the mock game controller and video breaks (mocks/), the scene's views.
using TutorialSceneRow = std::function<void(Di::Container& container)>;

// The tutorial scene's composition: TutorialSceneService under every interface it stands in for, then the
// rows handed in, in order.
class TutorialMonoInstaller final : public Di::IInstaller {
public:
    explicit TutorialMonoInstaller(std::vector<TutorialSceneRow> rows = {}) : rows_(std::move(rows)) {}

    void InstallBindings(Di::Container& container) override;

private:
    std::vector<TutorialSceneRow> rows_;
};

}  // namespace Tovak::Application
