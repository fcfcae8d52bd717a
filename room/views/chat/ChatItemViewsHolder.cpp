/*
 * Fills chat rows and refills them as they are reused. CollectViews looks up the row's parts,
 * UpdateFromModel then writes what is common to the row kinds, and SetDataInternal appends the
 * name and text and sets the sender's looks. The picture comes later through a handle; a row holds
 * one handle at a time and releases it when the sender's picture is set anew and when the row
 * goes.
 */
#include "room/views/chat/ChatItemViewsHolder.h"

#include "framework/logging/Log.h"
#include "framework/ui/FittedName.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::Application::Views {
namespace {

// Gives null both when the path leads nowhere and when the object there has no such component, so
// a row template may leave parts out.
template <class T>
T* Part(const Engine::RectTransform& root, std::string_view path) {
    Engine::SceneObject* object = root.Object().Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

ChatItemViewsHolder::~ChatItemViewsHolder() {
    ReleaseIconHandle();
}

void ChatItemViewsHolder::Init(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
                               std::shared_ptr<Framework::IUnlockablesService> unlockablesService) {
    _imageViewModel = std::move(imageViewModel);
    _unlockablesService = std::move(unlockablesService);
}

void ChatItemViewsHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    const Engine::RectTransform& root = *Root();
    NameText = Part<Engine::AText>(root, "TMP_Name");
    MessageText = Part<Engine::AText>(root, "TMP_Message");
    PlayerLevelText = Part<Engine::AText>(root, "GRP_Avatar/GRP_Level/TMP_Level");
    _avatar = Part<Framework::ProfileAvatarView>(root, "GRP_Avatar/ProfileAvatar");
    _place = Part<ChatItemPlaceView>(root, "GRP_Avatar/Place");
    _playerVerifiedView = root.Object().Find("Icons/Icon_verified");
    if (Framework::ProfileAvatarView* avatar = _avatar.Get()) {
        // The service is handed on here, so the row's own Init must have run before CollectViews.
        avatar->AFrameView::Init(_unlockablesService);
        if (Engine::Image* ring = avatar->_frameImage.Get()) {
            // Taken before SetFrame has put a sender's frame on the ring; later the row's own look
            // could not be told from it.
            _defaultFrame = ring->Sprite();
            _defaultFrameColor = ring->Color();
        }
    }
    _nameplates.clear();
    if (Engine::AText* name = NameText.Get()) {
        for (ChatNameplateItemView* nameplate : name->Object().GetComponentsInChildren<ChatNameplateItemView>(true)) {
            // One view is kept per id: of two with the same id the later one replaces the earlier,
            // and SetNameplate no longer reaches the first.
            _nameplates[nameplate->_itemId] = nameplate;
        }
    }
}

void ChatItemViewsHolder::OnBeforeDestroy() {
    ReleaseIconHandle();
    _connections.clear();
}

const ChatMessagePtr& ChatItemViewsHolder::Message() const {
    // The result is a reference, so a row not yet filled needs an empty pointer that outlives the
    // call.
    static const ChatMessagePtr none;
    return _model != nullptr ? _model->Message() : none;
}

void ChatItemViewsHolder::UpdateFromModel(const std::shared_ptr<ChatItemModel>& model) {
    _model = model;
    // The model and its line must both be set: neither is checked here.
    const Api::ChatMessage& message = *model->Message();
    if (PlayerLevelText) {
        PlayerLevelText->SetText(std::to_string(message.player_level()));
    }
    // Both texts start afresh on each fill, because SetDataInternal appends to them; otherwise a
    // reused row would still carry its last line.
    const std::string start = message.verified_account() ? VerifiedAccountNameIndent : "";
    if (MessageText) {
        MessageText->SetText(start);
    }
    if (NameText) {
        NameText->SetText(start);
    }
    if (Engine::SceneObject* badge = _playerVerifiedView.Get()) {
        badge->SetActive(message.verified_account());
    }
    SetDataInternal(message);
}

void ChatItemViewsHolder::UpdateTitleByItemIndex(const std::shared_ptr<ChatItemModel>& model) {
    // Compares the model pointers, so a model that was given another line through SetMessage is
    // not filled again by this call.
    if (model != _model) {
        UpdateFromModel(model);
    }
}

std::string ChatItemViewsHolder::FittedSenderName(const Api::ChatMessage& message) const {
    // With no name line there is no width to cut to, so the name is only escaped.
    if (!NameText) {
        return Engine::RichText::Escape(message.name());
    }
    return Framework::FittedName(*NameText, message.name(), NameWidth);
}

void ChatItemViewsHolder::SetSenderLooks(const Api::ChatMessage& message) {
    SetFrame(message.frame(), message.unlockable_frame());
    SetNameplate(message.nameplate());
    SetIcon(message.profile_image());
}

void ChatItemViewsHolder::SetFrame(Api::ItemId frame, int unlockableFrame) {
    if (Framework::ProfileAvatarView* avatar = _avatar.Get()) {
        avatar->SetFrame(frame, unlockableFrame);
        Engine::Image* ring = avatar->_frameImage.Get();
        // A frame that leaves the ring without a sprite gets the row's own ring back, with its
        // colour, which the last frame may have changed.
        if (ring != nullptr && ring->Sprite() == nullptr) {
            ring->SetSprite(_defaultFrame);
            ring->SetColor(_defaultFrameColor);
        }
    }
}

void ChatItemViewsHolder::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Framework::ProfileAvatarView* avatar = _avatar.Get()) {
        avatar->SetIcon(std::move(sprite));
    }
}

void ChatItemViewsHolder::SetIcon(const std::string& uri) {
    // The avatar's own face until this sender's picture is in.
    SetIcon(std::shared_ptr<Engine::Sprite>());
    // Comes before the checks for an empty address, so a sender without a picture also ends the
    // load begun for the last one.
    ReleaseIconHandle();
    if (uri.empty() || _imageViewModel == nullptr) {
        return;
    }
    std::shared_ptr<Framework::IImageHandle> handle = _imageViewModel->RequestImageByHandle(uri);
    if (handle == nullptr) {
        return;
    }
    // Set before subscribing, as the callback compares against it even if the load reports at
    // once. A result for a handle the row has since replaced fails the comparison and is dropped.
    IconHandle = handle;
    _iconLoading = handle->Load().Subscribe([this, handle](Rx::Unit) {
        if (IconHandle == handle && handle->IsLoaded()) {
            SetIcon(handle->Sprite());
        }
    });
}

void ChatItemViewsHolder::SetNameplate(Api::ItemId nameplate) {
    // All go off first, so a reused row shows one nameplate at most; id 0 and an unknown id leave
    // none.
    for (auto& [id, view] : _nameplates) {
        if (ChatNameplateItemView* shown = view.Get()) {
            shown->Object().SetActive(false);
        }
    }
    if (nameplate == 0) {
        return;
    }
    const auto found = _nameplates.find(nameplate);
    if (found == _nameplates.end() || found->second.Get() == nullptr) {
        Framework::Log::Error(
            Core::Format("Unsupported Chat Nameplate Id: {0}, ignored", static_cast<int>(nameplate)));
        return;
    }
    found->second->Object().SetActive(true);
}

void ChatItemViewsHolder::ReleaseIconHandle() {
    // The subscription ends before the handle is released, so no load calls back into the row
    // afterwards. A repeated call finds no handle, which lets both OnBeforeDestroy and the
    // destructor call this.
    _iconLoading.Dispose();
    _iconLoading = Rx::Disposable();
    if (IconHandle != nullptr) {
        IconHandle->Release();
        IconHandle.reset();
    }
}

void GameChatItemViewsHolder::CollectViews() {
    ChatItemViewsHolder::CollectViews();
    ClickButton = Root()->Object().GetComponent<Engine::Button>();
}

void GameChatItemViewsHolder::OnClicked(std::function<void(const ChatMessagePtr&)> clicked) {
    if (Engine::Button* button = ClickButton.Get()) {
        // Each call adds a connection: calling twice for one row would report every tap twice.
        _connections.push_back(button->OnClick().Connect([this, clicked = std::move(clicked)] {
            if (const ChatMessagePtr& message = Message()) {
                clicked(message);
            }
        }));
    }
}

void GameChatItemViewsHolder::SetDataInternal(const Api::ChatMessage& message) {
    if (message.message_type() == Api::player_joined_message) {
        // A join line is the server's whole text, said by no one: no sender's name before it.
        if (MessageText) {
            MessageText->SetText(MessageText->Text() + Engine::RichText::Escape(message.message()));
        }
        SetSenderLooks(message);
        // The name line keeps just the indent that UpdateFromModel wrote.
        return;
    }
    const std::string name = FittedSenderName(message);
    if (MessageText) {
        // Only the name and the message are escaped, so the bold tags added here still work. For a
        // verified Ann who writes hi, the line is the badge's indent, Ann: in bold, then hi.
        MessageText->SetText(MessageText->Text() + "<b>" + name + ":</b> " +
                             Engine::RichText::Escape(message.message()));
    }
    if (NameText) {
        NameText->SetText(NameText->Text() + "<b>" + name + ":</b>");
    }
    SetSenderLooks(message);
}

}  // namespace Tovak::Application::Views
