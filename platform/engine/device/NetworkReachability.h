#pragma once

#include <string_view>
#include <vector>

namespace Tovak::Engine {

// How the device reaches the internet now.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// The state's name, as analytics report it ("NotReachable", "ReachableViaCarrierDataNetwork",
// "ReachableViaLocalAreaNetwork").
std::string_view NetworkReachabilityName(NetworkReachability reachability);

// One address of a network interface of this machine.
struct InterfaceAddress {
    bool up = false;  // administratively up and running (a carrier is there)
    bool loopback = false;
    bool internet = false;  // an IPv4 or IPv6 address
};

// A desktop reaches the internet through a local network when an interface other than the loopback is up
// with an IP address; it has no carrier network.
NetworkReachability DesktopReachability(const std::vector<InterfaceAddress>& addresses);
// This machine's interfaces, read now; none when they cannot be read.
std::vector<InterfaceAddress> ReadInterfaceAddresses();

}  // namespace Tovak::Engine
