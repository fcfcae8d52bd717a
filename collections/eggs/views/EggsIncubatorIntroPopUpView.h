#pragma once

#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

// The incubator's introduction: titled as just unlocked when it shows by itself the first time, as an
// explanation when the information button asks for it.
class EggsIncubatorIntroPopUpView : public Application::EggsIncubatorIntroPopUpView {
public:
    Engine::Ref<Engine::SceneObject> _titleUnlocked;
    Engine::Ref<Engine::SceneObject> _titleExplained;

    using Level = Di::Level<EggsIncubatorIntroPopUpView, Application::EggsIncubatorIntroPopUpView>;
    using References = Engine::References<&EggsIncubatorIntroPopUpView::_titleUnlocked,
                                          &EggsIncubatorIntroPopUpView::_titleExplained>;

    void SetData(bool firstTime) override {
        if (_titleUnlocked) {
            _titleUnlocked->SetActive(firstTime);
        }
        if (_titleExplained) {
            _titleExplained->SetActive(!firstTime);
        }
    }
};

}  // namespace Tovak::Application::Views
