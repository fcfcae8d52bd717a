/*
 * Shows what a level unlocks and the rewards that come with it. SetUnlockedItem resets the panel
 * and fills in the picture for each kind, then SetPayout feeds the item views and has the last
 * word on whether the panel is visible. GetUnrepresentedRewards tells the owner what is left to
 * show elsewhere, and Collect runs the visible views' animations. A gift is loaded asynchronously,
 * and its object and template are held until it is replaced or the panel is disabled or destroyed.
 */
#include "economy/views/popups/UnlockableRewardView.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application::Views {
namespace {

using Ext = Api::ItemIdExtensions;

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// The active flag doubles as the guard: with several unlocked items only the first opens the panel
// and schedules the sound.
void UnlockableRewardView::ShowPanel() {
    if (Object().ActiveSelf()) {
        return;
    }
    Object().SetActive(true);
    if (AudioService != nullptr) {
        // The handler holds its own copy of the audio service and does not touch the view. Setting
        // a new timer drops one still pending from an earlier opening.
        unlockSound_->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(UnlockSoundDelay))
                              .Subscribe([audio = AudioService](std::int64_t) {
                                  audio->PlaySound(Framework::AudioItem::LevelUpUnlock);
                              }));
    }
}

void UnlockableRewardView::SetUnlockedItem(const std::vector<Api::UnlockableContentItem>& items) {
    // Starting hidden clears what an earlier call showed and lets ShowPanel open the panel and
    // schedule its sound again.
    Object().SetActive(false);
    SetShown(_avatarTitle, false);
    SetShown(_giftTitle, false);
    SetShown(_nameplateTitle, false);
    // Only the kinds unlocked show their picture.
    if (_avatarFrame) {
        _avatarFrame->Object().SetActive(false);
    }
    if (_nameplate) {
        _nameplate->Object().SetActive(false);
    }
    if (_giftContainer) {
        _giftContainer->Object().SetActive(false);
    }
    // Counts the whole list, including entries the loop skips: a frame together with a nameplate
    // shows both pictures and neither title.
    const bool single = items.size() == 1;
    for (const Api::UnlockableContentItem& item : items) {
        if (!item.is_locked()) {
            continue;
        }
        const Api::ItemId id = item.item();
        // Other kinds of content have no picture here and do not open the panel.
        if (Ext::IsGift(id) || Ext::IsAvatarFrame(id) || Ext::IsChatNameplate(id)) {
            ShowPanel();
        }
        if (Ext::IsAvatarFrame(id)) {
            SetShown(_avatarTitle, single);
            if (Framework::ProfileAvatarView* avatar = _avatarFrame.Get()) {
                avatar->Object().SetActive(true);
                avatar->SetFrame(id, 0);
                // When the player has no picture, the avatar keeps the icon it already has, while
                // the frame is still set.
                if (std::shared_ptr<Engine::Sprite> picture =
                        playerViewModel_ != nullptr ? playerViewModel_->ProfileImage() : nullptr) {
                    avatar->SetIcon(std::move(picture));
                }
            }
        } else if (Ext::IsChatNameplate(id)) {
            SetShown(_nameplateTitle, single);
            if (_nameplate) {
                _nameplate->Object().SetActive(true);
            }
            // The image is already active by now; without an image view model it keeps its present
            // colour and sprite.
            if (Engine::Image* nameplate = _nameplate.Get(); nameplate != nullptr && imageViewModel_ != nullptr) {
                nameplate->SetColor(imageViewModel_->GetChatNameplateColor(id));
                nameplate->SetSprite(imageViewModel_->GetChatNameplate(id));
            }
        } else if (Ext::IsGift(id)) {
            ShowGift(id);
            SetShown(_giftTitle, single);
        }
    }
}

// Every bound item view gets the whole list and works out its own amount. With amounts 0 and 3 the
// first view is hidden and the second shown, and the panel is active; with all amounts 0 the panel
// is hidden, even if SetUnlockedItem had just opened it.
void UnlockableRewardView::SetPayout(const std::vector<Api::RewardItem>& items) {
    bool any = false;
    for (const Engine::Ref<ARewardItemView>& ref : _rewardItemViews) {
        if (ARewardItemView* view = ref.Get()) {
            view->SetPayout(items);
            view->Object().SetActive(view->Amount() > 0);
            any = any || view->Amount() > 0;
        }
    }
    Object().SetActive(any);
}

std::vector<Api::RewardItem> UnlockableRewardView::GetUnrepresentedRewards(
    const std::vector<Api::RewardItem>& items) const {
    std::vector<Api::RewardItem> left;
    for (const Api::RewardItem& item : items) {
        const bool represented = std::any_of(_rewardItemViews.begin(), _rewardItemViews.end(),
                                             [&item](const auto& ref) { return ref && ref->Matches(item.item_id()); });
        // Matching goes by item id and ignores the amount a view shows. An entry with amount 0 is
        // dropped even when no view matches it.
        if (item.amount() >= 1 && !represented) {
            left.push_back(item);
        }
    }
    return left;
}

std::vector<Rx::Observable<Rx::Unit>> UnlockableRewardView::GatherAllAnimations() {
    std::vector<Rx::Observable<Rx::Unit>> steps;
    for (const Engine::Ref<ARewardItemView>& ref : _rewardItemViews) {
        // Views that SetPayout hid for having nothing to show are left out of the volley.
        if (ARewardItemView* view = ref.Get(); view != nullptr && view->Object().ActiveSelf()) {
            steps.push_back(view->Collect());
        }
    }
    return steps;
}

Rx::Observable<Rx::Unit> UnlockableRewardView::Collect() {
    // A hidden panel completes at once, so the level-up pop-up's sequence moves straight on to the
    // other rewards.
    if (!Object().ActiveSelf()) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Rx::Observable<>::WhenAll(GatherAllAnimations());
}

void UnlockableRewardView::ShowGift(Api::ItemId gift) {
    const std::map<Api::ItemId, std::string> addresses =
        _giftCollection != nullptr ? _giftCollection->AssetToDictionary<Api::ItemId, std::string>()
                                   : std::map<Api::ItemId, std::string>();
    const auto found = addresses.find(gift);
    // An unknown gift is logged and leaves the container hidden; the panel itself was already
    // opened by SetUnlockedItem.
    if (found == addresses.end()) {
        Framework::Log::Error(fmt::format("Unsupported Gift: '{0}'.", Api::ItemId_Name(gift)));
        return;
    }
    if (_giftContainer) {
        _giftContainer->Object().SetActive(true);
    }
    Framework::AssetLoadingHelper::LoadSceneObjectAsync(
        found->second,
        [this, alive = Token()](std::shared_ptr<Engine::SceneTemplate> loaded) {
            // The load can finish after the view is gone, so the token is checked before any
            // member is touched. A template that arrives too late is handed back rather than kept.
            if (!alive.IsAlive() || loaded == nullptr) {
                Framework::AssetLoadingHelper::ReleaseSceneObject(loaded);
                return;
            }
            // One gift at a time: a later unlock replaces the one shown.
            ReleaseGift();
            *loadedGift_ = std::move(loaded);
            if (Engine::Transform* container = _giftContainer.Get()) {
                // The instance is made from the template held in loadedGift_, which is kept for as
                // long as the gift is shown.
                Engine::SceneObject& made = Engine::Instantiate((*loadedGift_)->Root(), container->Object());
                // Sets the scale relative to the container, whatever the template's root had.
                made.Transform().SetLocalScale({1, 1, 1});
                *gift_ = &made;
            }
        },
        [gift] { Framework::Log::Error(fmt::format("The gift '{0}' did not load.", Api::ItemId_Name(gift))); },
        CancelOnDestroy());
}

// The instance goes first, then the template it was made from. Emptying both holders lets
// OnDisable and OnDestroy each call this without destroying the same gift twice.
void UnlockableRewardView::ReleaseGift() {
    if (Engine::SceneObject* shown = gift_->Get()) {
        shown->Destroy();
    }
    *gift_ = nullptr;
    Framework::AssetLoadingHelper::ReleaseSceneObject(*loadedGift_);
    loadedGift_->reset();
}

void UnlockableRewardView::OnDisable() {
    ReleaseGift();
    Framework::ADisposableView::OnDisable();
}

void UnlockableRewardView::OnDestroy() {
    // Cancels an unlock sound still waiting for its delay.
    unlockSound_->Dispose();
    ReleaseGift();
    Framework::ADisposableView::OnDestroy();
}

}  // namespace Tovak::Application::Views
