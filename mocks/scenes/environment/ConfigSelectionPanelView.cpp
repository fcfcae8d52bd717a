#include "mocks/scenes/environment/ConfigSelectionPanelView.h"

#include <algorithm>
#include <cctype>

#include "framework/logging/Log.h"
#include "framework/storage/FileStorage.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VersionUtils.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Mock {

namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void ConfigSelectionPanelView::OnStart() {
    Framework::ADisposableView::OnStart();
    if (_versionText) {
        _versionText->SetText(Framework::VersionUtils::FullVersion());
    }
    WireButton(_playOnDevButton, &ConfigSelectionPanelView::Play);
    WireButton(_playOnStageButton, &ConfigSelectionPanelView::Play);
    WireButton(_playOnProdButton, &ConfigSelectionPanelView::Play);
    WireButton(_connectButton, &ConfigSelectionPanelView::Connect);
    WireButton(_clearPlayerPrefsButton, &ConfigSelectionPanelView::ClearPlayerPrefs);
}

void ConfigSelectionPanelView::WireButton(const Engine::Ref<Engine::Button>& button,
                                          void (ConfigSelectionPanelView::*action)()) {
    Framework::Utils::OnClickAsObservableSafe(button)
        .Subscribe([this, action](Rx::Unit) { (this->*action)(); })
        .AddTo(DisposeOnDestroy());
}

void ConfigSelectionPanelView::Play() {
    Engine::SceneLoader* scenes = Engine::SceneLoader::Current();
    if (scenes == nullptr) {
        Framework::Log::Error("ConfigSelectionPanelView: no scene loader to start the game with");
        return;
    }
    // The loader keeps the operation until it has run.
    static_cast<void>(scenes->LoadSceneAsync(GameSceneBuildIndex, Engine::LoadSceneMode::Single));
}

void ConfigSelectionPanelView::Connect() {
    if (_environmentInput && !IsBlank(_environmentInput->Text())) {
        Play();
    }
}

void ConfigSelectionPanelView::ClearPlayerPrefs() {
    if (preferences_ != nullptr) {
        preferences_->DeleteAll();
    }
    if (paths_ != nullptr) {
        Engine::Files::DeleteFilesIn(Framework::FileStorage::GetDirectoryPath(*paths_));
    }
}

}  // namespace Tovak::Mock
