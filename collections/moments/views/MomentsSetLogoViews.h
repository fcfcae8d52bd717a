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

    // Whether a logo of that id is among the holder's.
    bool HasLogo(const std::string& setId) const {
        for (const Engine::Ref<MomentsSetObjectView>& logo : _setLogoViews) {
            if (const MomentsSetObjectView* view = logo.Get(); view != nullptr && view->_setName == setId) {
                return true;
            }
        }
        return false;
    }

    void ShowLogo(const std::string& setId) {
        for (const Engine::Ref<MomentsSetObjectView>& logo : _setLogoViews) {
            if (MomentsSetObjectView* view = logo.Get()) {
                view->SetActive(setId);
            }
        }
    }
};

}  // namespace Tovak::Application::Views
