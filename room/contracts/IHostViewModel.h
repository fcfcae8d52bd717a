#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Tovak::Framework {
class IImageHandle;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// One host as the screens show it: name, short facts and pictures.
class IHostViewModel {
public:
    virtual ~IHostViewModel() = default;

    virtual const std::string& Id() const = 0;
    // None while the host has no record in the hosts configuration.
    virtual std::optional<std::string> Name() const = 0;
    // A copy of the record's short facts in order; none without a record.
    virtual std::optional<std::vector<std::string>> MetaStrings() const = 0;
    // The small and the large picture: none without a record or address. Every read counts one more user
    // of the shared handle, which the reader gives back with Release.
    virtual std::shared_ptr<Framework::IImageHandle> IconHandle() const = 0;
    virtual std::shared_ptr<Framework::IImageHandle> ImageHandle() const = 0;
    virtual bool IsAvatarLoading() const = 0;
    // Raised when the host's name or short facts change.
    virtual Core::Event<>& Updated() = 0;
};

}  // namespace Tovak::Application
