/*
 * Shows a player's picture in a disc, with the first character of the name standing in for it.
 * Both Show overloads drop the previous load, set the letter and then switch between photo and
 * letter; the one that takes a URI goes on to request an image handle and swaps the picture in
 * once it has loaded. AddAvatar builds the two widgets being switched.
 */
#include "partners/views/avatars/PartnersAvatarView.h"

#include <cctype>
#include <utility>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

namespace Kit = Framework::ViewKit;

// "ann" gives "A"; a first character of several bytes comes back unchanged, without upper-casing.
std::string PartnersAvatarView::Initial(const std::string& name) {
    if (name.empty()) {
        return "?";
    }
    // toupper is undefined for negative values other than EOF, hence the unsigned byte.
    const auto lead = static_cast<unsigned char>(name[0]);
    if (lead < 0x80) {
        return std::string(1, static_cast<char>(std::toupper(lead)));
    }
    // A character of several bytes is kept whole: its lead byte, then the continuation bytes after it.
    std::size_t end = 1;
    // UTF-8 characters take at most four bytes. For C3 A9 6E the loop stops at 6E, so the first
    // two bytes are kept.
    while (end < name.size() && end < 4 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return name.substr(0, end);
}

void PartnersAvatarView::Show(const std::string& name, const std::string& pictureUri) {
    Show(name, std::shared_ptr<Engine::Sprite>());
    if (images_ == nullptr || pictureUri.empty()) {
        return;
    }
    handle_ = images_->RequestImageByHandle(pictureUri);
    if (std::shared_ptr<Framework::IImageHandle> handle = handle_) {
        *loading_ = handle->Load().Subscribe([this, handle](Rx::Unit) {
            // After another Show or a Drop, handle_ no longer matches and a late load changes
            // nothing.
            if (handle == handle_ && handle->IsLoaded()) {
                ShowPicture(handle->Sprite());
            }
        });
    }
}

void PartnersAvatarView::Show(const std::string& name, std::shared_ptr<Engine::Sprite> picture) {
    Drop();
    if (_initial) {
        _initial->SetText(Initial(name));
    }
    ShowPicture(std::move(picture));
}

bool PartnersAvatarView::ShowsPicture() const {
    return _photo && _photo->Object().ActiveSelf();
}

void PartnersAvatarView::ShowPicture(std::shared_ptr<Engine::Sprite> picture) {
    if (!_photo) {
        return;
    }
    // Read before the move below empties picture.
    const bool shown = picture != nullptr;
    _photo->SetSprite(std::move(picture));
    _photo->Object().SetActive(shown);
    if (_initial) {
        _initial->Object().SetActive(!shown);
    }
}

void PartnersAvatarView::Drop() {
    // The subscription ends before the handle is released, so the load can't report to a view that
    // has let go of it.
    loading_->Dispose();
    *loading_ = Rx::Disposable();
    // The exchange clears handle_ first, so a repeated Drop doesn't release twice.
    if (std::shared_ptr<Framework::IImageHandle> handle = std::exchange(handle_, nullptr)) {
        handle->Release();
    }
}

void PartnersAvatarView::OnDestroy() {
    Drop();
    ADisposableView::OnDestroy();
}

PartnersAvatarView& AddAvatar(Engine::RectTransform& disc, float size, float fontSize) {
    auto& view = disc.Object().AddComponent<PartnersAvatarView>();
    view._initial = &Kit::AddLabel(Kit::Centred(disc.Object(), "TMP_Initial", {size * 0.85f, size * 0.85f}),
                                   "", fontSize, Engine::Color::White());
    // Inside the ring, over the letter.
    Engine::Image& photo =
        Kit::AddImage(Kit::Centred(disc.Object(), "IMG_Photo", {size * 0.84f, size * 0.84f}), "UI/Circle",
                      Engine::Color::White(), Engine::ImageType::Simple);
    // The photo covers the disc and must not take taps meant for what lies beneath.
    photo.SetRaycastTarget(false);
    photo.Object().SetActive(false);
    view._photo = &photo;
    return view;
}

}  // namespace Tovak::Application::Views
