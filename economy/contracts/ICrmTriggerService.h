#pragma once

namespace Tovak::Application {

// The triggers of server-driven CRM pop-ups.
class ICrmTriggerService {
public:
    virtual ~ICrmTriggerService() = default;
};

}  // namespace Tovak::Application
