#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"
#include "social/contracts/IInboxMessage.h"
#include "social/views/inbox/InboxTileCountdown.h"

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// What both inbox tiles share: the icon (a built-in picture, an address loaded while the tile is enabled,
// or a host's picture in its frame), the text, the "new" mark and the expiry countdown, which runs while
// the tile is enabled.
class AInboxTileView : public Framework::ADisposableView, public IInboxTile {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::SceneObject> _isNew;
    Engine::Ref<Engine::Label> _buttonTimer;
    Engine::Ref<Engine::SceneObject> _buttonExpireAt;
    Engine::Ref<Engine::Image> _hostImage;
    Engine::Ref<Engine::SceneObject> _hostIcon;
    std::shared_ptr<Engine::Sprite> _defaultTexture;

    using Level = Di::Level<AInboxTileView, Framework::ADisposableView>;
    using References =
        Engine::References<&AInboxTileView::_image, &AInboxTileView::_text, &AInboxTileView::_isNew,
                           &AInboxTileView::_buttonTimer, &AInboxTileView::_buttonExpireAt,
                           &AInboxTileView::_hostImage, &AInboxTileView::_hostIcon>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Injection = Di::Method<&AInboxTileView::Init>;

    const IInboxMessage* Message() const { return message_; }
    void SetMessage(const IInboxMessage& message) override { message_ = &message; }
    void SetRead(bool read) override;
    void SetText(const std::string& text) override;
    void SetExpireAt(Core::DateTime expireAt) override;
    void SetImage(std::shared_ptr<Engine::Sprite> picture);
    void SetImage(const std::string& uri);
    void SetAsHostMessage();

protected:
    AInboxTileView() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The picture an enabled tile shows without its own.
    virtual std::shared_ptr<Engine::Sprite> IdlePicture() const { return _defaultTexture; }
    void ResetShared();

private:
    void StartCountdown();
    void LoadImage();
    // Shows the picture on the icon, untinted unless it is the built-in glyph.
    void ShowIcon(std::shared_ptr<Engine::Sprite> picture);

    const IInboxMessage* message_ = nullptr;
    std::shared_ptr<Framework::IImageViewModel> imageViewModel_;
    std::string imageUri_;
    std::optional<Core::DateTime> endTime_;
    std::optional<Engine::Color> layoutTint_;
    Engine::NotCopied<Rx::Disposable> imageLoading_;
    Engine::NotCopied<InboxTileCountdown> countdown_;
};

// The small tile: icon, text, an action button that works once, an optional countdown and a level lock.
// The watch tile of a host's video message is the same view in its own template.
class InboxTile final : public AInboxTileView {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _buttonText;
    Engine::Ref<Engine::SceneObject> _lockObject;
    // Holds "$LVL", replaced by the level the button needs.
    Engine::Ref<Engine::Label> _buttonUnlockText;

    using Level = Di::Level<InboxTile, AInboxTileView>;
    using References = Engine::References<&InboxTile::_button, &InboxTile::_buttonText,
                                          &InboxTile::_lockObject, &InboxTile::_buttonUnlockText>;

    void Reset() override;
    void SetTitle(const std::string& title) override;
    // Each call adds one listener; a press makes the button non-interactive, then runs them in order.
    void SetButton(std::function<void()> onClick) override;
    void SetButtonText(const std::string& text) override;
    void SetExpireAt(Core::DateTime expireAt) override;
    void SetLevelLocked(int level);
    void Press();

protected:
    void OnDestroy() override;

private:
    Engine::NotCopied<std::vector<Core::EventConnection>> listeners_;
};

// The large tile of a titled message: icon, title, text and an optional countdown, no button.
class InboxTileBig final : public AInboxTileView {
public:
    Engine::Ref<Engine::Label> _title;

    using Level = Di::Level<InboxTileBig, AInboxTileView>;
    using References = Engine::References<&InboxTileBig::_title>;

    void Reset() override;
    void SetTitle(const std::string& title) override;
    // A titled message has no button: these raise std::logic_error.
    void SetButton(std::function<void()> onClick) override;
    void SetButtonText(const std::string& text) override;
    // The text and the countdown set the tile's height: it grows with its text, never below the icon's.
    void SetText(const std::string& text) override;
    void SetExpireAt(Core::DateTime expireAt) override;

protected:
    std::shared_ptr<Engine::Sprite> IdlePicture() const override { return nullptr; }

private:
    void FitToContent();
};

}  // namespace Tovak::Application::Views
