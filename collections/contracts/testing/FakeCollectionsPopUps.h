/*
 * Answers pop-up requests with streams from the FakePopUps base, so no gatekeeper, template or
 * view takes part. A request that carries a collect action passes its name and that action to
 * Collected; the others pass a name to Shown and drop their close, confirm or before-open action.
 * Three requests do more: the album waits for its data, the full incubator can answer with a
 * test's own stream, and the wild-egg selection keeps its handler.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/contracts/testing/FakePopUpRecord.h"

namespace Tovak::Application {

// Records each collections pop-up asked for in its record (FakePopUpRecord), by name; keeps the last wild-egg
// selection's handler for the test to pick with.
class FakeCollectionsPopUps final : public Framework::FakePopUps, public ICollectionsPopUps {
public:
    using Action = ICollectionsPopUps::Action;
    using CollectAction = ICollectionsPopUps::CollectAction;
    using Stream = ICollectionsPopUps::Stream;
    using ItemSelected =
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)>;

    Stream ShowCollectionsPopup() override { return Shown("Collections"); }
    Stream ShowCollectionsPopupOn(Api::CollectionItemRarity rarity) override {
        // The rarity's number is part of the name, so a request for rarity 1 is recorded as
        // "Collections(1)" and can't be mistaken for the plain "Collections".
        return Shown("Collections(" + std::to_string(static_cast<int>(rarity)) + ")");
    }
    Stream ShowCollectionsRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("CollectionsReward", std::move(collect));
    }
    Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite>) override { return Shown("LookupImage"); }
    Stream ShowMomentsIntroPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("MomentsIntro", std::move(collect));
    }
    Stream ShowMomentsNoActiveAlbumPopUp(Action) override { return Shown("MomentsNoActiveAlbum"); }
    Stream ShowMomentsPackRewardPopUp(const Api::PackReward&, const Api::MomentsPackPurchaseRewardData*, bool,
                                      bool, CollectAction collect) override {
        // The pack, its purchase data and both flags are dropped, so a test that must check them
        // needs the view's fake and its journal instead.
        return Collected("MomentsPackReward", std::move(collect));
    }
    Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("MomentsAlbumCompletedReward", std::move(collect));
    }
    Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("MomentsSetCompletedReward", std::move(collect));
    }
    // Recorded when asked for; it opens (counted in albumsOpened) once its data is ready.
    Stream ShowMomentsAlbumPopup(Stream ready, std::function<void(AMomentsAlbumPopupView&)>) override {
        // Asked for outside the lambda below, so the request takes its place in the record even
        // when ready ends without a value or fails.
        Stream shown = Shown("MomentsAlbum");
        // Take(1) lets one subscription open the album once: if ready yields three times,
        // albumsOpened still goes up by 1. The lambda holds a bare pointer to the fake, which must
        // therefore outlive the stream.
        return ready.Take(1).SelectMany([this, shown](Rx::Unit) {
            ++albumsOpened;
            return shown;
        });
    }
    Stream ShowEggIncubatorIntroPopup(bool) override { return Shown("EggIncubatorIntro"); }
    Stream ShowFullIncubatorPopup(const Api::Egg& egg) override {
        Stream shown = Shown("FullIncubator");
        // The name has been recorded by now in either case; the test's function replaces just the
        // stream that the caller waits on.
        return fullIncubator ? fullIncubator(egg) : shown;
    }
    Stream ShowForceOpenEggPopup(const Api::Egg&, bool) override { return Shown("ForceOpenEgg"); }
    Stream ShowEggOpenPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EggOpen", std::move(collect));
    }
    Stream ShowWildEggReceivingPopup(const Api::BonusReward&) override { return Shown("WildEggReceiving"); }
    Stream ShowWildEggSelectionPopup(Api::CollectionItemRarity, ItemSelected onItemSelected) override {
        // A second selection replaces the first one's handler, so a test must pick for the first
        // before the next is asked for.
        wildEggItemSelected = std::move(onItemSelected);
        return Shown("WildEggSelection");
    }
    Stream ShowWildEggConfirmationPopup(std::shared_ptr<const SpriteItemData>, const Api::CollectionItem&,
                                        Api::CollectionItemRarity, std::shared_ptr<const CollectionData>,
                                        Action) override {
        return Shown("WildEggConfirmation");
    }

    // Empty until a selection is asked for; calling it before then throws std::bad_function_call.
    ItemSelected wildEggItemSelected;
    int albumsOpened = 0;
    // When set, the full-incubator pop-up's stream: what the player does with the egg before it closes.
    std::function<Stream(const Api::Egg&)> fullIncubator;
};

}  // namespace Tovak::Application
