/*
 * Puts a RoundLoadingView on the given object and its ring and text under one child group.
 */
#include "bingo/views/RoundLoadingTemplate.h"

#include "bingo/views/RoundLoadingView.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

RoundLoadingView& BuildRoundLoadingView(Engine::SceneObject& object) {
    namespace Colors = RoundScreenColors;
    auto& view = object.AddComponent<RoundLoadingView>();
    Engine::SceneObject& loading = object.CreateChild("GRP_Loading");
    WorldShapes::AddSprite(loading, "IMG_Ring", "UI/Ring", Colors::Gold, {0, 0.5f}, 40, {1.6f, 1.6f});
    WorldShapes::AddText(loading, "TMP_Loading", "LOADING...", 5, Colors::Soft, {0, -0.8f}, 40);
    // The view refers to the child group, not to its own object, so hiding the indicator leaves
    // the view's object active.
    view._loading = &loading;
    return view;
}

}  // namespace Tovak::BingoClient
