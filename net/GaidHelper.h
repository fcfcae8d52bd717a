#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"

namespace Tovak::Native {
class IAdvertisingId;
}  // namespace Tovak::Native

namespace Tovak::Net {

// The device's advertising id for the log-in request.
class GaidHelper {
public:
    // Emits the id once and completes; the empty text without a platform service, when the device has no
    // id, or when the look-up fails ("Error fetching GAID: {0}" on the console). Disposing drops the answer.
    static Rx::Observable<std::string> GetAndroidAdvertisingId(
        std::shared_ptr<Native::IAdvertisingId> source);
};

}  // namespace Tovak::Net
