#pragma once

#include <filesystem>
#include <string>

#include "platform/rx/Observable.h"

namespace Tovak::Application {

// The break clips, fetched from their https addresses into a local cache: the only files the clip player is
// given. Fetch yields the cached file once, or fails (an address that is not https, a failed download, a
// clip too large).
class IVideoClipCache {
public:
    virtual ~IVideoClipCache() = default;

    virtual Rx::Observable<std::filesystem::path> Fetch(const std::string& address) = 0;
};

}  // namespace Tovak::Application
