#pragma once

#include <string>
#include <vector>

namespace Tovak::Api {
class Host;
class HostsConfig;
class ShowConfig;
class ShowScheduleConfig;
}  // namespace Tovak::Api

namespace Tovak::Mock {

// Editable copies of the hosts and show-schedule configurations, for a scene's settings. Turning one back
// gives only the identifying fields (and a host's name and picture).
struct ClientHost {
    std::string Id;
    std::string Name;
    std::string ImageUrl;
    std::vector<std::string> MetaStrings;

    static ClientHost From(const Api::Host& host);
    Api::Host ToHost() const;
};

struct ClientHostsConfig {
    std::vector<ClientHost> Hosts;

    static ClientHostsConfig From(const Api::HostsConfig& config);
};

struct ClientShowConfig {
    std::string Id;
    double StartTime = 0;
    double EndTime = 0;
    std::vector<std::string> HostsInShow;

    static ClientShowConfig From(const Api::ShowConfig& config);
    Api::ShowConfig ToShowConfig() const;
};

struct ClientShowScheduleConfig {
    std::string LiveHostId;
    std::vector<ClientShowConfig> ShowConfigs;

    static ClientShowScheduleConfig From(const Api::ShowScheduleConfig& config);
    Api::ShowScheduleConfig ToShowScheduleConfig() const;
};

}  // namespace Tovak::Mock
