/*
 * Wraps the lobby's screen builder so that each lobby scene built also gets a probe object, which
 * tracks whether play is allowed. LobbyAllowsPlay later searches the loaded lobby scenes for that
 * probe and returns its latest value.
 */
#include "apps/vandrel-play/LobbyPlayProbe.h"

#include <functional>
#include <utility>

#include "app/composition/ProjectContext.h"
#include "lobby/LobbyFeature.h"
#include "lobby/LobbyPlaceholderScreen.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scenes/SceneLoader.h"

namespace Tovak::Play {

void LobbyPlayProbe::Init(std::shared_ptr<Application::ILobbyViewModel> lobby) {
    lobby_ = std::move(lobby);
}

void LobbyPlayProbe::OnStart() {
    ADisposableView::OnStart();
    if (lobby_ != nullptr) {
        connections_->push_back(
            lobby_->PlayGameAllowed().Connect([this](bool allowed) { allowed_ = allowed; }));
    }
}

void LobbyPlayProbe::OnDestroy() {
    // Dropped before the base's teardown, because the callback writes to this object.
    connections_->clear();
    ADisposableView::OnDestroy();
}

void AddLobbyPlayProbe(Application::LobbyFeatureOptions& options) {
    // Copied out before the option is replaced: a wrapper reading the option when run would find
    // itself there and recurse.
    std::function<void(Engine::Scene&)> screen = options.buildLobbyScreen;
    if (!screen) {
        screen = &Application::BuildLobbyPlaceholder;
    }
    options.buildLobbyScreen = [screen](Engine::Scene& scene) {
        screen(scene);
        scene.CreateObject("LobbyPlayProbe").AddComponent<LobbyPlayProbe>();
    };
}

bool LobbyAllowsPlay(const Application::ProjectContext& project) {
    for (const char* name : {"Lobby", "Lobby_v4"}) {
        Engine::Scene* scene = project.Scenes().GetSceneByName(name);
        if (scene == nullptr) {
            continue;
        }
        // The first probe found decides; a scene without one falls through to the next name.
        for (Engine::SceneObject* root : scene->Roots()) {
            if (auto* probe = root->GetComponentInChildren<LobbyPlayProbe>()) {
                return probe->Allowed();
            }
        }
    }
    return false;
}

}  // namespace Tovak::Play
