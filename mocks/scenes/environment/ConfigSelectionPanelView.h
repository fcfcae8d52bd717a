#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Mock {

// The first scene of development builds: start the game, or wipe the device's local state first. The
// environment buttons and the connect button all load the scene of build index 1 as the only scene and leave
// the environment as it is; connect only with a name that is not blank. Clear deletes every preference and
// the files directly inside the storage folder (its subfolders stay).
class ConfigSelectionPanelView final : public Framework::ADisposableView {
public:
    void Init(Di::Optional<Engine::PreferencesStore> preferences, Di::Optional<Engine::DataPaths> paths) {
        preferences_ = std::move(preferences);
        paths_ = std::move(paths);
    }
    using Level = Di::Level<ConfigSelectionPanelView, Framework::ADisposableView>;
    using Injection = Di::Method<&ConfigSelectionPanelView::Init>;

    Engine::Ref<Engine::Button> _playOnDevButton;
    Engine::Ref<Engine::Button> _playOnStageButton;
    Engine::Ref<Engine::Button> _playOnProdButton;
    Engine::Ref<Engine::InputField> _environmentInput;
    Engine::Ref<Engine::Button> _connectButton;
    Engine::Ref<Engine::Button> _clearPlayerPrefsButton;
    Engine::Ref<Engine::AText> _versionText;
    using References = Engine::References<
        &ConfigSelectionPanelView::_playOnDevButton, &ConfigSelectionPanelView::_playOnStageButton,
        &ConfigSelectionPanelView::_playOnProdButton, &ConfigSelectionPanelView::_environmentInput,
        &ConfigSelectionPanelView::_connectButton, &ConfigSelectionPanelView::_clearPlayerPrefsButton,
        &ConfigSelectionPanelView::_versionText>;

    // The build index of the scene the panel starts.
    static constexpr int GameSceneBuildIndex = 1;

protected:
    void OnStart() override;

private:
    void WireButton(const Engine::Ref<Engine::Button>& button, void (ConfigSelectionPanelView::*action)());
    void Play();
    void Connect();
    void ClearPlayerPrefs();

    std::shared_ptr<Engine::PreferencesStore> preferences_;
    std::shared_ptr<Engine::DataPaths> paths_;
};

}  // namespace Tovak::Mock
