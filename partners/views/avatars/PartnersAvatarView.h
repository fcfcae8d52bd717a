#pragma once

#include <memory>
#include <string>

#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application::Views {

// A player's round picture: the name's first letter until the picture, loaded by image handle through the
// image view model, is in and takes the letter's place. A new picture drops the earlier load and releases its handle first, so a
// recycled row never shows the last player's face; the view's end does the same.
class PartnersAvatarView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Image> _photo;
    Engine::Ref<Engine::Label> _initial;

    void Init(Di::Optional<Framework::IImageViewModel> images) { images_ = std::move(images); }
    using Level = Di::Level<PartnersAvatarView, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersAvatarView::Init>;
    using References = Engine::References<&PartnersAvatarView::_photo, &PartnersAvatarView::_initial>;

    // The name's letter, then the picture at the URI once it has loaded; an empty URI loads nothing.
    void Show(const std::string& name, const std::string& pictureUri);
    // The name's letter under a picture at hand (the player's own), or alone without one.
    void Show(const std::string& name, std::shared_ptr<Engine::Sprite> picture);
    bool ShowsPicture() const;

    // The name's first character, upper-cased when it is a Latin letter; "?" for no name.
    static std::string Initial(const std::string& name);

protected:
    void OnDestroy() override;

private:
    void Drop();
    void ShowPicture(std::shared_ptr<Engine::Sprite> picture);

    std::shared_ptr<Framework::IImageViewModel> images_;
    std::shared_ptr<Framework::IImageHandle> handle_;
    Engine::NotCopied<Rx::Disposable> loading_;
};

// Fills an avatar disc with the letter and the picture over it, and the view that shows them.
PartnersAvatarView& AddAvatar(Engine::RectTransform& disc, float size, float fontSize);

}  // namespace Tovak::Application::Views
