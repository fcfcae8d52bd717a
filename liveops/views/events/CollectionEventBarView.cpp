/*
 * Keeps a bar in step with the one active event it stands for. CheckForCollectionEvent asks the
 * event service for the active events, takes the first that IsMatchingEvent accepts, sets the
 * bar's visibility and then either sets up a new event or animates progress on the one held. The
 * base view owns the held copy, which the other methods read through EventData. Enabling the bar
 * sets that copy up again, because icon and reward are skipped while it is hidden. The item bar
 * reuses this whole path and changes only which events match and how the item's picture is shown.
 */
#include "liveops/views/events/CollectionEventBarView.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "protocol/EventTypeExtensions.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {
namespace {

// An empty part matches nothing; find alone would report it at position 0 of any text. "LobbyMain"
// contains "lobby", and the reverse does not hold.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto lower = [](std::string_view value) {
        std::string made(value);
        // The characters pass through unsigned char because tolower is undefined for negative
        // values other than EOF.
        std::transform(made.begin(), made.end(), made.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return made;
    };
    return !part.empty() && lower(text).find(lower(part)) != std::string::npos;
}

}  // namespace

CollectionEventBarView::CollectionEventBarView() = default;
CollectionEventBarView::CollectionEventBarView(const CollectionEventBarView& other)
    : ABaseEventView(other),
      _stageRewardView(other._stageRewardView),
      _stageRewardItem(other._stageRewardItem),
      _stageGiftReward(other._stageGiftReward),
      _tokenTarget(other._tokenTarget) {}
CollectionEventBarView::~CollectionEventBarView() = default;

void CollectionEventBarView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
                                  Di::Optional<Framework::IApplicationService> applicationService,
                                  Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel) {
    ImageViewModel = std::move(imageViewModel);
    _applicationService = std::move(applicationService);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
}

void CollectionEventBarView::OnStart() {
    ABaseEventView::OnStart();
    CheckForCollectionEvent();
    if (EventService != nullptr) {
        // Both handlers stay connected while the bar is inactive, which is how a hidden bar can
        // come back.
        Keep(EventService->IconsRefreshed().Connect([this] { CheckForCollectionEvent(); }));
    }
    if (_applicationService != nullptr) {
        // A state change is judged against the held event, without asking the service for a new
        // list.
        Keep(_applicationService->OnStateChanged().Connect(
            [this](Framework::ApplicationState state) { ChangeBarVisibility(state, EventData()); }));
    }
}

void CollectionEventBarView::OnEnable() {
    ABaseEventView::OnEnable();
    if (const Api::TovakEvent* held = EventData()) {
        // Copied first, because EventData points at the base view's held copy and SetupEvent
        // passes the event on to SetData, which replaces that copy.
        const Api::TovakEvent event = *held;
        SetupEvent(event);
    }
}

void CollectionEventBarView::OnDestroy() {
    // The texture callback captures this view, so the request has to end before the view does.
    _titleImageLoading->Dispose();
    ABaseEventView::OnDestroy();
}

bool CollectionEventBarView::IsMatchingEvent(const Api::TovakEvent& event) const {
    return event.event_type() == Api::animal_quest_event;
}

void CollectionEventBarView::CheckForCollectionEvent() {
    if (EventService == nullptr) {
        return;
    }
    const std::vector<Api::TovakEvent> events = EventService->GetActiveEvents();
    // The first match wins, so a second matching event in the list is not shown. The pointer taken
    // from it leads into the local list and is good only until this method returns.
    const auto found = std::find_if(events.begin(), events.end(),
                                    [this](const Api::TovakEvent& event) { return IsMatchingEvent(event); });
    const Api::TovakEvent* match = found != events.end() ? &*found : nullptr;
    // Without an application service the state counts as Game. IsBarActive then has no room to ask
    // about, so only the scene's name can show the bar.
    const Framework::ApplicationState state =
        _applicationService != nullptr ? _applicationService->State() : Framework::ApplicationState::Game;
    // Comes before the setup below, since SetupEvent fills the icon and reward only on an active
    // bar.
    ChangeBarVisibility(state, match);
    if (match == nullptr) {
        return;
    }
    // The id decides: a different event replaces the held one outright, while the same event with
    // a new count is animated from the old one. The reward is left alone in the second case, as
    // OnStageCompleted renews it.
    if (EventData() == nullptr || EventData()->event_id() != match->event_id()) {
        SetupEvent(*match);
    } else {
        UpdateProgress(*match);
        SetIconSprite();
    }
}

void CollectionEventBarView::ChangeBarVisibility(Framework::ApplicationState state,
                                                 const Api::TovakEvent* event) {
    const bool shown = event != nullptr && IsBarActive(state);
    Object().SetActive(shown);
    if (shown) {
        // Repeated whenever the bar is shown, so the target's camera is read afresh from the
        // current canvas.
        RegisterTokenTarget(*event);
    }
}

void CollectionEventBarView::RegisterTokenTarget(const Api::TovakEvent& event) {
    const std::optional<Api::ItemId> item =
        Api::EventTypeExtensions::GetCollectableItemId(event.event_type());
    // Event types without a collectable item have no tokens to receive, and so set no target.
    if (!item || !_tokenTarget || _flyingTokenViewModel == nullptr) {
        return;
    }
    // The tokens ask the target for its screen point: a bar on a camera's canvas reports through that camera.
    const Engine::Canvas* canvas = Object().GetComponentInParent<Engine::Canvas>(true);
    // The nearest canvas may be nested in another, so the render mode and the camera are taken
    // from the root canvas. An overlay canvas draws without a camera, hence null.
    const Engine::Canvas* root = canvas != nullptr ? &canvas->RootCanvas() : nullptr;
    _tokenTarget->_camera =
        root != nullptr && root->RenderMode() != Engine::CanvasRenderMode::ScreenSpaceOverlay
            ? root->WorldCamera()
            : nullptr;
    _flyingTokenViewModel->SetAnimationTarget(*item, _tokenTarget->Object());
}

bool CollectionEventBarView::IsBarActive(Framework::ApplicationState state) const {
    const Engine::Scene* scene = Object().Scene();
    // The first way to be shown, open to every state: the scene's name contains the state's name,
    // in any case.
    if (scene != nullptr && ContainsIgnoringCase(scene->Name(), Framework::ToString(state))) {
        return true;
    }
    // The second way is for Game alone: the current room must be a regular or a speed bingo one.
    // No room, or a slot room, gives false here.
    if (state != Framework::ApplicationState::Game || _applicationService == nullptr) {
        return false;
    }
    const auto room = _applicationService->CurrentRoomGame();
    return room.has_value() &&
           (room->GameType == Api::game_type_regular || room->GameType == Api::game_type_speed_bingo);
}

void CollectionEventBarView::SetupEvent(const Api::TovakEvent& event) {
    // Comes first because SetupIcons reads the picture's address from the held copy, not from the
    // argument.
    SetData(event);
    // A hidden bar sets its icon and reward when it shows again.
    if (Object().ActiveInHierarchy()) {
        SetupIcons();
        SetupReward(event);
    }
}

void CollectionEventBarView::SetupIcons() {
    // Drops the request still running, so that a late picture of the previous event cannot land on
    // this one, even when no new request follows.
    _titleImageLoading->Set(Rx::Disposable());
    if (ImageViewModel != nullptr && EventData() != nullptr) {
        _titleImageLoading->Set(ImageViewModel->RequestTexture2D(
            EventData()->icon_url(),
            [this](std::shared_ptr<Engine::Texture> texture) { SetTexture(std::move(texture)); }));
    }
    SetIconSprite();
}

void CollectionEventBarView::OnStageCompleted(const Api::TovakEvent& event) {
    SetupReward(event);
}

void CollectionEventBarView::SetupReward(const Api::TovakEvent& event) {
    const std::optional<Api::Unlockable> unlockable = Api::TovakEventExtensions::GetUnlockable(event);
    std::vector<Api::RewardItem> items;
    if (const Api::BasicEventData* task = Api::TovakEventExtensions::GetEventData(event)) {
        for (const Api::RewardItem& item : task->payout()) {
            // Frame entries are left out of the items, so a frame counts towards the reward only
            // through the unlockable.
            if (item.item_id() != Api::Frame) {
                items.push_back(item);
            }
        }
    }
    // One item plus an unlockable makes 1 + 1 = 2 and shows the gift box, as do two items without
    // an unlockable. A single reward of either kind makes 1 and shows itself; no reward makes 0
    // and gives both tiles null.
    const std::size_t count = items.size() + (unlockable ? 1 : 0);
    const bool gift = count >= 2;
    if (_stageRewardItem) {
        _stageRewardItem->Object().SetActive(!gift);
    }
    if (_stageGiftReward) {
        _stageGiftReward->SetActive(gift);
    }
    if (_stageRewardView) {
        // This pointer and the payout's below lead into locals of this method, so they hold only
        // until it returns.
        _stageRewardView->SetUnlockable(!gift && unlockable ? &*unlockable : nullptr);
    }
    // With a gift the call is skipped, and the hidden item keeps the payout it had.
    if (!gift && _stageRewardItem) {
        _stageRewardItem->SetPayout(items.empty() ? nullptr : &items.front());
    }
}

bool ItemCollectionEventBarView::IsMatchingEvent(const Api::TovakEvent& event) const {
    return Api::EventTypeExtensions::IsItemCollectable(event.event_type());
}

void ItemCollectionEventBarView::OnStart() {
    // The base start has already tried to set the icon; the handler below tries again when the
    // event's resources arrive later. The id test ignores resources loaded for other events.
    CollectionEventBarView::OnStart();
    if (EventService != nullptr) {
        Keep(EventService->ResourcesLoaded().Connect([this](const std::string& eventId) {
            if (EventData() != nullptr && EventData()->event_id() == eventId) {
                SetIconSprite();
            }
        }));
    }
}

void ItemCollectionEventBarView::SetIconSprite() {
    if (!_itemIconImage) {
        return;
    }
    std::shared_ptr<Engine::Sprite> sprite =
        ImageViewModel != nullptr ? ImageViewModel->GetItemIcon(Api::EventItem) : nullptr;
    // Without a sprite the image is hidden, not left with an old picture. The null tests must stay
    // ahead of the move, which empties the pointer.
    _itemIconImage->Object().SetActive(sprite != nullptr);
    if (sprite != nullptr) {
        _itemIconImage->SetSprite(std::move(sprite));
    }
}

}  // namespace Tovak::Application::Views
