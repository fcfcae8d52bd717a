#pragma once

#include <nlohmann/json.hpp>

namespace Tovak::Application {

// The collections tutorial's progress, kept on the device as
// {"IsNeedToShowTutorial":true,"LastStepShowed":1}.
struct CollectionUserData {
    bool IsNeedToShowTutorial = true;
    int LastStepShowed = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CollectionUserData, IsNeedToShowTutorial, LastStepShowed)

}  // namespace Tovak::Application
