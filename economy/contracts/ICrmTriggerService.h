#pragma once

namespace Tovak::Economy {

// The triggers of server-driven CRM pop-ups.
class ICrmTriggerService {
public:
    virtual ~ICrmTriggerService() = default;
};

}  // namespace Tovak::Economy
