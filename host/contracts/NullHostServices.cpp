#include "host/contracts/NullHostServices.h"

#include "protocol/common.pb.h"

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
