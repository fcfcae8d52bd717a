/*
 * Sizes an image from its texture's pixels and builds the single quad it is drawn with.
 */
#include "platform/engine/ui/RawImage.h"

#include "platform/engine/graphics/Texture.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!IsAlive(texture_) || rect == nullptr) {
        return;
    }
    // The anchors must meet for the size delta to be the whole size: 512 pixels at a UV width of
    // 0.5 give 256.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width,
                        static_cast<float>(texture_->Height()) * uvRect_.height});
}

Mesh2D RawImage::BuildMesh() const {
    Mesh2D mesh;
    const RectTransform* rect = GetRectTransform();
    mesh.AddQuad(rect != nullptr ? rect->Rect() : Rect(), IsAlive(texture_) ? uvRect_ : Rect(0, 0, 1, 1));
    return mesh;
}

}  // namespace Tovak::Engine
