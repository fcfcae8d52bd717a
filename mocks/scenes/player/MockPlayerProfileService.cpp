/*
 * Holds the profile operations that do more than answer at once: two refuse by exception and one
 * only logs.
 */
#include "mocks/scenes/player/MockPlayerProfileService.h"

#include "framework/logging/Log.h"
#include "mocks/NotSupportedException.h"

namespace Tovak::Mock {

// Throws before any observable exists, so a subscriber's error handler does not see the refusal;
// the caller must catch it.
Rx::Observable<Rx::Unit> MockPlayerProfileService::UpdateProfileChangeNamePopup(const std::string&,
                                                                                const std::string&,
                                                                                Api::ItemId, std::int32_t,
                                                                                Api::ItemId) {
    throw NotSupportedException("MockPlayerProfileService.UpdateProfileChangeNamePopup");
}

Rx::Observable<std::shared_ptr<Api::GeneratePlayerNameResponse>>
MockPlayerProfileService::GeneratePlayerName() {
    throw NotSupportedException("MockPlayerProfileService.GeneratePlayerName");
}

// The callback is dropped uncalled, so code waiting for the purchase's answer gets none.
void MockPlayerProfileService::BuyNameChange(BuyCallback) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
