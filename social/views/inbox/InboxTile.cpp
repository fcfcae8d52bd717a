/*
 * Fills an inbox tile from a message; Reset puts the placeholder text and default icon back. The
 * shared base stores the picture's address and the end time, so both survive disabling: loading
 * and countdown run only while the tile is enabled, stop in OnDisable and start again in OnEnable.
 * The small tile adds a button with its listeners and level lock, while the large one refits its
 * height whenever its text or expiry is set. Parts that a template leaves unset are skipped.
 */
#include "social/views/inbox/InboxTile.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

void AInboxTileView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel) {
    imageViewModel_ = std::move(imageViewModel);
}

void AInboxTileView::SetRead(bool read) {
    if (_isNew) {
        _isNew->SetActive(!read);
    }
}

void AInboxTileView::SetText(const std::string& text) {
    if (_text) {
        _text->SetText(text);
    }
}

void AInboxTileView::SetExpireAt(Core::DateTime expireAt) {
    if (_buttonExpireAt) {
        _buttonExpireAt->SetActive(true);
    }
    // Stored even while the tile is disabled, because OnEnable starts the countdown from it.
    endTime_ = expireAt;
    if (IsActiveAndEnabled()) {
        StartCountdown();
    }
}

void AInboxTileView::SetImage(std::shared_ptr<Engine::Sprite> picture) {
    // With the address left in place, the next OnEnable would load it and replace this picture.
    imageUri_.clear();
    imageLoading_->Dispose();
    ShowIcon(picture);
    if (_hostImage) {
        _hostImage->SetSprite(std::move(picture));
    }
}

void AInboxTileView::SetImage(const std::string& uri) {
    imageUri_ = uri;
    imageLoading_->Dispose();
    if (IsActiveAndEnabled()) {
        LoadImage();
    }
}

void AInboxTileView::SetAsHostMessage() {
    if (_image) {
        _image->Object().SetActive(false);
    }
    if (_hostIcon) {
        _hostIcon->SetActive(true);
    }
}

void AInboxTileView::ResetShared() {
    imageUri_.clear();
    imageLoading_->Dispose();
    ShowIcon(_defaultTexture);
    endTime_.reset();
    countdown_->Stop();
    if (_buttonTimer) {
        _buttonTimer->SetText("-1");
    }
    if (_buttonExpireAt) {
        _buttonExpireAt->SetActive(false);
    }
    // A virtual call: on the large tile it also refits the height, so it must follow the hiding of
    // the countdown group. Otherwise the tile would keep the group's 44 + 18 of height.
    SetText("Text not set!");
}

void AInboxTileView::OnEnable() {
    Framework::ADisposableView::OnEnable();
    if (!imageUri_.empty()) {
        LoadImage();
    }
    if (endTime_) {
        StartCountdown();
    }
}

void AInboxTileView::OnDisable() {
    imageLoading_->Dispose();
    *imageLoading_ = Rx::Disposable();
    // Only a tile with an address gives up its picture here, since OnEnable loads it again; a
    // picture set directly stays.
    if (!imageUri_.empty()) {
        ShowIcon(IdlePicture());
    }
    countdown_->Stop();
    Framework::ADisposableView::OnDisable();
}

void AInboxTileView::OnDestroy() {
    imageLoading_->Dispose();
    countdown_->Stop();
    Framework::ADisposableView::OnDestroy();
}

// Needs endTime_ to be set, which both callers ensure. The callback holds this, so OnDisable and
// OnDestroy stop the countdown.
void AInboxTileView::StartCountdown() {
    countdown_->Start(*endTime_, [this](const std::string& text) {
        if (_buttonTimer) {
            _buttonTimer->SetText(text);
        }
    });
}

void AInboxTileView::ShowIcon(std::shared_ptr<Engine::Sprite> picture) {
    if (!_image) {
        return;
    }
    // The layout's colour must be read before the first SetColor below; later it could already be
    // the white given to a loaded picture.
    if (!layoutTint_) {
        layoutTint_ = _image->Color();
    }
    // A white drawn glyph (the mail, a star) takes the layout's tint; a coin or a loaded picture shows in its
    // own colours.
    const bool tinted = picture == nullptr || Engine::DrawnSprites::IsWhiteShape(*picture);
    _image->SetColor(tinted ? *layoutTint_ : Engine::Color::White());
    _image->SetSprite(std::move(picture));
}

void AInboxTileView::LoadImage() {
    if (imageViewModel_ == nullptr) {
        return;
    }
    imageLoading_->Dispose();
    *imageLoading_ =
        imageViewModel_->RequestSprite(imageUri_, [this](std::shared_ptr<Engine::Sprite> picture) {
            // A null picture leaves the icon as it is.
            if (picture != nullptr) {
                ShowIcon(std::move(picture));
            }
        });
}

void InboxTile::Reset() {
    // The former message's listeners must go before the tile is filled again, or one press would
    // run old and new actions together.
    for (Core::EventConnection& listener : *listeners_) {
        listener.Disconnect();
    }
    listeners_->clear();
    ResetShared();
    if (_button) {
        _button->Object().SetActive(false);
    }
    SetButtonText("Empty");
}

void InboxTile::SetTitle(const std::string&) {
    throw std::logic_error("InboxTile has no title");
}

void InboxTile::SetButton(std::function<void()> onClick) {
    if (!_button) {
        return;
    }
    _button->Object().SetActive(true);
    // An empty onClick still uses up the press. The listener holds this, hence the disconnecting
    // in OnDestroy.
    listeners_->push_back(_button->OnClick().Connect([this, onClick = std::move(onClick)] {
        _button->SetInteractable(false);
        if (onClick) {
            onClick();
        }
    }));
}

void InboxTile::SetButtonText(const std::string& text) {
    if (_buttonText) {
        _buttonText->SetText(text);
    }
}

void InboxTile::SetExpireAt(Core::DateTime expireAt) {
    if (_button) {
        Engine::Transform& transform = _button->Object().Transform();
        Engine::Vector3 at = transform.LocalPosition();
        at.y += 10;
        transform.SetLocalPosition(at);
    }
    AInboxTileView::SetExpireAt(expireAt);
}

void InboxTile::SetLevelLocked(int level) {
    if (_button) {
        _button->SetInteractable(false);
    }
    if (_buttonText) {
        _buttonText->Object().SetActive(false);
    }
    if (_lockObject) {
        _lockObject->SetActive(true);
    }
    if (_buttonUnlockText) {
        std::string text = _buttonUnlockText->Text();
        // Replaces the four characters of the placeholder; a text without it is written back
        // unchanged.
        if (const std::size_t at = text.find("$LVL"); at != std::string::npos) {
            text.replace(at, 4, std::to_string(level));
        }
        _buttonUnlockText->SetText(std::move(text));
    }
}

// Raises the same event as a tap. Once a listener has turned the button off, further calls do
// nothing.
void InboxTile::Press() {
    if (_button && _button->IsInteractable() && _button->Object().ActiveSelf()) {
        _button->OnClick().Raise();
    }
}

void InboxTile::OnDestroy() {
    for (Core::EventConnection& listener : *listeners_) {
        listener.Disconnect();
    }
    AInboxTileView::OnDestroy();
}

void InboxTileBig::Reset() {
    ResetShared();
    SetTitle("Title not set!");
}

void InboxTileBig::SetTitle(const std::string& title) {
    if (_title) {
        _title->SetText(title);
    }
}

void InboxTileBig::SetText(const std::string& text) {
    AInboxTileView::SetText(text);
    FitToContent();
}

void InboxTileBig::SetExpireAt(Core::DateTime expireAt) {
    // The base call must come first: it shows the countdown group, which FitToContent counts only
    // while active.
    AInboxTileView::SetExpireAt(expireAt);
    FitToContent();
}

// Stacks text and countdown from the text's fixed top and sizes the tile to them. With the top at
// 82 and a text 100 high, bottom is 82 + 100 + 18 = 200 and the tile 206; a countdown 44 high goes
// to y -200 and makes the tile 268.
void InboxTileBig::FitToContent() {
    constexpr float Gap = 18;
    constexpr float MinTextHeight = 40;
    constexpr float MinHeight = 200;
    if (!_text) {
        return;
    }
    auto& text = _text->Object().TransformAs<Engine::RectTransform>();
    const float top = -text.AnchoredPosition().y;
    // Measured at the box's present width, so wrapped lines count; a very short text still gets
    // 40.
    const float textHeight =
        std::max(MinTextHeight, _text->PreferredValues(_text->Text(), text.SizeDelta().x).y);
    text.SetSizeDelta({text.SizeDelta().x, textHeight});
    float bottom = top + textHeight + Gap;
    if (_buttonExpireAt && _buttonExpireAt->ActiveSelf()) {
        auto& countdown = _buttonExpireAt->TransformAs<Engine::RectTransform>();
        countdown.SetAnchoredPosition({countdown.AnchoredPosition().x, -bottom});
        bottom += countdown.SizeDelta().y + Gap;
    }
    auto& tile = Object().TransformAs<Engine::RectTransform>();
    tile.SetSizeDelta({tile.SizeDelta().x, std::max(MinHeight, bottom + 6)});
}

void InboxTileBig::SetButton(std::function<void()>) {
    throw std::logic_error("InboxTileBig has no button");
}

void InboxTileBig::SetButtonText(const std::string&) {
    throw std::logic_error("InboxTileBig has no button");
}

}  // namespace Tovak::Application::Views
