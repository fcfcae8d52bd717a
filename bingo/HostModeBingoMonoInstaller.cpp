/*
 * Puts together the round of the host's scene by reusing BingoMonoInstaller's shared binding
 * helpers and handing them a factory that builds the host's own round service in place of the
 * player's.
 */
#include "bingo/HostModeBingoMonoInstaller.h"

#include <stdexcept>
#include <utility>

#include "bingo/BingoMonoInstaller.h"
#include "bingo/HostModeBingoService.h"
#include "bingo/MockBingoBuddyService.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "platform/di/Container.h"

namespace Tovak::BingoClient {

HostModeBingoMonoInstaller::HostModeBingoMonoInstaller(HostModeBingoMonoInstallerSettings settings)
    : settings_(std::move(settings)) {}

void HostModeBingoMonoInstaller::InstallBindings(Di::Container& container) {
    // Checked before the first binding, so a missing setting throws with nothing yet added to the
    // container.
    if (!settings_.collectionsHost) {
        throw std::logic_error("HostModeBingoMonoInstaller: the host's collection items were not handed in");
    }
    BingoMonoInstaller::BindRoundService(container, {}, [](BingoServiceDependencies dependencies) {
        return std::make_shared<HostModeBingoService>(std::move(dependencies));
    });
    settings_.collectionsHost(container);
    container.BindInterfacesTo<BingoBuddy::MockBingoBuddyService>().AsSingle();
    BingoMonoInstaller::BindCardsRound(container);
    if (settings_.bingoViews) {
        container.Install(*settings_.bingoViews);
    } else {
        // Keeps IBingoPopUpViewModel resolvable when no views are handed in.
        container.Bind<IBingoPopUpViewModel>().To<NullBingoPopUpViewModel>().AsSingle();
    }
}

}  // namespace Tovak::BingoClient
