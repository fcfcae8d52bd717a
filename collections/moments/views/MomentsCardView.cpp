/*
 * Fills one card view from a card message. The three set-ups (album, reward, history) each run the
 * shared Setup and then adjust the marker, count and banner for their place. Setup also starts an
 * asynchronous picture load, so the texts and frame are ready before the picture is. The counter
 * loads_ and the liveness token decide whether an arriving picture still belongs to the view. Set
 * the card up before the view starts, because OnStart reads the unlocked state once to decide
 * whether the card can be clicked.
 */
#include "collections/moments/views/MomentsCardView.h"

#include <string>
#include <utility>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/MomentsCard.pb.h"

namespace Tovak::Application::Views {

namespace {

// An empty reference is skipped, so a template may leave the part out.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

// The frame of the rarity; an unknown rarity takes common's.
std::size_t FrameIndex(int rarity, std::size_t frames) {
    // With three frames, rarity 2 gives index 2, while 3 and -1 both give 0. An empty list gives 0
    // as well, so the caller must check for that before indexing.
    return rarity >= 0 && static_cast<std::size_t>(rarity) < frames ? static_cast<std::size_t>(rarity) : 0;
}

}  // namespace

void MomentsCardStars::SetData(bool isActive, int starsCount) {
    _starsCount = starsCount;
    // With five stars and a count of 3, indexes 0 to 2 show. A count above the list's size shows
    // them all, and zero or less hides them all.
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (Engine::Image* star = _stars[i].Get()) {
            star->SetColor(isActive ? _activeColor : _inactiveColor);
            star->Object().SetActive(static_cast<int>(i) < starsCount);
        }
    }
}

void MomentsCardView::Setup(const Api::MomentsCard& cardData, bool isUnlockedCard) {
    _cardData = std::make_shared<Api::MomentsCard>(cardData);
    LoadPicture();
    if (Engine::Label* name = _name.Get()) {
        name->SetText(Engine::RichText::Escape(cardData.display_name()));
    }
    if (Engine::Label* number = _number.Get()) {
        const int position = cardData.display_position();
        number->Object().SetActive(position > 0);
        number->SetText("#" + std::to_string(position));
    }
    // Both lists are cleared first because a view can be set up again with another rarity or
    // state, and the earlier frame would stay on.
    for (const auto& frames : {&_rarityFrames, &_emptyFrames}) {
        for (const Engine::Ref<Engine::SceneObject>& each : *frames) {
            SetShown(each, false);
        }
    }
    _isActive = isUnlockedCard;
    // The loaded picture is placed under this object, so a locked card hides its picture even
    // though it is still loaded.
    if (Engine::Image* picture = frame.Get()) {
        picture->Object().SetActive(isUnlockedCard);
    }
    const std::vector<Engine::Ref<Engine::SceneObject>>& shown =
        isUnlockedCard ? _rarityFrames : _emptyFrames;
    if (!shown.empty()) {
        SetShown(shown[FrameIndex(cardData.rarity_type(), shown.size())], true);
    }
    const bool ace = cardData.rarity_type() == Api::moment_rarity_ace;
    if (MomentsCardStars* stars = _stars.Get()) {
        stars->Object().SetActive(!ace);
        stars->SetData(isUnlockedCard, cardData.star_rating());
    }
    if (MomentsCardStars* stars = _starsAce.Get()) {
        stars->Object().SetActive(ace);
        stars->SetData(isUnlockedCard, cardData.star_rating());
    }
}

void MomentsCardView::SetupAlbumView(const Api::MomentsCard& cardData, bool setCompletedView) {
    // In a completed set's view a card with a count of 0 still counts as unlocked, and its label
    // then reads "0".
    const bool unlocked = setCompletedView || cardData.collected_counter() > 0;
    Setup(cardData, unlocked);
    SetShown(_newMarker, cardData.is_first_time_seen());
    SetShown(_nameBanner, unlocked);
    if (Engine::Label* count = _collectedLabel.Get()) {
        count->Object().Parent()->SetActive(unlocked);
        count->SetText(std::to_string(cardData.collected_counter()));
    }
}

void MomentsCardView::SetupRewardView(const Api::MomentsCard& cardData) {
    Setup(cardData, true);
    if (Engine::Label* count = _collectedLabel.Get()) {
        count->Object().Parent()->SetActive(false);
    }
    // A count of 0 means that the player held no copy before, so the card is marked new even
    // without the first-time flag.
    SetShown(_newMarker, cardData.collected_counter() == 0 || cardData.is_first_time_seen());
    // Hidden until it is dealt.
    Object().SetActive(false);
}

void MomentsCardView::SetupHistoryView(const Api::MomentsCard& cardData) {
    Setup(cardData, true);
    if (Engine::Label* count = _collectedLabel.Get()) {
        count->Object().Parent()->SetActive(false);
    }
    SetShown(_newMarker, false);
    SetShown(_nameBanner, false);
}

void MomentsCardView::PlayShowAnim() {
    Object().SetActive(true);
}

void MomentsCardView::PlayHideAnim() {
    Object().SetActive(false);
}

void MomentsCardView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::Button* button = _button.Get(); button != nullptr && _isActive) {
        const Core::LivenessToken alive = Token();
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(button->OnClick()).Subscribe([this, alive](Rx::Unit) {
                // The token is tested first, since the other test reads a member of the view.
                if (alive && _cardViewTransform) {
                    onClicked_->Raise(*_cardViewTransform);
                }
            }));
    }
}

void MomentsCardView::OnDestroy() {
    // Makes a load still under way stale before its picture holder is disposed of.
    ++loads_;
    _disposableOnDestroy->Dispose();
    ADisposableView::OnDestroy();
}

void MomentsCardView::LoadPicture() {
    // Each load takes its own number: if a second set-up takes 2 while load 1 is pending, picture
    // 1 no longer matches loads_ and is dropped.
    const int load = ++loads_;
    _disposableOnDestroy->Set(Rx::Disposable());
    const std::string address = _cardData->prefab_address();
    if (address.empty() || !Framework::AssetLoadingHelper::AssetExists(address)) {
        Framework::Log::Error("Missing prefab at address " + address + " for card " + _cardData->card_id() +
                              "!");
        // Raised within the set-up call itself, so a listener must be connected beforehand to hear
        // it.
        onLoadCompleted_->Raise();
        return;
    }
    const Core::LivenessToken alive = Token();
    Framework::AssetLoadingHelper::LoadAssetAsync<Engine::SceneTemplate>(
        address,
        [this, alive, load](std::shared_ptr<Engine::SceneTemplate> picture) {
            if (!alive || load != loads_) {
                // A dropped picture is never placed, so its asset has to be released here.
                Framework::AssetLoadingHelper::ReleaseAsset(picture);
                return;
            }
            if (Engine::Image* area = frame.Get(); picture != nullptr && area != nullptr) {
                Engine::SceneObject* copy =
                    Engine::SceneObject::From(static_cast<Di::ISceneTemplate&>(*picture)
                                                  .Instantiate(&area->Object(), [](Di::ISceneObject&) {})
                                                  .get());
                const Core::LivenessToken placed = copy != nullptr ? copy->Token() : Core::LivenessToken();
                // The copy may already have gone with its parent, so it is destroyed only while
                // its token lives; the asset is released either way.
                _disposableOnDestroy->Set(Rx::Disposable::Create([copy, placed, picture] {
                    if (placed) {
                        copy->Destroy();
                    }
                    Framework::AssetLoadingHelper::ReleaseAsset(picture);
                }));
                area->SetColor(Engine::Color::White());
            }
            onLoadCompleted_->Raise();
        },
        [this, alive, load] {
            // A superseded load fails silently, as the newer one reports its own completion.
            if (alive && load == loads_) {
                _disposableOnDestroy->Set(Rx::Disposable());
                onLoadCompleted_->Raise();
            }
        },
        CancelOnDestroy());
}

}  // namespace Tovak::Application::Views
