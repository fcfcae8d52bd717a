#pragma once

#include <memory>
#include <string>

#include "app/contracts/IShareService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Native {
class INativeShare;
}  // namespace Tovak::Native

namespace Tovak::Application {

// The system share sheet through the native share bridge: subject, then title, then text, and the file
// (none attached for an empty path); the bridge's answer whether a sheet took it.
class NativeShareService final : public IShareService {
public:
    using Interfaces = Di::Interfaces<IShareService>;
    using Dependencies = Di::Dependencies<Native::INativeShare>;

    explicit NativeShareService(std::shared_ptr<Native::INativeShare> bridge);

    bool Share(std::string title, std::string subject, std::string text, std::string filePath) override;

private:
    std::shared_ptr<Native::INativeShare> bridge_;
};

}  // namespace Tovak::Application
