#pragma once

#include <map>
#include <string>

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class Device;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The hidden ticket fields of one opening of the support desk, by field name; a new map per call.
class IZendeskDataProvider {
public:
    virtual ~IZendeskDataProvider() = default;
    virtual std::map<std::string, std::string> GetFields() const = 0;
};

// The player's and the device's fields.
class BaseZendeskDataProvider : public IZendeskDataProvider {
public:
    BaseZendeskDataProvider(const Engine::Device& device, const Core::IClock& clock)
        : device_(device), clock_(clock) {}

    std::map<std::string, std::string> GetFields() const override;

    // "vip_level_0" to "vip_level_10"; any other level as its digits.
    static std::string VipLevelName(int level);

private:
    const Engine::Device& device_;
    const Core::IClock& clock_;
};

// The base fields and "Additional Info": the round, host, wheel value and room of the log context.
class ZendeskGiftCardDataProvider final : public BaseZendeskDataProvider {
public:
    using BaseZendeskDataProvider::BaseZendeskDataProvider;

    std::map<std::string, std::string> GetFields() const override;
};

}  // namespace Tovak::Application
