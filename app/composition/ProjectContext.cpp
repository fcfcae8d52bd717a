#include "app/composition/ProjectContext.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "app/composition/ApplicationMonoInstaller.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/di/Context.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneOperation.h"

namespace Tovak::Application {

ProjectContext::ProjectContext(ApplicationComposition composition) : composition_(std::move(composition)) {
    if (composition_.world == nullptr || composition_.registry == nullptr) {
        throw std::invalid_argument("The project context needs the world and the scene registry");
    }
    scenes_ = std::make_unique<Engine::SceneLoader>(*composition_.world, *composition_.registry);
    composition_.scenes = scenes_.get();
    // The player id and the video log's path live in the game's preferences and data folder.
    if (composition_.dataPaths != nullptr && composition_.preferences != nullptr) {
        Framework::Config::Initialize(*composition_.dataPaths, composition_.preferences.get());
    }
}

ProjectContext::~ProjectContext() {
    composing_ = {};
    scenes_.reset();
    context_.reset();
    // The preferences end with the project.
    if (composition_.dataPaths != nullptr && composition_.preferences != nullptr) {
        Framework::Config::Initialize(*composition_.dataPaths, nullptr);
    }
}

void ProjectContext::Start() {
    composing_ = Compose();
}

Tasks::Task<> ProjectContext::Compose() {
    std::shared_ptr<Engine::SceneOperation> start = scenes_->LoadSceneAsync(0, Engine::LoadSceneMode::Single);
    std::exception_ptr failure;
    try {
        co_await start->Wait();
        composition_.startScene = start->GetScene();
        auto context = Di::Context::CreateRoot("ProjectContext");
        context->Container().Install<ApplicationMonoInstaller>(composition_);
        context_ = std::move(context);
        context_->Start();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure != nullptr) {
        context_.reset();
        Framework::Log::Error("The application could not start", failure);
    }
}

}  // namespace Tovak::Application
