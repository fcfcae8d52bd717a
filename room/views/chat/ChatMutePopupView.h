#pragma once

#include <functional>
#include <memory>

#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Disposable.h"
#include "room/contracts/popups/RoomPopUpAddresses.h"
#include "room/contracts/popups/RoomPopUpViews.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The chat's mute confirmation: the generic pop-up, and in the moderator's form a silent-mute button that
// runs its action and closes.
class ChatMutePopupView final : public Application::ChatMutePopupView {
public:
    static constexpr const char* ZuvTemplateAddress = RoomPopUpAddresses::ZuvChatMutePopUp;
    static constexpr const char* PersonalTemplateAddress = RoomPopUpAddresses::PersonalChatMutePopUp;

    ChatMutePopupView() = default;
    ChatMutePopupView(const ChatMutePopupView& other)
        : Application::ChatMutePopupView(other), _silentMute(other._silentMute) {}
    // Takes the place of a generic pop-up built by the layout, with its parts.
    explicit ChatMutePopupView(const Framework::GenericPopUpView& layout) : Application::ChatMutePopupView(layout) {}

    Engine::Ref<Engine::Button> _silentMute;
    using Level = Di::Level<ChatMutePopupView, Application::ChatMutePopupView>;
    using References = Engine::References<&ChatMutePopupView::_silentMute>;

    void SetData(std::function<void()> silentMute) override;

    // The moderator's form has the silent-mute button.
    static std::shared_ptr<Engine::SceneTemplate> BuildTemplate(bool moderator);
    // The moderator's and the personal mute pop-ups under their addresses.
    static void AddTemplates(Engine::AssetCatalog& catalog);

protected:
    void OnDestroy() override;

private:
    Engine::NotCopied<Rx::Disposable> _muteDisposable;
};

}  // namespace Tovak::Application::Views
