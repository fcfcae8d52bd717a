/*
 * Fills the web shop's data asset from the build's configuration and registers it in the asset
 * catalog, where it is loaded by its address.
 */
#include "economy/offers/XsollaConfig.h"

#include <functional>

#include "framework/Config.h"
#include "platform/engine/assets/AssetCatalog.h"

namespace Tovak::Application {

std::shared_ptr<XsollaConfig> XsollaConfig::FromBuildSettings() {
    auto config = std::make_shared<XsollaConfig>();
    config->ProjectId = Framework::Config::XsollaProjectId;
    config->MerchantId = Framework::Config::XsollaMerchantId;
    config->LinkSchema = Framework::Config::XsollaLinkSchema;
    config->LoginId = Framework::Config::XsollaLoginId;
    return config;
}

void XsollaConfig::AddTo(Engine::AssetCatalog& catalog) {
    // The catalog receives the function and not a finished asset, so the settings are read when
    // the factory is called.
    catalog.Add<XsollaConfig>(std::string(Address),
                              std::function<std::shared_ptr<XsollaConfig>()>(&FromBuildSettings));
}

}  // namespace Tovak::Application
