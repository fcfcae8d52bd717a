/*
 * Hands the picture it is given to the image component wired to the pop-up.
 */
#pragma once

#include <memory>

#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application::Views {

// One picture of a completed collection, full size, with a close cross.
class CollectionImageLookupPopupView : public Application::CollectionImageLookupPopupView {
public:
    Engine::Ref<Engine::Image> _imageRenderer;

    using Level = Di::Level<CollectionImageLookupPopupView, Application::CollectionImageLookupPopupView>;
    using References = Engine::References<&CollectionImageLookupPopupView::_imageRenderer>;

    void SetData(std::shared_ptr<Engine::Sprite> image) override {
        // Without a wired image component the picture is dropped; a null picture is passed on to
        // the component as it is.
        if (Engine::Image* renderer = _imageRenderer.Get()) {
            renderer->SetSprite(std::move(image));
        }
    }
};

}  // namespace Tovak::Application::Views
