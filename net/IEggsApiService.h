#pragma once

#include <string>

#include "net/ApiReply.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class EggFeatureConfig;
class EggIncubationResponse;
class PlayerEggsResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The eggs' endpoints; all wait for a running log-in.
class IEggsApiService {
public:
    virtual ~IEggsApiService() = default;

    virtual ApiReply<Api::EggFeatureConfig> GetConfig() = 0;
    virtual ApiReply<Api::PlayerEggsResponse> GetEggs() = 0;
    virtual ApiReply<Api::EggIncubationResponse> OpenEgg(const std::string& eggId) = 0;
    virtual ApiReply<Api::EggIncubationResponse> StartIncubating(const std::string& eggId) = 0;
    // Spends: never sent again after it may have reached the server.
    virtual ApiReply<Api::EggIncubationResponse> InstantOpenEgg(const std::string& eggId) = 0;
    virtual Rx::Observable<Rx::Unit> DismissEgg(const std::string& eggId) = 0;
};

}  // namespace Tovak::Net
