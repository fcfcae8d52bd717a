#pragma once

#include <nlohmann/json.hpp>

namespace Tovak::Application {

// The league tutorial flag of this device, kept under "NeedToShowLeaderboardData" as
// {"IsNeedToShowTutorial":bool}. A fresh record (no key) has the tutorial still due.
struct LeaderboardStorageData {
    bool IsNeedToShowTutorial = true;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LeaderboardStorageData, IsNeedToShowTutorial)
};

}  // namespace Tovak::Application
