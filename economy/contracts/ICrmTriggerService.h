#pragma once

namespace Tovak::Api {
enum CRMPopupTrigger : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The triggers of server-driven CRM pop-ups.
class ICrmTriggerService {
public:
    virtual ~ICrmTriggerService() = default;

    virtual void TriggerCrmPopup(Api::CRMPopupTrigger trigger) = 0;
};

}  // namespace Tovak::Application
