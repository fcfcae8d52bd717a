/*
 * Drives the lesson from three signals: a booster becoming ready starts a delay, the end of the
 * delay runs Check, and Check either gives up or dims the screen and shows the slide. One
 * disposable stands for the whole lesson, from the delay through the slide to the wait before the
 * cells are put back, and while it is set further ready signals are ignored. So every way out has
 * to empty it, through OnRoundFinished or EndLesson, or no later lesson could start. Init must
 * come before OnStart, which connects to the injected services.
 */
#include "bingo/views/boosters/BoosterTutorialView.h"

#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "platform/rx/Observable.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/CardFeatures.pb.h"

namespace Tovak::BingoClient {

namespace {

// Clears the handle before disposing it, so a disposal that calls back finds no lesson.
void Cancel(Rx::Disposable& running) {
    Rx::Disposable stopping = running;
    running = Rx::Disposable();
    stopping.Dispose();
}

}  // namespace

// Only the scene references are copied. A copy has no services until its own Init, and no
// connections or running lesson.
BoosterTutorialView::BoosterTutorialView(const BoosterTutorialView& other)
    : ABingoView(other),
      _backgroundOverlay(other._backgroundOverlay),
      _boosterTutorialSlides(other._boosterTutorialSlides) {}

BoosterTutorialView::~BoosterTutorialView() {
    Cancel(*_currentTutorialDisposable);
}

void BoosterTutorialView::Init(std::shared_ptr<IBoostersViewModel> boostersViewModel,
                               std::shared_ptr<Application::IPostTutorialService> postTutorialService,
                               std::shared_ptr<ICardsView> cardsView) {
    _boostersViewModel = std::move(boostersViewModel);
    _postTutorialService = std::move(postTutorialService);
    _cardsView = std::move(cardsView);
}

void BoosterTutorialView::OnStart() {
    ABingoView::OnStart();
    _stateParameterNameHash = Engine::Animator::StringToHash(StateParameterName);
    auto& connections = *_connections;
    // These handlers hold a plain this, so OnDestroy clears the connections before the view goes
    // away.
    connections.push_back(_postTutorialService->PowerUpReadied().Connect([this] { OnNextBoosterUpdated(); }));
    connections.push_back(_boostersViewModel->ApplyBoosterToCards().Connect(
        [this](const IBoostersViewModel::CardEffects* effects) { OnApplyBoosterToCards(effects); }));
    connections.push_back(BingoViewModel->RoundFinished().Connect([this] { OnRoundFinished(); }));
}

void BoosterTutorialView::OnDestroy() {
    Cancel(*_currentTutorialDisposable);
    _connections->clear();
    ABingoView::OnDestroy();
}

void BoosterTutorialView::OnNextBoosterUpdated() {
    // The ready signal comes again and again while the booster stays ready.
    if (IsLessonRunning()) {
        return;
    }
    // The delay may outlast the view, so the callback holds a Ref and tests it rather than using
    // this.
    Engine::Ref<BoosterTutorialView> self(this);
    *_currentTutorialDisposable =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ShowDelay)).Subscribe([self](std::int64_t) {
            if (self) {
                self->Check();
            }
        });
}

void BoosterTutorialView::Check() {
    if (BingoViewModel->Cards().Count() == 0) {
        // OnRoundFinished doubles as the way out of Check: it empties the lesson's handle, so a
        // later ready signal can try again.
        OnRoundFinished();
        return;
    }
    const Api::Booster* booster = _boostersViewModel->NextBooster();
    _currentTutorialSlide = Engine::Ref<BoosterTutorialSlideView>();
    bool show = false;
    if (booster != nullptr) {
        for (const Engine::Ref<BoosterTutorialSlideView>& slide : _boosterTutorialSlides) {
            if (slide && slide->ItemId() == booster->item_id()) {
                _currentTutorialSlide = slide;
                break;
            }
        }
        show = _postTutorialService->ShouldShowBoosterTutorial(booster->item_id());
    }
    BoosterTutorialSlideView* slide = _currentTutorialSlide.Get();
    // A slide is null here when there is no next booster or no slide has its item id.
    if (slide == nullptr || slide->IsShown() || slide->Object().ActiveSelf()) {
        OnRoundFinished();
        return;
    }
    // Stored whether or not the lesson is shown, so it never comes later on this device.
    slide->SetIsShown(true);
    if (!show) {
        OnRoundFinished();
        return;
    }
    if (slide->ItemId() == Api::ItemId::InstantWinBooster) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::instantwin_booster_onboarding_triggered);
    }
    if (_backgroundOverlay) {
        _backgroundOverlay->Object().SetActive(true);
    }
    SetOverlayState(OverlayShown);
    // The handle of the elapsed delay gives way to that of the slide's chain, so IsLessonRunning
    // stays true and cancelling now stops the chain.
    Engine::Ref<BoosterTutorialView> self(this);
    *_currentTutorialDisposable =
        slide->Show()
            .SelectMany([self](const Rx::Unit&) {
                if (self) {
                    self->SetOverlayState(OverlayLeaving);
                    self->_currentTutorialSlide = Engine::Ref<BoosterTutorialSlideView>();
                }
                // The one-second wait outlasts the overlay's 0.3 s fade, so the cells drop back to
                // their usual order after the dimming has gone.
                return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ResetOrderDelay))
                    .AsUnitObservable();
            })
            .Subscribe([self](const Rx::Unit&) {
                if (self) {
                    self->ResetOwnCardsOrder();
                    self->EndLesson();
                }
            });
}

void BoosterTutorialView::OnApplyBoosterToCards(const IBoostersViewModel::CardEffects* effects) {
    BoosterTutorialSlideView* slide = _currentTutorialSlide.Get();
    // Check can leave a current slide that it never activated, for example when the guide declines
    // the lesson, so having a slide is not enough: it must be active for cells to be raised.
    if (effects == nullptr || slide == nullptr || !slide->Object().ActiveSelf()) {
        return;
    }
    for (const auto& card : BingoViewModel->GetCards(false)) {
        const auto entry = effects->find(card->CardId());
        // Effects are looked up by card id, while the cards view is addressed by index. Cards
        // without an entry, and cards already in the bingo state, keep their order.
        if (entry != effects->end() && card->CardState() != Api::CardState::bingo) {
            _cardsView->SetCellSpritesOrder(card->Index(),
                                            Api::CardFeaturesExtensions::GetUpdatedCells(entry->second));
        }
    }
}

// With an active slide, the overlay fades, the slide is hidden and the cells go back at once,
// without the one-second wait. With none, as during the opening delay, only the pending timer is
// cancelled.
void BoosterTutorialView::OnRoundFinished() {
    BoosterTutorialSlideView* slide = _currentTutorialSlide.Get();
    if (slide != nullptr && slide->Object().ActiveSelf()) {
        SetOverlayState(OverlayLeaving);
        slide->Object().SetActive(false);
        _currentTutorialSlide = Engine::Ref<BoosterTutorialSlideView>();
        ResetOwnCardsOrder();
    }
    Cancel(*_currentTutorialDisposable);
}

void BoosterTutorialView::SetOverlayState(int state) {
    if (_backgroundOverlay) {
        _backgroundOverlay->SetInteger(_stateParameterNameHash, state);
    }
}

void BoosterTutorialView::ResetOwnCardsOrder() {
    for (const auto& card : BingoViewModel->GetCards(false)) {
        _cardsView->ResetCellsSpritesOrder(card->Index());
    }
}

// Empties the handle without disposing it, unlike Cancel, because it is called from inside the
// subscription that the handle stands for, on its final step.
void BoosterTutorialView::EndLesson() {
    *_currentTutorialDisposable = Rx::Disposable();
}

}  // namespace Tovak::BingoClient
