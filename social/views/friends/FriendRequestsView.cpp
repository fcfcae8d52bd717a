/*
 * Fills the friend panels with rows and carries out the choice made on a row. A press goes through
 * Change, which asks the server first; after its consent the row is looked up by player id and its
 * leave animation starts. When that ends, the panel shrinks to its active rows and is hidden if
 * none is left. Requests get a new row each, while suggestions fill a fixed set of slots.
 * Subscriptions are tied to the panel's life, and both views keep their row connections in a list.
 */
#include "social/views/friends/FriendRequestsView.h"

#include <functional>
#include <optional>
#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/images/IImageViewModel.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "protocol/common/Friend.pb.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/views/friends/FriendRowView.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

FriendRowView::ImageLoader AvatarLoader(const std::shared_ptr<Framework::IImageViewModel>& images,
                                        const std::string& uri) {
    // With no image service or no address the loader is empty, and no picture is asked for.
    if (images == nullptr || uri.empty()) {
        return {};
    }
    // The lambda holds its own copies, so the image view model and the address outlive the
    // caller's arguments.
    return [images, uri](std::function<void(std::shared_ptr<Engine::Sprite>)> onSprite) {
        return images->RequestSprite(uri, std::move(onSprite));
    };
}

template <class Row>
Row* FindRow(const std::vector<Row*>& rows, const std::string& playerId) {
    // Slots can be null and are passed over; the first match wins, and null means that no row
    // holds this player now.
    for (Row* row : rows) {
        if (row != nullptr && row->PlayerId == playerId) {
            return row;
        }
    }
    return nullptr;
}

// Plays the row's leave animation, then fits the panel to the rows left and hides it when none is; ends with
// the panel.
template <class Rows>
void LeaveAndHide(Framework::ADisposableView& panel, Rx::Observable<Rx::Unit> leave, Rows rows) {
    // Held as a reference and looked up again when the animation ends, because the panel's object
    // may be gone by then.
    Engine::Ref<Engine::SceneObject> object = &panel.Object();
    panel.DisposeOnDestroy().Add(leave.Subscribe([object, rows](const Rx::Unit&) {
        if (Engine::SceneObject* shown = object.Get()) {
            // Both calls count active rows, so the row that leaves has to be inactive by the time
            // `leave` fires.
            FitPanelToRows(*shown, rows);
            HidePanelWhenEmpty(*shown, rows);
        }
    }));
}

// Sends the change and, once the server has taken it, logs the line, sends the analytics event (when one is
// given) and runs `taken`; a refusal changes nothing. The wait ends with the panel.
void Change(Framework::ADisposableView& panel, IFriendInviteViewModel* viewModel, const std::string& playerId,
            Api::FriendshipOperation operation, const char* done, std::optional<AnalyticsHook> hook,
            std::function<void()> taken) {
    // Without a view model the press has no effect, and nothing is logged or sent.
    if (viewModel == nullptr) {
        return;
    }
    // The answer comes after this function has returned, so the id, the hook and `taken` are
    // copied or moved into the callback. `done` is kept as a bare pointer and has to be a text
    // that lives on, such as the literals passed here.
    panel.DisposeOnDestroy().Add(
        viewModel->UpdateFriendshipStatus(playerId, operation)
            .Subscribe([playerId, done, hook, taken = std::move(taken)](bool changed) {
                if (!changed) {
                    return;
                }
                Framework::Log::Debug("friend " + playerId + " " + done);
                if (hook) {
                    AnalyticsEvent::Send(*hook, AnalyticsData{{"friend_id", playerId}});
                }
                taken();
            }));
}

template <class Row>
std::vector<FriendRowView*> AsRows(const std::vector<Row*>& rows) {
    // Null entries are carried over, which is why the functions that take these rows test each
    // one.
    return std::vector<FriendRowView*>(rows.begin(), rows.end());
}

}  // namespace

// One active row is enough to keep the panel. An empty list hides it too, and this function does
// not show it again; SetData does that.
void HidePanelWhenEmpty(Engine::SceneObject& panel, const std::vector<FriendRowView*>& rows) {
    for (FriendRowView* row : rows) {
        if (row != nullptr && row->Object().ActiveSelf()) {
            return;
        }
    }
    panel.SetActive(false);
}

void FitPanelToRows(Engine::SceneObject& panel, const std::vector<FriendRowView*>& rows) {
    Engine::SceneObject* content = nullptr;
    float height = 0;
    // The content is found through the rows' parent, so at least one row has to exist, even an
    // inactive one. Inactive rows lead to the parent but add no height.
    for (FriendRowView* row : rows) {
        if (row == nullptr) {
            continue;
        }
        content = row->Object().Parent();
        const auto* rect = row->Object().GetComponent<Engine::RectTransform>();
        if (row->Object().ActiveSelf() && rect != nullptr) {
            height += rect->SizeDelta().y;
        }
    }
    auto* box = panel.GetComponent<Engine::RectTransform>();
    auto* stack = content != nullptr ? content->GetComponent<Engine::RectTransform>() : nullptr;
    // With no rows, or without the rectangles, the sizes stay as they are.
    if (box == nullptr || stack == nullptr) {
        return;
    }
    // One spacing is added per active row, also after the last, to match the RowHeight step the
    // panel was built with: two rows of 116 with spacing 14 give 260.
    if (const auto* group = content->GetComponent<Engine::VerticalLayoutGroup>()) {
        for (FriendRowView* row : rows) {
            if (row != nullptr && row->Object().ActiveSelf()) {
                height += group->Spacing();
            }
        }
    }
    // Read before either size changes, as it is the part of the panel around the rows. A panel of
    // 360 with content of 260 has a frame of 100; with one row left the content becomes 130 and
    // the panel 230.
    const float frame = box->SizeDelta().y - stack->SizeDelta().y;
    stack->SetSizeDeltaY(height);
    box->SetSizeDeltaY(frame + height);
}

// --- Requests ---

void FriendRequestsView::Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
                              std::shared_ptr<Framework::IImageViewModel> imageViewModel) {
    _friendInviteViewModel = std::move(friendInviteViewModel);
    _imageViewModel = std::move(imageViewModel);
}

void FriendRequestsView::SetData(const std::vector<Api::Friend>& requests) {
    // Without a content object the rows go straight under the panel.
    Engine::SceneObject& content = _content ? *_content : Object();
    for (const Api::Friend& request : requests) {
        if (!_friendRequestItemTemplate) {
            break;
        }
        FriendRequestItemView& row = _friendRequestItemTemplate(content);
        row.Init(AudioService);
        row.SetTexture(AvatarLoader(_imageViewModel, request.profile_picture()));
        row.SetData(request);
        // The connections are kept so that OnDestroy can cut them before it destroys the rows.
        _rowConnections->push_back(
            row.AcceptFriendClicked->Connect([this](const std::string& id) { OnAccept(id); }));
        _rowConnections->push_back(
            row.DeclineFriendClicked->Connect([this](const std::string& id) { OnDecline(id); }));
        _friendRequestItemViews.push_back(&row);
    }
    FitPanelToRows(Object(), AsRows(_friendRequestItemViews));
    // An empty list leaves the size untouched above and hides the panel here.
    Object().SetActive(!requests.empty());
}

void FriendRequestsView::OnAccept(const std::string& playerId) {
    // No analytics hook is given for an acceptance, so Change only logs it.
    Change(*this, _friendInviteViewModel.get(), playerId, Api::accept_request, "accepted", std::nullopt,
           [this, playerId] {
               // Looked up when the answer arrives and not at the press, since the row may have
               // gone in between; then nothing is raised or played.
               if (FriendRequestItemView* row = FindRow(_friendRequestItemViews, playerId)) {
                   // Raised as soon as the server has agreed, without waiting for the leave
                   // animation.
                   FriendRequestAccepted->Raise();
                   LeaveAndHide(*this, row->Accepted(), AsRows(_friendRequestItemViews));
               }
           });
}

void FriendRequestsView::OnDecline(const std::string& playerId) {
    // Unlike an acceptance, this sends an analytics event and does not raise
    // FriendRequestAccepted.
    Change(*this, _friendInviteViewModel.get(), playerId, Api::deny_request, "declined",
           AnalyticsHook::friend_request_denied, [this, playerId] {
               if (FriendRequestItemView* row = FindRow(_friendRequestItemViews, playerId)) {
                   LeaveAndHide(*this, row->Denied(), AsRows(_friendRequestItemViews));
               }
           });
}

void FriendRequestsView::OnDestroy() {
    // The handlers are cut first, then the rows destroyed and their pointers dropped, so nothing
    // here can reach a destroyed row; the base class follows last.
    _rowConnections->clear();
    for (FriendRequestItemView* row : _friendRequestItemViews) {
        if (row != nullptr) {
            row->Object().Destroy();
        }
    }
    _friendRequestItemViews.clear();
    Framework::ADisposableView::OnDestroy();
}

// --- Suggestions ---

void SuggestedFriendsView::Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
                                std::shared_ptr<Framework::IImageViewModel> imageViewModel) {
    _friendInviteViewModel = std::move(friendInviteViewModel);
    _imageViewModel = std::move(imageViewModel);
}

void SuggestedFriendsView::OnStart() {
    Framework::ADisposableView::OnStart();
    // The slots live as long as the panel, so they are connected once here and not on each
    // SetData. The id comes with the event, so the same handlers serve whichever friend a slot
    // shows.
    for (const Engine::Ref<SuggestedFriendItemView>& slot : _suggestedFriendItemViews) {
        if (SuggestedFriendItemView* row = slot.Get()) {
            _rowConnections->push_back(
                row->AddFriendClicked->Connect([this](const std::string& id) { OnAdd(id); }));
            _rowConnections->push_back(
                row->HideFriendClicked->Connect([this](const std::string& id) { OnHide(id); }));
        }
    }
}

// Slot i shows suggestion i. With three slots and two suggestions the third slot is hidden; with
// five suggestions the last two are not shown.
void SuggestedFriendsView::SetData(const std::vector<Api::Friend>& suggestions) {
    for (std::size_t i = 0; i < _suggestedFriendItemViews.size(); ++i) {
        SuggestedFriendItemView* row = _suggestedFriendItemViews[i].Get();
        if (row == nullptr) {
            continue;
        }
        if (i < suggestions.size()) {
            row->SetTexture(AvatarLoader(_imageViewModel, suggestions[i].profile_picture()));
            row->SetData(suggestions[i]);
            row->Object().SetActive(true);
        } else {
            row->Object().SetActive(false);
        }
    }
    // Comes after the loop because the fit counts the slots that were just switched on or off.
    FitPanelToRows(Object(), AsRows(Rows()));
    Object().SetActive(!suggestions.empty());
}

void SuggestedFriendsView::OnAdd(const std::string& playerId) {
    // The row leaves only after the server has taken the change; `true` selects the Added
    // animation.
    Change(*this, _friendInviteViewModel.get(), playerId, Api::add_from_suggestion, "added",
           AnalyticsHook::friends_request_sent, [this, playerId] { Leave(playerId, true); });
}

void SuggestedFriendsView::OnHide(const std::string& playerId) {
    Change(*this, _friendInviteViewModel.get(), playerId, Api::hide_suggestion, "hided",
           AnalyticsHook::friend_suggestion_denied, [this, playerId] { Leave(playerId, false); });
}

// Empty slots stay in the list as null, so an index here is still the slot's number.
std::vector<SuggestedFriendItemView*> SuggestedFriendsView::Rows() const {
    std::vector<SuggestedFriendItemView*> rows;
    for (const Engine::Ref<SuggestedFriendItemView>& slot : _suggestedFriendItemViews) {
        rows.push_back(slot.Get());
    }
    return rows;
}

void SuggestedFriendsView::Leave(const std::string& playerId, bool added) {
    const std::vector<SuggestedFriendItemView*> rows = Rows();
    // If the slots no longer hold this player when the answer comes, no row is found and nothing
    // moves.
    if (SuggestedFriendItemView* row = FindRow(rows, playerId)) {
        LeaveAndHide(*this, added ? row->Added() : row->Denied(), AsRows(rows));
    }
}

}  // namespace Tovak::Application
