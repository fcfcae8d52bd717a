#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/avatars/FrameViews.h"
#include "framework/images/IImageHandle.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// One of the first bingos of the round in the winners panel: place icon and number, name, face (loaded
// from its shared handle, released when the item goes) and avatar frame.
class BingoCallWinnerView : public Framework::FrameSpriteRendererView {
public:
    BingoCallWinnerView() = default;
    BingoCallWinnerView(const BingoCallWinnerView&) = default;
    // An item destroyed before it ever woke (under a hidden panel) still ends its load and its handle.
    ~BingoCallWinnerView() override;

    // Icon i - 1 for place i; later places show the last.
    std::vector<Engine::Ref<Engine::SceneObject>> _icons;
    Engine::Ref<Engine::SpriteRenderer> _faceImage;
    Engine::Ref<Engine::WorldText> _nameText;
    Engine::Ref<Engine::WorldText> _placeText;
    Engine::Ref<Engine::SceneObject> _loading;
    // The widest a name may show, in the name text's local units; a longer one is cut with "…". 0 for no
    // limit.
    float _nameWidth = 0;
    using Level = Di::Level<BingoCallWinnerView, Framework::FrameSpriteRendererView>;
    using References = Engine::References<&BingoCallWinnerView::_icons, &BingoCallWinnerView::_faceImage,
                                          &BingoCallWinnerView::_nameText, &BingoCallWinnerView::_placeText,
                                          &BingoCallWinnerView::_loading>;

    // Shown as typed (markup in the name is escaped), cut to the name's width.
    void SetName(const std::string& name);
    void SetPlace(int place);
    void ShowLoading(bool show);
    // Releases the previous handle and loads this one (none keeps the face as it is).
    void SetFaceImage(std::shared_ptr<Framework::IImageHandle> handle);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StopLoading();
    void ReleaseFace();

    std::shared_ptr<Engine::Sprite> _defaultFaceImage;
    std::shared_ptr<Framework::IImageHandle> _faceImageHandle;
    Engine::NotCopied<std::optional<Rx::Disposable>> _faceImageLoading;
};

}  // namespace Tovak::BingoClient
