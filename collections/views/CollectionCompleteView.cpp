/*
 * Init sets the effects and picture colours of a finished set from scratch on each call, so one
 * view can be shown again in another rarity.
 */
#include "collections/views/CollectionCompleteView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void CollectionCompleteView::Init(Api::CollectionItemRarity rarity) {
    for (const auto& effect : _silverEffects) {
        if (effect) {
            effect->SetActive(rarity == Api::rarity_silver);
        }
    }
    for (const auto& effect : _goldenEffects) {
        if (effect) {
            effect->SetActive(rarity == Api::rarity_gold);
        }
    }
    // Checked after the effects, so an unknown rarity still switches both effect lists off and
    // then leaves the pictures' colours alone.
    if (rarity < Api::rarity_plain || rarity > Api::rarity_gold) {
        return;
    }
    const Engine::Color color = rarity == Api::rarity_gold     ? _goldenColor
                                : rarity == Api::rarity_silver ? _silverColor
                                                               : _plainColor;
    for (const auto& item : _items) {
        if (Engine::Image* image = item.Get()) {
            image->SetColor(color);
        }
    }
}

}  // namespace Tovak::Application::Views
