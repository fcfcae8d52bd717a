#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/avatars/ProfileAvatarView.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/list/ItemViewsHolder.h"
#include "platform/core/Event.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/views/ChatNameplateItemView.h"
#include "room/views/chat/ChatItemModel.h"
#include "room/views/chat/ChatItemPlaceView.h"

namespace Tovak::Application::Views {

// One chat row: name line, message line, level, avatar with frame and picture, the verified badge and the
// nameplates behind the name. Player text reaches the markup escaped, and a name is cut to its line's
// width. A row shows the avatar's own face until the sender's picture has loaded, so a reused row never
// shows the last sender's.
class ChatItemViewsHolder : public Framework::ItemViewsHolder {
public:
    // The room left in front of the name and text for the verified badge.
    static constexpr const char* VerifiedAccountNameIndent = "    ";

    ~ChatItemViewsHolder() override;

    using ItemViewsHolder::Init;
    void Init(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<Framework::IUnlockablesService> unlockablesService);

    void CollectViews() override;
    void OnBeforeDestroy() override;

    const ChatMessagePtr& Message() const;
    // Fills the row from the model; the other form only when it is another model.
    void UpdateFromModel(const std::shared_ptr<ChatItemModel>& model);
    void UpdateTitleByItemIndex(const std::shared_ptr<ChatItemModel>& model);
    const std::shared_ptr<ChatItemModel>& Model() const { return _model; }
    void SetFrame(Api::ItemId frame, int unlockableFrame);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetIcon(const std::string& uri);
    void SetNameplate(Api::ItemId nameplate);
    void ReleaseIconHandle();
    // Keeps a connection to one of the row's parts until the row goes.
    void KeepConnection(Core::EventConnection connection) { _connections.push_back(std::move(connection)); }

    Engine::Ref<Engine::AText> NameText;
    Engine::Ref<Engine::AText> MessageText;
    Engine::Ref<Engine::AText> PlayerLevelText;
    std::shared_ptr<Framework::IImageHandle> IconHandle;
    Engine::Ref<Framework::ProfileAvatarView> _avatar;
    Engine::Ref<ChatItemPlaceView> _place;
    Engine::Ref<Engine::SceneObject> _playerVerifiedView;
    std::map<int, Engine::Ref<ChatNameplateItemView>> _nameplates;
    // The widest a name may be, in the name line's units; 0 for no cut.
    float NameWidth = 0;

protected:
    virtual void SetDataInternal(const Api::ChatMessage& message) = 0;
    // The sender's name escaped and cut to the name line's width.
    std::string FittedSenderName(const Api::ChatMessage& message) const;
    // Avatar frame, nameplate and picture of the sender.
    void SetSenderLooks(const Api::ChatMessage& message);

    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Framework::IUnlockablesService> _unlockablesService;
    // The row's own ring, kept for a frame that has no picture.
    std::shared_ptr<Engine::Sprite> _defaultFrame;
    Engine::Color _defaultFrameColor;
    // Connections to the row's buttons, cut with the row.
    std::vector<Core::EventConnection> _connections;

private:
    std::shared_ptr<ChatItemModel> _model;
    Rx::Disposable _iconLoading;
};

// The room chat's row: a tap anywhere on it.
class GameChatItemViewsHolder : public ChatItemViewsHolder {
public:
    void CollectViews() override;
    // Calls back with the row's line at the moment of each tap.
    void OnClicked(std::function<void(const ChatMessagePtr&)> clicked);

    Engine::Ref<Engine::Button> ClickButton;

protected:
    void SetDataInternal(const Api::ChatMessage& message) override;
};

}  // namespace Tovak::Application::Views
