#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application {
class ILobbyViewModel;
class ProjectContext;
struct LobbyFeatureOptions;
}  // namespace Tovak::Application

namespace Tovak::Play {

// Follows the lobby's PlayGameAllowed as a view of the lobby scene does: from its start step, which runs
// before the lobby's start-up chain (the chain waits a frame for the views), whatever screen the lobby shows.
class LobbyPlayProbe : public Framework::ADisposableView {
public:
    using Level = Di::Level<LobbyPlayProbe, Framework::ADisposableView>;

    void Init(std::shared_ptr<Application::ILobbyViewModel> lobby);
    using Injection = Di::Method<&LobbyPlayProbe::Init>;

    bool Allowed() const { return allowed_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Application::ILobbyViewModel> lobby_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    bool allowed_ = false;
};

// Adds the probe to the lobby scenes the options build (the program's lobby screen or the placeholder).
void AddLobbyPlayProbe(Application::LobbyFeatureOptions& options);

// Whether the loaded lobby allows play, by its probe; false without a lobby or a probe.
bool LobbyAllowsPlay(const Application::ProjectContext& project);

}  // namespace Tovak::Play
