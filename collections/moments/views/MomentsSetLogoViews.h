#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

// A decoration or logo of a template that belongs to one set (or album) id: shown only for that id.
class MomentsSetObjectView final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    std::string _setName;
    using Level = Di::Level<MomentsSetObjectView>;

    void SetActive(const std::string& setId) { Object().SetActive(setId == _setName); }
};

// The logos of a template, one per set (or album) id; ShowLogo shows only the one of that id.
class MomentsSetLogoViewsHolder final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    std::vector<Engine::Ref<MomentsSetObjectView>> _setLogoViews;
    using Level = Di::Level<MomentsSetLogoViewsHolder>;
    using References = Engine::References<&MomentsSetLogoViewsHolder::_setLogoViews>;

    void ShowLogo(const std::string& setId) {
        for (const Engine::Ref<MomentsSetObjectView>& logo : _setLogoViews) {
            if (MomentsSetObjectView* view = logo.Get()) {
                view->SetActive(setId);
            }
        }
    }
};

}  // namespace Tovak::Application::Views
