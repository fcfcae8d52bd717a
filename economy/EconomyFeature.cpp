/*
 * Gathers the economy's installers and callbacks into one Feature record; nothing is bound or
 * added to a catalogue until the record's holder runs them.
 */
#include "economy/EconomyFeature.h"

#include <memory>

#include "economy/EconomyApplicationInstaller.h"
#include "economy/EconomySessionInstaller.h"
#include "economy/offers/XsollaConfig.h"
#include "economy/popups/EconomyPopUpService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

Feature EconomyFeature() {
    Feature feature;
    feature.name = "economy";
    feature.applicationInstaller = std::make_shared<EconomyApplicationInstaller>();
    feature.sessionInstaller = std::make_shared<EconomySessionInstaller>();
    // The callback captures nothing and works on the container it is given, so it can outlive this
    // call.
    feature.popUps = [](Di::Container& container) {
        container.BindInterfacesTo<EconomyPopUpService>().AsSingle();
    };
    // The web shop's configuration.
    feature.templates = [](Engine::AssetCatalog& catalog) { XsollaConfig::AddTo(catalog); };
    return feature;
}

}  // namespace Tovak::Application
