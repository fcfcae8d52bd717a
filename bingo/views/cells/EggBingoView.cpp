/*
 * Shows at most one of three egg objects, chosen by item. Each call hides them all first, so the
 * early returns for no item and for an unsupported one leave the view empty.
 */
#include "bingo/views/cells/EggBingoView.h"

#include "framework/logging/Log.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

void EggBingoView::SetEgg(Api::ItemId item) {
    ClearState();
    // Points at the member reference rather than the object, so the single check after the switch
    // covers an egg that is not set.
    const Engine::Ref<Engine::SceneObject>* shown = nullptr;
    switch (item) {
        case Api::ItemId::None:
            return;
        case Api::ItemId::EggsPlain:
            shown = &_eggPlainObject;
            break;
        case Api::ItemId::EggsSilver:
            shown = &_eggSilverObject;
            break;
        case Api::ItemId::EggsGold:
            shown = &_eggGoldObject;
            break;
        default:
            Framework::Log::Error("not supported item for eggs bingo view");
            return;
    }
    if (*shown) {
        (*shown)->SetActive(true);
    }
}

void EggBingoView::ClearState() {
    for (const Engine::Ref<Engine::SceneObject>* egg :
         {&_eggPlainObject, &_eggSilverObject, &_eggGoldObject}) {
        if (*egg) {
            (*egg)->SetActive(false);
        }
    }
}

}  // namespace Tovak::BingoClient
