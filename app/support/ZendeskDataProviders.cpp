/*
 * Gathers the hidden ticket fields as a map from field name to text. The base provider reads the
 * player settings, device and clock afresh at each call, and the gift card provider adds one entry
 * built from the global log context to that map. ZendeskSupportService asks for the map when the
 * SDK reports support as opened, so the values date from that moment and not from the provider's
 * creation.
 */
#include "app/support/ZendeskDataProviders.h"

#include <fmt/format.h>

#include <optional>

#include "framework/Config.h"
#include "framework/utils/VersionUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeZone.h"
#include "platform/engine/device/Device.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application {
namespace {

// A key the context lacks gives empty text, so its label in "Additional Info" stays with nothing
// after it.
std::string ContextText(std::string_view key) {
    const std::optional<Logging::PropertyValue> value = Logging::GlobalContext::Get(key);
    return value ? Logging::PropertyText(*value) : std::string();
}

}  // namespace

std::string BaseZendeskDataProvider::VipLevelName(int level) {
    if (level >= 0 && level <= 10) {
        return "vip_level_" + std::to_string(level);
    }
    return std::to_string(level);
}

// The keys must equal the names in the desk's field table to the letter, since ParseCustomFields
// looks them up by those names.
std::map<std::string, std::string> BaseZendeskDataProvider::GetFields() const {
    const std::string& deviceId = device_.DeviceUniqueIdentifier();
    return {
        {"User", Framework::Config::PlayerId()},
        {"IDFV", deviceId},
        {"Device", device_.DeviceModel()},
        {"OS", device_.OperatingSystem()},
        {"TimeZone", Core::TimeZone::Local().DisplayName()},
        {"IDFA", deviceId},
        {"Screen", fmt::format("{}x{} {} dpi", device_.ScreenWidth(), device_.ScreenHeight(), device_.Dpi())},
        {"Region", device_.CultureName()},
        {"Version", Framework::VersionUtils::FullVersion()},
        {"Timestamp", clock_.UtcNow().ToIsoString()},
        {"VIP Level", VipLevelName(Framework::Config::VipLevel)},
    };
}

std::map<std::string, std::string> ZendeskGiftCardDataProvider::GetFields() const {
    std::map<std::string, std::string> fields = BaseZendeskDataProvider::GetFields();
    fields["Additional Info"] =
        "Round Id: " + ContextText("round_id") + "\n Host Name: " + ContextText("host_id") +
        "\n Value on the wheel: " + ContextText("value_on_wheel") + "\n Room: " + ContextText("room_name");
    return fields;
}

}  // namespace Tovak::Application
