/*
 * Holds the slot container's refusals: each method here throws as soon as it is called, whatever
 * game id it gets, with its own name in the message. The queries that answer false are in the
 * header, so a caller that checks those first does not get here.
 */
#include "mocks/scenes/noops/SmallMocks.h"

#include "mocks/NotSupportedException.h"

namespace Tovak::Mock {

int MockSlotContainerService::GetSlotGameUnlockLevel(Api::SlotGameId) const {
    throw NotSupportedException("MockSlotContainerService.GetSlotGameUnlockLevel");
}

void MockSlotContainerService::PlaySlotGame(Api::SlotGameId) {
    throw NotSupportedException("MockSlotContainerService.PlaySlotGame");
}

bool MockSlotContainerService::IsSlotNeedManualDownload(Api::SlotGameId) const {
    throw NotSupportedException("MockSlotContainerService.IsSlotNeedManualDownload");
}

void MockSlotContainerService::PlayMiniGame() {
    throw NotSupportedException("MockSlotContainerService.PlayMiniGame");
}

void MockSlotContainerService::PreloadSlot(Api::SlotGameId) {
    throw NotSupportedException("MockSlotContainerService.PreloadSlot");
}

// Throws instead of returning false, and leaves the caller's handle as it was.
bool MockSlotContainerService::TryGetDownloadHandle(Api::SlotGameId, std::shared_ptr<Application::SlotDownloadHandle>&) {
    throw NotSupportedException("MockSlotContainerService.TryGetDownloadHandle");
}

}  // namespace Tovak::Mock
