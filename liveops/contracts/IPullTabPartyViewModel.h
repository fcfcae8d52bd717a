#pragma once

namespace Tovak::LiveOps {

// The pull-tab party event.
class IPullTabPartyViewModel {
public:
    virtual ~IPullTabPartyViewModel() = default;
};

}  // namespace Tovak::LiveOps
