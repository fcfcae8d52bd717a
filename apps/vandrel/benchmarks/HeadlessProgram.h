#pragma once

// What the program builds at start-up for its first scene, headless at 1080 x 1920 on a stepped clock, for a
// benchmark to build a screen on as the program does: the world, the graphics asset types, the resources
// over the shipped assets, the preferences in a data folder of its own, the application, the device, the
// target and a renderer that draws each frame, and its folders.

#include <filesystem>
#include <memory>
#include <string>

#include "apps/vandrel/AppHost.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteLibrary.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Apps::Benchmarks {

struct HeadlessProgram {
    explicit HeadlessProgram(const std::string& dataFolder, AppOptions startOptions = {})
        : dataDir(std::filesystem::temp_directory_path() / dataFolder), options(std::move(startOptions)) {
        Engine::RegisterGraphicsAssets(*types);
        resources = std::make_unique<Engine::Resources>(types, VANDREL_ASSETS_DIR);
        sprites = std::make_unique<Engine::SpriteLibrary>(*resources);
        world.SetScreenSize(target->Box().width, target->Box().height);
        renderer = std::make_unique<Engine::SceneRenderer>(world, *target);
    }

    AppContext Context() {
        return AppContext{options,     driver.Loop(), world,  *resources, *sprites,
                          preferences, application,   device, false,      &paths};
    }

    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    std::unique_ptr<Engine::Resources> resources;
    std::unique_ptr<Engine::SpriteLibrary> sprites;
    std::filesystem::path dataDir;
    Engine::DataPaths paths{dataDir, Engine::DataPaths::DefaultStreamingAssetsPath(VANDREL_ASSETS_DIR)};
    Engine::PreferencesStore preferences{dataDir / "prefs.json", &driver.Loop()};
    Engine::Application application{driver.Loop()};
    Engine::Device device{world};
    AppOptions options;
    std::unique_ptr<Engine::HeadlessTarget> target = Engine::HeadlessTarget::Create();
    std::unique_ptr<Engine::SceneRenderer> renderer;
};

}  // namespace Tovak::Apps::Benchmarks
