/*
 * Copies the hosts and show-schedule protobuf messages into plain structs and back. The From
 * functions nest: a schedule converts its shows one by one and a hosts list its hosts, keeping the
 * message's order. The way back is partial: a schedule returns with its live host id but no shows.
 */
#include "mocks/scenes/lobby/ClientConfigRecords.h"

#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Mock {

ClientHost ClientHost::From(const Api::Host& host) {
    // The inner braces copy the repeated field into a vector of its own, so the record stays valid
    // after the message is gone.
    return ClientHost{host.id(), host.name(), host.image_url(), {host.meta_strings().begin(), host.meta_strings().end()}};
}

Api::Host ClientHost::ToHost() const {
    Api::Host host;
    host.set_id(Id);
    host.set_name(Name);
    host.set_image_url(ImageUrl);
    return host;
}

ClientHostsConfig ClientHostsConfig::From(const Api::HostsConfig& config) {
    ClientHostsConfig client;
    for (const Api::Host& host : config.hosts()) {
        client.Hosts.push_back(ClientHost::From(host));
    }
    return client;
}

ClientShowConfig ClientShowConfig::From(const Api::ShowConfig& config) {
    // Braced initialisation rejects an implicit integer-to-double narrowing, hence the explicit
    // casts.
    return ClientShowConfig{config.id(), static_cast<double>(config.start_time()),
                            static_cast<double>(config.end_time()),
                            {config.hosts_in_show().begin(), config.hosts_in_show().end()}};
}

Api::ShowConfig ClientShowConfig::ToShowConfig() const {
    Api::ShowConfig config;
    config.set_id(Id);
    return config;
}

ClientShowScheduleConfig ClientShowScheduleConfig::From(const Api::ShowScheduleConfig& config) {
    ClientShowScheduleConfig client;
    client.LiveHostId = config.live_host_id();
    for (const Api::ShowConfig& show : config.show_configs()) {
        client.ShowConfigs.push_back(ClientShowConfig::From(show));
    }
    return client;
}

Api::ShowScheduleConfig ClientShowScheduleConfig::ToShowScheduleConfig() const {
    Api::ShowScheduleConfig config;
    config.set_live_host_id(LiveHostId);
    return config;
}

}  // namespace Tovak::Mock
