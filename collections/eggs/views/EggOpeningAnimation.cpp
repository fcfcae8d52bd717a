/*
 * Picks one of six egg objects by item id and drives its animator. SetActiveEgg must come first:
 * until it has stored an animator, the show, open and skip calls do nothing.
 */
#include "collections/eggs/views/EggOpeningAnimation.h"

#include <stdexcept>
#include <string>

#include "platform/core/CompositeFormat.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void EggOpeningAnimation::SetActiveEgg(Api::ItemId itemId) {
    const std::pair<Api::ItemId, Engine::Ref<Engine::SceneObject>*> eggs[] = {
        {Api::EggsPlain, &_commonEgg},
        {Api::EggsSilver, &_silverEgg},
        {Api::EggsGold, &_goldEgg},
        {Api::EggsPlainWild, &_commonEggWild},
        {Api::EggsSilverWild, &_silverEggWild},
        {Api::EggsGoldWild, &_goldEggWild}};
    Engine::SceneObject* chosen = nullptr;
    for (const auto& [id, egg] : eggs) {
        if (id == itemId) {
            chosen = egg->Get();
        }
    }
    // Reached for an unknown id and also for a known one whose egg reference is empty. The check
    // stands before the switching loop, so a throw leaves the eggs and the current animator
    // untouched.
    if (chosen == nullptr) {
        throw std::invalid_argument(Core::Format("Not supported egg item id: {0}", static_cast<int>(itemId)));
    }
    for (const auto& [id, egg] : eggs) {
        if (Engine::SceneObject* object = egg->Get()) {
            object->SetActive(object == chosen);
        }
    }
    // An egg object without an animator leaves this reference empty, and the later calls then have
    // no effect.
    _eggAnimator = chosen->GetComponent<Engine::Animator>();
}

void EggOpeningAnimation::ShowEgg() {
    if (Engine::Animator* animator = _eggAnimator.Get()) {
        animator->SetBool(IsVisibleParameter, true);
    }
}

void EggOpeningAnimation::OpenEgg() {
    if (Engine::Animator* animator = _eggAnimator.Get()) {
        animator->SetBool(IsVisibleParameter, false);
    }
}

void EggOpeningAnimation::SkipEgg() {
    if (Engine::Animator* animator = _eggAnimator.Get()) {
        animator->SetTrigger(SkipTrigger);
    }
}

}  // namespace Tovak::Application::Views
