/*
 * Judges reachability from the machine's own interfaces: ReadInterfaceAddresses reduces each entry
 * of the system's list to three flags, and DesktopReachability looks for one usable entry. Nothing
 * is sent, so a positive answer does not prove that a server can be reached.
 */
#include "platform/engine/device/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Console.h"

namespace Tovak::Engine {

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

NetworkReachability DesktopReachability(const std::vector<InterfaceAddress>& addresses) {
    const bool local = std::any_of(addresses.begin(), addresses.end(), [](const InterfaceAddress& address) {
        return address.up && !address.loopback && address.internet;
    });
    return local ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::vector<InterfaceAddress> ReadInterfaceAddresses() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        Core::Console::Warning(std::string("The network interfaces cannot be read: ") + std::strerror(errno));
        return {};
    }
    std::vector<InterfaceAddress> addresses;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An interface may have no address; it is then listed with internet false.
        const int family = entry->ifa_addr == nullptr ? AF_UNSPEC : entry->ifa_addr->sa_family;
        // IFF_UP says the interface is enabled, IFF_RUNNING that it is operational, so an enabled
        // port without a cable is not up here.
        addresses.push_back({(flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0, (flags & IFF_LOOPBACK) != 0,
                             family == AF_INET || family == AF_INET6});
    }
    ::freeifaddrs(list);
    return addresses;
}

}  // namespace Tovak::Engine
