#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The web shop's data asset, at the address "XsollaConfig": the vendor's project values.
struct XsollaConfig {
    static constexpr std::string_view Address = "XsollaConfig";

    // Sent as "projectId".
    std::int32_t ProjectId = 0;
    // Sent as "merchantId".
    std::int32_t MerchantId = 0;
    // The prefix of the vendor's links into the app, compared without case; empty matches no link.
    std::string LinkSchema;
    // Sent as "loginId".
    std::string LoginId;

    // The asset as the build's settings make it.
    static std::shared_ptr<XsollaConfig> FromBuildSettings();
    // Adds the asset, made from the build's settings, under Address.
    static void AddTo(Engine::AssetCatalog& catalog);
};

}  // namespace Tovak::Application
