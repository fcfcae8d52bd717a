/*
 * Fills, shows and collects one pack of moment cards. SetData builds the card views, marks the
 * cards collected and prepares the texts and both analytics records, so it has to run before Open,
 * which sends the first record and starts the animation script. Each card view reports its
 * finished load, and the last report hands the views to the script. Confirm moves the script on,
 * Collect sends the second record, and LeadsInto gives out the album if its button was pressed.
 */
#include "collections/moments/views/MomentsPackRewardPopUpView.h"

#include <algorithm>
#include <map>
#include <utility>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/MomentsAlbum.h"
#include "collections/moments/MomentsPackAnalytics.h"
#include "collections/moments/views/CardLayoutContainer.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/ReceivingPacksDummy.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsPackPurchaseRewardData.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Application::Views {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

// The listed texts carry their own article because they are set straight after "You've just
// received" or "You unwrapped".
std::string MomentsPackRewardPopUpView::RarityText(int rarity) {
    switch (rarity) {
        case Api::moment_rarity_ace:
            return "AN ACE PACK";
        case Api::moment_rarity_gold:
            return "A GOLD PACK";
        case Api::moment_rarity_common:
            return "A COMMON PACK";
        default:
            return std::to_string(rarity);
    }
}

// The result finishes the sentence that the info label leaves open at "from". Keys are matched
// exactly, and the listed texts are returned without escaping, so markup put into one of them
// would reach the label as markup.
std::string MomentsPackRewardPopUpView::TriggerText(const std::string& triggerName) {
    static const std::map<std::string, std::string> texts{
        {"collection_complete", "COMPLETING AN ANIMAL COLLECTION SET!"},
        {"wheel_widget", "WINNING IN A WHEEL GAME!"},
        {"event_completion_reward", "COMPLETING A QUEST!"},
        {"reward_calendar", "THE REWARD CALENDAR!"},
        {"moments_booster", "DAUBING A NUMBER!"},
        {"grand_slam", "WINNING ON ALL CARDS!"},
        {"bingo_round", "WINNING A BINGO!"},
        {"invitee_reward", "YOUR INVITATION!"},
        {"per_special_level", "REACHING MILESTONE LEVEL!"},
        {"welcome_pack", "WELCOME PACK!"},
        {"store", "YOUR LAST PURCHASE!"},
        {"custom_reward", "BONUS REWARD!"},
        {"inviter_reward", "FRIEND INVITATION!"},
        {"per_x_level", "LEVELING UP!"},
    };
    auto found = texts.find(triggerName);
    // The server's own name goes into the rich text as plain text.
    return found != texts.end() ? found->second : Engine::RichText::Escape(triggerName);
}

// The loading screen is optional, so its uses are guarded by a test. The view model, the
// instantiator and the album loader are used without one and must be given.
void MomentsPackRewardPopUpView::Init(
    std::shared_ptr<Di::Instantiator> instantiator,
    Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
    std::shared_ptr<IMomentsViewModel> momentsViewModel,
    std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader) {
    _instantiator = std::move(instantiator);
    _transparentLoadingScreenViewModel = std::move(loadingScreen);
    _momentsViewModel = std::move(momentsViewModel);
    _momentsAlbumLoader = std::move(momentsAlbumLoader);
}

void MomentsPackRewardPopUpView::OnCreate() {
    MomentsPackRewardPopup::OnCreate();
    if (_animationScript) {
        // The script gets a pointer to this pop-up and its object is kept inactive until Open
        // turns it on.
        _animationScript->SetPopup(this);
        _animationScript->Object().SetActive(false);
    }
}

void MomentsPackRewardPopUpView::SetData(const Api::PackReward& packReward,
                                         const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                         bool isWelcomePack, bool isLast) {
    _isWelcomePack = isWelcomePack;
    if (_goToAlbumButton) {
        _goToAlbumButton->Object().SetActive(isLast);
    }
    int n = packReward.cards_size();
    const std::vector<Engine::Transform*> places =
        _cardLayout ? _cardLayout->GetCardContainers(n) : std::vector<Engine::Transform*>();
    // The layout decides how many cards can be placed. With 7 cards and 5 places, n drops to 5 and
    // the loop below never indexes past the places; without a layout there are no places, n is 0
    // and no card view is made.
    if (static_cast<int>(places.size()) != n) {
        Framework::Log::Warn(Core::Format("Too much cards in pack to display! Given {0}, max supported {1}",
                                          n, places.size()));
        n = static_cast<int>(places.size());
    }
    if (_animationScript) {
        _animationScript->Count = n;
    }
    // The cards as shown: the album's own, or the reward's for a card the album does not hold.
    std::vector<std::shared_ptr<Api::MomentsCard>> shown;
    for (int i = 0; i < n; ++i) {
        const Api::CardReward& given = packReward.cards(i);
        std::shared_ptr<Api::MomentsCard> card;
        // The album's card is copied rather than pointed to, and this happens before CollectCard
        // below, so a change that call makes to the album's card does not alter the one shown.
        if (const Api::MomentsCard* held = _momentsViewModel->GetCard(given.set_id(), given.card_id())) {
            card = std::make_shared<Api::MomentsCard>(*held);
        } else {
            // A card missing from the album is rebuilt from the reward's own fields, so it can
            // still be shown, ranked and reported.
            card = std::make_shared<Api::MomentsCard>();
            card->set_card_id(given.card_id());
            card->set_prefab_address(given.prefab_address());
            card->set_star_rating(given.star_rating());
            card->set_rarity_type(given.rarity_type());
            card->set_is_first_time_seen(given.is_first_time_seen());
            card->set_display_name(given.display_name());
        }
        shown.push_back(card);
        if (_cardViewPrefab) {
            auto view = _instantiator->InstantiateComponent<MomentsCardView>(
                *_cardViewPrefab, Engine::HandleOf(places[i]->Object()).get());
            if (view) {
                _cardLoaders.push_back(view.get());
                // The count goes up and the connection is made before SetupRewardView starts the
                // card, so a load that reports during that call is still heard.
                ++_activeLoadersCount;
                _loadConnections->push_back(
                    view->OnLoadCompleted().Connect([this] { OnCardLoadCompleted(); }));
                view->SetupRewardView(*card);
                view->SetSetId(given.set_id());
            }
        }
        _momentsViewModel->CollectCard(given.set_id(), given.card_id());
    }
    std::vector<const Api::MomentsCard*> cards;
    // Starting from common means a pack with no shown cards reads "A COMMON PACK". The best card
    // is the one with the highest rarity number, so the ranking rests on the order of the enum's
    // values.
    int best = Api::moment_rarity_common;
    for (const auto& card : shown) {
        // These are plain pointers into the cards that shown owns, valid only until this method
        // returns.
        cards.push_back(card.get());
        best = std::max<int>(best, card->rarity_type());
    }
    const std::shared_ptr<MomentsAlbum> album = _momentsViewModel->Album();
    // Without an album the analytics get an empty album id instead of a null access.
    const MomentsPackAnalytics analytics =
        MomentsPackAnalytics::Of(packReward, purchaseRewardData, album ? album->Id : std::string(), cards);
    // The two records are kept because they are sent later: this one by Open, the next by the
    // first Collect.
    _analyticsData = analytics.shown;
    _cardsAnalyticsData = analytics.opened;
    if (_animationScript) {
        // At most one of the two flags is true, since both compare the same best rarity: a pack
        // with an ace and a gold card sets only the ace flag when ace ranks higher.
        _animationScript->HasAceCard = best == Api::moment_rarity_ace;
        _animationScript->HasGoldCard = best == Api::moment_rarity_gold;
    }
    // Kept in a member because ChangeSubtitle builds its own text from it after the pack is
    // unwrapped.
    rarityText = RarityText(best);
    if (_packInfoLabel) {
        _packInfoLabel->SetText("You've just received\n<size=80>" + rarityText + "</size> from");
    }
    if (_triggerLabel) {
        _triggerLabel->SetText(TriggerText(packReward.trigger_name()));
    }
    if (_animationScript) {
        _animationScript->Object().SetActive(false);
    }
}

void MomentsPackRewardPopUpView::OnCardLoadCompleted() {
    // With three cards the first two reports leave 2 and 1 and return; the third reaches 0 and
    // goes on. Only then are the views handed over and the automatic opening scheduled.
    if (--_activeLoadersCount > 0) {
        return;
    }
    if (_transparentLoadingScreenViewModel) {
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
    }
    if (_animationScript) {
        _animationScript->SetCardViews(_cardLoaders);
        _animationScript->ScheduleAutoOpen();
    }
}

void MomentsPackRewardPopUpView::Open() {
    MomentsPackRewardPopup::Open();
    if (_transparentLoadingScreenViewModel) {
        // The loads may have finished before the pop-up opens. The count is then 0 and the loading
        // screen is switched off, as no later report would come to hide it.
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(_activeLoadersCount > 0);
    }
    AnalyticsEvent::Send(
        _isWelcomePack ? AnalyticsHook::bingo_moments_intro_shown : AnalyticsHook::bingo_moments_pack_shown,
        _analyticsData);
    if (_animationScript) {
        // The object is made active before the script is asked for its next state, since SetData
        // left it inactive.
        _animationScript->Object().SetActive(true);
        _animationScript->GoToNextState();
    }
}

void MomentsPackRewardPopUpView::OnStart() {
    MomentsPackRewardPopup::OnStart();
    const Core::LivenessToken alive = Token();
    if (_goToAlbumButton) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_goToAlbumButton->OnClick()).Subscribe([this, alive](Rx::Unit) {
                if (!alive) {
                    return;
                }
                // Pressed again, it still opens the album once: at the pop-up's confirm, through LeadsInto,
                // before the pop-up's showing ends (what comes after it waits for the album).
                if (!_goToAlbumRequested) {
                    // The flag is set before Confirm below, because LeadsInto gives out the album
                    // only when it finds it set. It also keeps a second press from adding a second
                    // subscription.
                    _goToAlbumRequested = true;
                    DisposeOnDestroy().Add(ConfirmedAsObservable().Subscribe([this](Rx::Unit) {
                        if (_isWelcomePack) {
                            AnalyticsEvent::Send(AnalyticsHook::bingo_moments_intro_pack_action,
                                                 AnalyticsData{{"action", "open"}});
                        }
                    }));
                }
                Confirm();
            }));
    }
    if (_stageButton) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_stageButton->OnClick()).Subscribe([this, alive](Rx::Unit) {
                if (alive && _animationScript) {
                    // A tap on the stage goes to the script, which decides what it means in its
                    // current state.
                    _animationScript->OnButtonPressed();
                }
            }));
    }
}

Rx::Observable<Rx::Unit> MomentsPackRewardPopUpView::LeadsInto() {
    // Without the button's press, or when asked a second time, it yields at once, so whoever waits
    // on it goes on without an album.
    if (!_goToAlbumRequested || _albumAsked) {
        return Rx::Observable<>::ReturnUnit();
    }
    // Marked before ShowAlbum is called, so a further call made while the album is opening does
    // not open it again.
    _albumAsked = true;
    return _momentsAlbumLoader->ShowAlbum();
}

void MomentsPackRewardPopUpView::Confirm() {
    // Repeated presses stop here, so a collect that is running or done does not move the script on
    // again or send the close action twice.
    if (IsCollecting() || HasCollected()) {
        return;
    }
    MomentsPackRewardPopup::Confirm();
    if (_isWelcomePack) {
        AnalyticsEvent::Send(AnalyticsHook::bingo_moments_intro_pack_action,
                             AnalyticsData{{"action", "close"}});
    }
    if (_animationScript) {
        _animationScript->GoToNextState();
    }
}

void MomentsPackRewardPopUpView::Collect() {
    // Read before the base call, which may change both answers; read after it, the first collect
    // could pass for a repeated one and go unreported.
    const bool first = !IsCollecting() && !HasCollected();
    MomentsPackRewardPopup::Collect();
    if (first) {
        AnalyticsEvent::Send(_isWelcomePack ? AnalyticsHook::bingo_moments_intro_opened
                                            : AnalyticsHook::bingo_moments_pack_opened,
                             _cardsAnalyticsData);
    }
}

void MomentsPackRewardPopUpView::ChangeSubtitle() {
    // Replaces the "just received" line, reusing the rarity that SetData worked out.
    if (_packInfoLabel) {
        _packInfoLabel->SetText("You unwrapped\n<size=80>" + rarityText + "!</size>");
    }
}

}  // namespace Tovak::Application::Views
