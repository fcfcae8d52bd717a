#pragma once

#include <memory>

#include "platform/rx/Observable.h"

namespace Tovak::Net {

// The stream of an endpoint's decoded reply: one value, then the end.
template <class TReply>
using ApiReply = Rx::Observable<std::shared_ptr<TReply>>;

}  // namespace Tovak::Net
