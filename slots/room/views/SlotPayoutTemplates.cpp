/*
 * Builds the scene template of the win box: a filled panel, a gold frame of the same size, a fixed
 * label and the amount's text. The drawing orders rise from panel to frame to texts, so each layer
 * lies over the one before.
 */
#include "slots/room/views/SlotPayoutTemplates.h"

#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/room/views/PayoutView.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient::SlotPayoutTemplates {

using namespace SlotShapes;

std::shared_ptr<Engine::SceneTemplate> WinPanel() {
    return Engine::SceneTemplate::Build("WinPanel", [](Engine::SceneObject& root) {
        Sliced(root, "IMG_Panel", "UI/Panel", {}, Engine::Vector2(5.6f, 1.3f), CoverOrder + 1, Colors::Ink);
        Sliced(root, "IMG_Frame", "UI/Frame", {}, Engine::Vector2(5.6f, 1.3f), CoverOrder + 2, Colors::Gold);
        Text(root, "TMP_Label", "WIN", 3, Colors::Cream, Engine::Vector3(-2.0f, 0, 0), CoverOrder + 3);
        auto& view = root.AddComponent<PayoutView>();
        // The view gets a pointer to the text under the same root, the one part of the box that is
        // handed to it here.
        view._rollingPayoutText =
            &Text(root, "TMP_Rolling", "0", 6, Colors::Gold, Engine::Vector3(0.4f, 0, 0), CoverOrder + 3);
    });
}

}  // namespace Tovak::SlotClient::SlotPayoutTemplates
