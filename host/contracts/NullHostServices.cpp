/*
 * Defines what needs the complete protobuf types that the header only declares. Both rounds are
 * protobuf's shared, read-only default instance, so callers always get a valid reference and own
 * nothing.
 */
#include "host/contracts/NullHostServices.h"

#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::HostApplication {

NullHostApplicationViewModel::NullHostApplicationViewModel() = default;
NullHostApplicationViewModel::~NullHostApplicationViewModel() = default;

const Api::Round& NullHostApplicationViewModel::Round() const {
    return Api::Round::default_instance();
}

const Api::Round& NullHostApplicationViewModel::NextRound() const {
    return Api::Round::default_instance();
}

}  // namespace Tovak::HostApplication
