#pragma once

#include <memory>

#include "framework/AService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "net/IApplicationApiService.h"

namespace Tovak::Net {

// The base of the services that call the API on top of the REST session.
class AApiService : public Framework::AService {
public:
    const std::shared_ptr<IApplicationApiService>& ApplicationApiService() const {
        return applicationApiService_;
    }
    const std::shared_ptr<Framework::IHttpApiRequestService>& HttpApiRequestService() const {
        return httpApiRequestService_;
    }

    // The injection step: keeps both, nothing else.
    void Init(std::shared_ptr<IApplicationApiService> applicationApiService,
              std::shared_ptr<Framework::IHttpApiRequestService> httpApiRequestService) {
        applicationApiService_ = std::move(applicationApiService);
        httpApiRequestService_ = std::move(httpApiRequestService);
    }

private:
    std::shared_ptr<IApplicationApiService> applicationApiService_;
    std::shared_ptr<Framework::IHttpApiRequestService> httpApiRequestService_;
};

}  // namespace Tovak::Net
