/*
 * Supplies three numbered rows that bind round engine services into a container handed to them.
 */
#include "apps/vandrel/SessionRows.h"

#include "bingo/AutoDaubService.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/MultiplierCardsService.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Apps {

std::map<int, Application::OverlayRow> RoundEngineOverlayRows() {
    // Building the map binds nothing; a row does its work when it is called with a container. The
    // key is the row's number, so a number used twice here would keep a single entry.
    return {
        {33,
         [](Di::Container& container) {
             container.BindInterfacesTo<BingoClient::MultiplierCardsService>().AsSingle();
         }},
        {41,
         [](Di::Container& container) {
             container.BindInterfacesTo<BingoClient::AutoDaubService>().AsSingle();
         }},
        {59,
         [](Di::Container& container) {
             container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
         }},
    };
}

}  // namespace Tovak::Apps
