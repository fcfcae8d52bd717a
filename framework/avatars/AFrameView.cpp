/*
 * Shows an item's frame and swaps the decoration that belongs to it. The sprite and colour go to
 * the derived view's SetFrame, while the decoration is instantiated under TemplateRoot and kept in
 * _templateInstance so ClearTemplate can destroy it.
 */
#include "framework/avatars/AFrameView.h"

#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {

void AFrameView::SetFrame(Api::ItemId itemId, int unlockableId) {
    if (_unlockablesService == nullptr) {
        return;
    }
    const AvatarFrame frame = _unlockablesService->GetAvatarFrame(itemId, unlockableId);
    SetFrame(frame.sprite, frame.color);
    // Runs before the item check, so changing from a decorated frame to another kind of item
    // leaves no old decoration behind.
    ClearTemplate();
    if (itemId != Api::Frame) {
        return;
    }
    std::shared_ptr<Engine::SceneTemplate> decoration =
        _unlockablesService->GetUnlockableTemplate(Api::frame, unlockableId, IsUI());
    Engine::SceneObject* root = TemplateRoot();
    if (decoration != nullptr && root != nullptr) {
        _templateInstance = &Engine::Instantiate(decoration->Root(), *root);
    }
}

void AFrameView::ClearTemplate() {
    if (Engine::SceneObject* instance = _templateInstance.Get()) {
        instance->Destroy();
    }
    _templateInstance = nullptr;
}

void AFrameView::OnDestroy() {
    ADisposableView::OnDestroy();
    ClearTemplate();
}

}  // namespace Tovak::Framework
