/*
 * Passes the look-up to the client with the owner's token and reduces its result to a plain
 * string.
 */
#include "framework/utils/GaidHelper.h"

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/native/IAdvertisingId.h"

namespace Tovak::Framework {

void GaidHelper::GetAndroidAdvertisingId(Native::IAdvertisingId& client, Core::LivenessToken owner,
                                         std::function<void(const std::string&)> onResult) {
    client.GetAdvertisingId(
        std::move(owner), [onResult = std::move(onResult)](const Native::AdvertisingIdResult& result) {
            // An error is logged but does not end the callback, so the caller gets its answer and
            // can go on without an id.
            if (!result.error.empty()) {
                Framework::Log::Error(Core::Format("Error fetching GAID: {0}", result.error));
            }
            onResult(result.id.value_or(std::string()));
        });
}

}  // namespace Tovak::Framework
