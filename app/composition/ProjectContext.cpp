/*
 * Brings the application up from its first scene to the app-wide context and takes it down again.
 * The constructor lends the preferences to the static Config and AnalyticsEvent, Start launches
 * the Compose coroutine, and the destructor stops that before it takes the loader and the contexts
 * apart.
 */
#include "app/composition/ProjectContext.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "app/composition/ApplicationMonoInstaller.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/di/Context.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneOperation.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Application {

namespace {

// Must equal the registered scene name: were scene 0 called "Boot", Compose would treat it as a
// panel and wait for a scene named "Start".
constexpr std::string_view StartSceneName = "Start";

}  // namespace

ProjectContext::ProjectContext(ApplicationComposition composition) : composition_(std::move(composition)) {
    if (composition_.world == nullptr || composition_.registry == nullptr) {
        throw std::invalid_argument("The project context needs the world and the scene registry");
    }
    scenes_ = std::make_unique<Engine::SceneLoader>(*composition_.world, *composition_.registry);
    // Set before Compose passes the composition to the installer, which needs the loader in it.
    composition_.scenes = scenes_.get();
    // The player id and the video log's path live in the game's preferences and data folder.
    if (composition_.dataPaths != nullptr && composition_.preferences != nullptr) {
        Framework::Config::Initialize(*composition_.dataPaths, composition_.preferences.get());
    }
    // So do the send counts of the analytics events sent a limited number of times.
    if (composition_.preferences != nullptr) {
        Framework::AnalyticsEvent::UsePreferences(composition_.preferences.get());
    }
}

ProjectContext::~ProjectContext() {
    // Compose works on this object's members, so it is cancelled and let go before they are
    // released.
    ending_.Cancel();
    composing_ = {};
    scenes_.reset();
    firstSceneContext_.reset();
    context_.reset();
    // Logging ends after the services, so that what they log while they end is kept.
    if (composition_.configureLogging) {
        Framework::Log::Shutdown();
    }
    // The preferences end with the project.
    if (composition_.dataPaths != nullptr && composition_.preferences != nullptr) {
        // Takes back the raw pointer lent in the constructor; composition_ still owns the
        // preferences here, as members end after this body.
        Framework::Config::Initialize(*composition_.dataPaths, nullptr);
    }
    if (composition_.preferences != nullptr) {
        Framework::AnalyticsEvent::UsePreferences(nullptr);
    }
}

void ProjectContext::Start() {
    composing_ = Compose();
}

Tasks::Task<> ProjectContext::Compose() {
    std::exception_ptr failure;
    try {
        const Engine::SceneDefinition* firstScene = composition_.registry->ByBuildIndex(0);
        // A missing definition counts as no panel, so the load below then runs with a null parent
        // context.
        const bool panelFirst = firstScene != nullptr && firstScene->name != StartSceneName;
        if (panelFirst) {
            firstSceneContext_ = Di::Context::CreateRoot("FirstScene");
            if (composition_.preferences != nullptr) {
                firstSceneContext_->Container().Bind<Engine::PreferencesStore>().FromInstance(
                    composition_.preferences);
            }
            if (composition_.dataPaths != nullptr) {
                firstSceneContext_->Container().Bind<Engine::DataPaths>().FromInstance(
                    composition_.dataPaths);
            }
            firstSceneContext_->Start();
        }
        std::shared_ptr<Engine::SceneOperation> first =
            scenes_->LoadSceneAsync(0, Engine::LoadSceneMode::Single, firstSceneContext_.get());
        co_await first->Wait();
        composition_.startScene = first->GetScene();
        if (panelFirst) {
            Engine::SceneLoader& scenes = *scenes_;
            // Destruction cancels this wait through ending_, which ends Compose quietly in the
            // first catch.
            co_await Tasks::WaitUntil([&scenes] { return scenes.GetSceneByName(StartSceneName) != nullptr; },
                                      ending_.Token());
            firstSceneContext_.reset();
            // Replaces the panel scene stored above, because the installer reads its settings from
            // the start scene.
            composition_.startScene = scenes_->GetSceneByName(StartSceneName);
        }
        auto context = Di::Context::CreateRoot("ProjectContext");
        context->Container().Install<ApplicationMonoInstaller>(composition_);
        // Stored only after the install succeeded, so a throwing installer leaves context_ null,
        // yet before Start, so Context() already answers while the services start.
        context_ = std::move(context);
        context_->Start();
    } catch (const Tasks::OperationCanceledException&) {
        // The project ended before the game started.
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure != nullptr) {
        // A throw from the context's Start arrives with context_ already set, so it is dropped
        // here.
        context_.reset();
        Framework::Log::Error("The application could not start", failure);
    }
}

}  // namespace Tovak::Application
