#pragma once

#include <string>

#include "framework/ui/FittedName.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// Writes a gift's sender into its parts, each where it exists: the name escaped and cut to its box with "…",
// the level as digits, the drawing order, and the object moved to the front of its canvas siblings (on a
// canvas the later sibling draws on top, as the higher order would).
inline void ShowGiftSender(Engine::SceneObject& object, Engine::Label* nameText, float nameWidth,
                           const std::string& name, Engine::Label* levelText, int level,
                           Engine::SortingGroup* sortingGroup, int sortingOrder) {
    if (nameText != nullptr) {
        nameText->SetText(Framework::FittedName(*nameText, name, nameWidth));
    }
    if (levelText != nullptr) {
        levelText->SetText(std::to_string(level));
    }
    if (sortingGroup != nullptr) {
        sortingGroup->SetSortingOrder(sortingOrder);
    }
    object.SetAsLastSibling();
}

}  // namespace Tovak::Application::Views
