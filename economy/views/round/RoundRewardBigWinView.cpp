/*
 * Turns a multiplier into a win type through the shared multiplier configuration, then switches
 * graphics, ribbon and sound by that type; without a match in the list, all of them stay as they
 * were.
 */
#include "economy/views/round/RoundRewardBigWinView.h"

#include "framework/Config.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::Application::Views {

void RoundRewardBigWinView::SetMultiplier(int multiplier) {
    const Api::MultiplierConfigItem* configured = nullptr;
    for (const Api::MultiplierConfigItem& item : Framework::Config::MultipliersCardsItems()) {
        if (item.multiplier() == multiplier) {
            configured = &item;
            break;
        }
    }
    if (configured == nullptr) {
        return;
    }
    const Api::MultiplierWinType winType = configured->win_type();
    // Goes through every entry, not just the matching one, so that the graphics of an earlier win
    // type are switched off again.
    for (const Framework::MultiplierBigWinTypeGraphicsData& data : _graphicsDatas) {
        for (const Engine::Ref<Engine::SceneObject>& graphic : data.Graphics) {
            if (graphic) {
                graphic->SetActive(data.WinType == winType);
            }
        }
    }
    if (_ribbon) {
        _ribbon->SetActive(winType != Api::multiplier_win_type_normal);
    }
    // Without an audio service the banner still shows, only silently.
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::MegaWinSound);
    }
}

}  // namespace Tovak::Application::Views
