/*
 * Grants the pull-tab introduction once per storage, with a stored flag as the memory between
 * calls.
 */
#include "liveops/contracts/PullTabIntroductionOffer.h"

#include "framework/contracts/IKeyValueStorage.h"

namespace Tovak::Application {

namespace {
constexpr const char* OfferedKey = "LobbyPullTabIntroductionOffered";
}  // namespace

bool TakePullTabIntroductionOffer(Framework::IKeyValueStorage* kept) {
    if (kept == nullptr) {
        return true;
    }
    if (kept->GetBool(OfferedKey, false)) {
        return false;
    }
    // Written before the grant is returned, so the next call answers false.
    kept->SetBool(OfferedKey, true);
    return true;
}

}  // namespace Tovak::Application
