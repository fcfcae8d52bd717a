#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/contracts/Features.h"
#include "platform/di/IInstaller.h"

namespace Tovak::Application::Testing {

// An installer of one function, for the few bindings a test hands in as a feature.
class FunctionInstaller final : public Di::IInstaller {
public:
    explicit FunctionInstaller(std::function<void(Di::Container&)> install) : install_(std::move(install)) {}
    void InstallBindings(Di::Container& container) override { install_(container); }

private:
    std::function<void(Di::Container&)> install_;
};

// A feature of the name whose session installer is the function.
inline Feature SessionFeature(std::string name, std::function<void(Di::Container&)> install) {
    Feature feature;
    feature.name = std::move(name);
    feature.sessionInstaller = std::make_shared<FunctionInstaller>(std::move(install));
    return feature;
}

}  // namespace Tovak::Application::Testing
