/*
 * Wraps the platform's callback look-up of the advertising id as an observable that starts it on
 * subscription and answers a failed look-up with empty text rather than an error.
 */
#include "net/GaidHelper.h"

#include "platform/core/CompositeFormat.h"
#include "platform/core/Console.h"
#include "platform/core/Liveness.h"
#include "platform/native/IAdvertisingId.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Net {

Rx::Observable<std::string> GaidHelper::GetAndroidAdvertisingId(
    std::shared_ptr<Native::IAdvertisingId> source) {
    if (!source) {
        return Rx::Observable<>::Return(std::string());
    }
    return Rx::Observable<>::Create<std::string>([source](Rx::Observer<std::string> observer) {
        auto owner = std::make_shared<Core::Liveness>();
        source->GetAdvertisingId(owner->Token(), [observer](const Native::AdvertisingIdResult& result) {
            if (!result.error.empty()) {
                Core::Console::Error(Core::Format("Error fetching GAID: {0}", result.error));
            }
            // An error wins over an id that comes in the same result.
            observer.OnNext(result.error.empty() ? result.id.value_or(std::string()) : std::string());
            observer.OnCompleted();
        });
        // Without this capture the owner would be destroyed as soon as the subscribe function
        // returned, while the answer may come later.
        return Rx::Disposable::Create([owner] { owner->Kill(); });
    });
}

}  // namespace Tovak::Net
