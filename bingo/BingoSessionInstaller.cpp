/*
 * Registers the multiplier, auto-daub and lucky-daub services with the given container, each as a
 * single instance resolved through its interfaces, so code that needs one asks for a contract and
 * not for the class.
 */
#include "bingo/BingoSessionInstaller.h"

#include "bingo/AutoDaubService.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/MultiplierCardsService.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::BingoClient {

void BingoSessionInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<BingoClient::MultiplierCardsService>().AsSingle();
    container.BindInterfacesTo<BingoClient::AutoDaubService>().AsSingle();
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
}

}  // namespace Tovak::BingoClient
