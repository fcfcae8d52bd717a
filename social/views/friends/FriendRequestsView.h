#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Api {
class Friend;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class FriendRequestItemView;
class FriendRowView;
class SuggestedFriendItemView;

// The friend requests other players sent, a row each with accept and decline; a change the server takes plays
// the row's leave animation, and the panel hides itself once no row is left. Accepting raises
// FriendRequestAccepted. A change refused leaves the row with its buttons off.
class FriendRequestsView : public Framework::ADisposableView {
public:
    using RowTemplate = std::function<FriendRequestItemView&(Engine::SceneObject& content)>;

    Engine::NotCopied<Core::Event<>> FriendRequestAccepted;
    RowTemplate _friendRequestItemTemplate;
    Engine::Ref<Engine::SceneObject> _content;

    using Level = Di::Level<FriendRequestsView, Framework::ADisposableView>;
    using References = Engine::References<&FriendRequestsView::_content>;

    void Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
              std::shared_ptr<Framework::IImageViewModel> imageViewModel);
    using Injection = Di::Method<&FriendRequestsView::Init>;

    void SetData(const std::vector<Api::Friend>& requests);
    const std::vector<FriendRequestItemView*>& Rows() const { return _friendRequestItemViews; }

protected:
    void OnDestroy() override;

private:
    void OnAccept(const std::string& playerId);
    void OnDecline(const std::string& playerId);

    std::vector<FriendRequestItemView*> _friendRequestItemViews;
    Engine::NotCopied<std::vector<Core::EventConnection>> _rowConnections;
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
};

// The players the server suggests, in a fixed number of slots with add and hide; suggestions beyond the slots
// are not shown. The same leave and hide rules as the requests.
class SuggestedFriendsView : public Framework::ADisposableView {
public:
    static constexpr int Slots = 3;

    std::array<Engine::Ref<SuggestedFriendItemView>, Slots> _suggestedFriendItemViews;

    using Level = Di::Level<SuggestedFriendsView, Framework::ADisposableView>;
    using References = Engine::References<&SuggestedFriendsView::_suggestedFriendItemViews>;

    void Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
              std::shared_ptr<Framework::IImageViewModel> imageViewModel);
    using Injection = Di::Method<&SuggestedFriendsView::Init>;

    void SetData(const std::vector<Api::Friend>& suggestions);

protected:
    void OnStart() override;

private:
    void OnAdd(const std::string& playerId);
    void OnHide(const std::string& playerId);
    void Leave(const std::string& playerId, bool added);
    std::vector<SuggestedFriendItemView*> Rows() const;

    Engine::NotCopied<std::vector<Core::EventConnection>> _rowConnections;
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
};

// Hides the panel when none of the rows is active.
void HidePanelWhenEmpty(Engine::SceneObject& panel, const std::vector<FriendRowView*>& rows);
// Sizes the rows' parent to the rows still active (each with the parent's stack spacing below it) and the
// panel by as much, so the box holds no blank row; the panels below it in the pop-up's stack follow.
void FitPanelToRows(Engine::SceneObject& panel, const std::vector<FriendRowView*>& rows);

}  // namespace Tovak::Application
