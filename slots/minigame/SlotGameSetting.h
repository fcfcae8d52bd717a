#pragma once

#include <memory>
#include <string>

#include "slots/contracts/ISlotContainerViewModel.h"

namespace Tovak::Application {

// What the container keeps of one configured solo slot game: its package's asset address, the size queries
// and download attempts since the last manual fallback, the latest download and whether the player must start
// the next one.
struct SlotGameSetting {
    std::string URL;
    int DownloadTries = 0;
    std::shared_ptr<SlotDownloadHandle> DownloadOperation;
    bool NeedManualDownload = false;
};

}  // namespace Tovak::Application
