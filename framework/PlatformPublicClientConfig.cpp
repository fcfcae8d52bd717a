/*
 * Maps the public client configuration to and from JSON through one shared description of its
 * members, so reading and writing use the same names.
 */
#include "framework/PlatformPublicClientConfig.h"

#include "platform/engine/json/JsonRecord.h"

namespace Tovak::Framework {

namespace {

// Both descriptions are built once, on the first call, and reused. The platform one must come
// first because the document uses it for "Android" and "iOS" alike. A new field needs a line here,
// or it is neither read nor written.
const Engine::JsonRecord<PublicClientConfig>& Format() {
    static const auto platform =
        Engine::JsonRecord<PlatformPublicClientConfig>()
            .Field("AgeGate", &PlatformPublicClientConfig::AgeGate)
            .Field("MaxAge", &PlatformPublicClientConfig::MaxAge)
            .Field("MinValidAge", &PlatformPublicClientConfig::MinValidAge)
            .Field("AttemptsAllowedBeforeLock", &PlatformPublicClientConfig::AttemptsAllowedBeforeLock)
            .Field("LockTimeoutSeconds", &PlatformPublicClientConfig::LockTimeoutSeconds);
    static const auto document = Engine::JsonRecord<PublicClientConfig>()
                                     .Record("Android", &PublicClientConfig::Android, platform)
                                     .Record("iOS", &PublicClientConfig::iOS, platform);
    return document;
}

}  // namespace

PublicClientConfig PublicClientConfig::FromJson(std::string_view json) {
    return Format().FromJson(json);
}

std::string PublicClientConfig::ToJson() const {
    return Format().ToJson(*this);
}

}  // namespace Tovak::Framework
