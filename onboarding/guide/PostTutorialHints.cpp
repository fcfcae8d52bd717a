#include "onboarding/guide/PostTutorialHints.h"

#include <fmt/format.h>

#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"

namespace Tovak::Application {

namespace {

constexpr const char* GameRootName = "Game_Bingo";
constexpr const char* CardsPath = "Screen_Bingo/GRP_Cards/GRP_Card_";
constexpr const char* BoostersPath = "Screen_Bingo/GRP_Boosters";
constexpr const char* SwipeTargetPath = "Screen_Bingo/BG/CardsHighlight/Card_AutoDaub_Highlight_";
// From the fourth miss in a row on, each miss of the root is an error.
constexpr int RootMissesBeforeError = 3;
constexpr Engine::Vector3 LeftSliderOffset{1, 2, 0};
constexpr Engine::Vector3 RightSliderOffset{-1, 2, 0};
// The hand's origin is its fingertip: on the purchase button it touches the button's upper right part, where
// the button shows no label (the credits icon is at its left end, "Play N" about its middle); the palm under
// it then ends above the screen's foot, which the button stands close to.
constexpr Engine::Vector3 BuyButtonOffset{1.9f, 0.6f, 0};
// The fingertip on a called number's cell stops at one of the cell's upper corners (in the cell's own
// units), so the finger leaves the number to read.
constexpr float CellCorner = 0.36f;
// Below the cell the fingertip touches its lower edge.
constexpr float CellEdge = 0.45f;
constexpr int CardColumns = 5;
// The upright hand turned over: it hangs above its target, pointing down.
constexpr Engine::Vector3 PointingDown{180, 0, 0};

}  // namespace

PostTutorialHints::PostTutorialHints(Collaborators collaborators) : c_(std::move(collaborators)) {}

PostTutorialHints::~PostTutorialHints() {
    Stop();
}

const Api::FTUE& PostTutorialHints::Settings() const {
    const Api::FTUE* ftue = c_.playerView->FtueStatus();
    return ftue != nullptr ? *ftue : Api::FTUE::default_instance();
}

int PostTutorialHints::ContinueForRounds() const {
    return Settings().highlight_continue_for_rounds();
}

double PostTutorialHints::TriggerSeconds() const {
    return Settings().highlight_animation_trigger_after_seconds();
}

double PostTutorialHints::Now() {
    const Core::FrameLoop* loop = Core::FrameLoop::Current();
    return loop != nullptr ? loop->Time() : 0;
}

int PostTutorialHints::LocalRoundsPlayed() const {
    const Framework::ClientPlayerData* record = c_.player->ClientPlayerData();
    return record != nullptr ? record->BingoRoundsPlayed : 0;
}

bool PostTutorialHints::ValidCard(int cardIndex, const char* message) const {
    if (cardIndex >= 0 && cardIndex < CardCount) {
        return true;
    }
    Framework::Log::Error(fmt::format(fmt::runtime(message), cardIndex));
    return false;
}

void PostTutorialHints::InitializeHand() {
    if ((LocalRoundsPlayed() > ContinueForRounds() && !c_.guideActive()) || !c_.postFtueOn()) {
        return;
    }
    RemoveHand();
    InitializeHolders();
    hand_ = Hand{};
    hintTimer_.Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Scaled)
                       .Subscribe([this](std::int64_t) { Tick(); }));
    // Late in the frame, after whatever opened a pop-up in it, and before it is drawn.
    popUpWatch_.Set(Rx::Observable<>::EveryLateUpdate().Subscribe([this](std::int64_t) { FollowPopUps(); }));
}

void PostTutorialHints::InitializeHolders() {
    if (SetUp() || GameRoot() == nullptr) {
        return;
    }
    const Api::PlayerState* state = c_.playerView->PlayerState();
    if (state != nullptr && state->round_played() > ContinueForRounds()) {
        return;
    }
    isHandsActive_ = handShowCounter_ >= 0;
    cards_.emplace();
}

void PostTutorialHints::DisposeHand() {
    Framework::Log::Debug("[Post Tutorial]: Dispose hand");
    ClearHintsData();
    cards_.reset();
    hintTimer_.Set(Rx::Disposable());
    popUpWatch_.Set(Rx::Disposable());
}

void PostTutorialHints::Stop() {
    hintTimer_.Set(Rx::Disposable());
    popUpWatch_.Set(Rx::Disposable());
    delayedActivation_.Set(Rx::Disposable());
}

Engine::SceneObject* PostTutorialHints::GameRoot() {
    const std::optional<Framework::ShowGameModel> room = c_.application->CurrentRoomGame();
    if (c_.application->State() != Framework::ApplicationState::Game ||
        (room && room->GameType == Api::game_type_slot)) {
        gameRootMisses_ = 0;
        return nullptr;
    }
    if (!gameRoot_) {
        if (const Engine::World* world = Engine::World::Current()) {
            for (Engine::Scene* scene : world->Scenes()) {
                if (Engine::SceneObject* root = scene->FindRoot(GameRootName)) {
                    gameRoot_ = Engine::Ref<Engine::SceneObject>(root);
                    break;
                }
            }
        }
    }
    if (!gameRoot_) {
        if (++gameRootMisses_ > RootMissesBeforeError) {
            Framework::Log::Error("Couldn't find Game_Bingo object in scene");
        }
        return nullptr;
    }
    gameRootMisses_ = 0;
    return gameRoot_.Get();
}

Engine::SceneObject* PostTutorialHints::FindUnderRoot(const std::string& path, bool pathInFormat) {
    Engine::SceneObject* root = GameRoot();
    if (root == nullptr) {
        return nullptr;
    }
    Engine::SceneObject* found = root->Find(path);
    if (found == nullptr) {
        Framework::Log::Error(pathInFormat
                                  ? fmt::format("[Post Tutorial] Couldn't find {0} object in scene", path)
                                  : "[Post Tutorial] Couldn't find " + path + " object in scene");
    }
    return found;
}

Engine::SceneObject* PostTutorialHints::CellObject(int cardIndex, int cellIndex) {
    Engine::Ref<Engine::SceneObject>& cell = (*cards_)[cardIndex].cells[cellIndex];
    if (!cell) {
        cell = Engine::Ref<Engine::SceneObject>(FindUnderRoot(
            fmt::format("{}{}/GRP_CardCells/Cell_{:02}", CardsPath, cardIndex + 1, cellIndex), true));
    }
    return cell.Get();
}

Engine::SceneObject* PostTutorialHints::BingoButton(int cardIndex) {
    Engine::Ref<Engine::SceneObject>& button = (*cards_)[cardIndex].bingo;
    if (!button) {
        button = Engine::Ref<Engine::SceneObject>(
            FindUnderRoot(fmt::format("{}{}/BTN_Bingo", CardsPath, cardIndex + 1), true));
    }
    return button.Get();
}

void PostTutorialHints::Tick() {
    // An open pop-up covers what the hand points at, so the hand waits under none: hidden while one is open,
    // shown again when the last closes (each frame, FollowPopUps); a new hand comes only with none open.
    if (hand_.handle) {
        FollowPopUps();
    } else if (isHandsActive_ && !PopUpOpen()) {
        AddHand();
    }
}

void PostTutorialHints::FollowPopUps() {
    if (!hand_.handle) {
        return;
    }
    const bool shown = isHandsActive_ && !PopUpOpen();
    if (hand_.handle->Object().ActiveSelf() != shown) {
        hand_.handle->SetActive(shown);
    }
}

bool PostTutorialHints::PopUpOpen() const {
    return c_.popUpOpen && c_.popUpOpen();
}

int PostTutorialHints::LowestCalledCell(const Card& card) {
    for (int cell = 0; cell < CellCount; ++cell) {
        if (card.calledCells[cell]) {
            return cell;
        }
    }
    return -1;
}

bool PostTutorialHints::PairHasWork(int first) const {
    for (int index = first; index < first + 2; ++index) {
        const Card& card = (*cards_)[index];
        if (card.isBingoReady || LowestCalledCell(card) >= 0) {
            return true;
        }
    }
    return false;
}

void PostTutorialHints::AddHand() {
    if (GameRoot() == nullptr) {
        return;
    }
    const int rounds = ContinueForRounds();
    const bool guide = c_.guideActive();
    if ((rounds > 0 && LocalRoundsPlayed() >= rounds) || (rounds == 0 && !guide)) {
        DisposeHand();
        return;
    }
    if (!SetUp()) {
        return;
    }
    const Api::FTUE& settings = Settings();
    const bool numbers = settings.keep_highlighting_numbers();
    const double now = Now();
    const int first = isCardsOnLeftPosition_ ? 0 : 2;
    const int second = first + 1;
    if ((numbers || guide) && now >= hand_.bingoHintTime) {
        for (int index : {first, second}) {
            const bool allowed = index == first || (numbers && (!guide || firstBingoCalled_));
            if (!(*cards_)[index].isBingoReady || !allowed) {
                continue;
            }
            if (Engine::SceneObject* button = BingoButton(index)) {
                PointAt(*button, Framework::HandDirection::UpRight, true);
                hand_.cardIndex = index;
            }
            return;
        }
    }
    if ((numbers || guide) && now >= hand_.daubCellHintTime) {
        int card = first;
        int cell = LowestCalledCell((*cards_)[first]);
        if (cell < 0 && !(guide && (!firstBingoCalled_ || !numbers))) {
            card = second;
            cell = LowestCalledCell((*cards_)[second]);
        }
        if (cell >= 0) {
            if (Engine::SceneObject* target = CellObject(card, cell)) {
                PointAtCell(*target, card, cell);
                hand_.cardIndex = card;
                hand_.cellIndex = cell;
                hand_.currentPoint = Point::Cell;
            }
            return;
        }
    }
    if (guide && !firstBingoCalled_) {
        HighlightCards();
        return;
    }
    if (settings.keep_highlighting_powerups() && now >= hand_.boosterHintTime && isBoosterReady_) {
        Framework::Log::Debug("[Post Tutorial]: highlight booster");
        if (Engine::SceneObject* boosters = FindUnderRoot(BoostersPath, false)) {
            PointAt(*boosters, Framework::HandDirection::UpLeft, true);
            hand_.currentPoint = Point::Booster;
        }
        return;
    }
    if (numbers && now >= hand_.daubCellHintTime) {
        if (PairHasWork(isCardsOnLeftPosition_ ? 2 : 0)) {
            const std::string path =
                std::string(SwipeTargetPath) + (isCardsOnLeftPosition_ ? "Right" : "Left");
            if (Engine::SceneObject* target = FindUnderRoot(path, false)) {
                PointAt(
                    *target,
                    isCardsOnLeftPosition_ ? Framework::HandDirection::Left : Framework::HandDirection::Right,
                    false);
                hand_.currentPoint = Point::Slider;
                if (hand_.handle) {
                    hand_.handle->SetOffset(isCardsOnLeftPosition_ ? RightSliderOffset : LeftSliderOffset);
                }
            }
        } else {
            hand_.daubCellHintTime = now + TriggerSeconds();
        }
        return;
    }
    HighlightCards();
}

void PostTutorialHints::HighlightCards() {
    if ((!Settings().keep_highlighting_two_cards() && !c_.guideActive()) || Now() < hand_.cardBuyHintTime) {
        return;
    }
    if (buyCardsButton_ == nullptr) {
        Framework::Log::Error("[Post Tutorial]: buy button is null");
        return;
    }
    PointAt(buyCardsButton_->Object(), Framework::HandDirection::UpRight, true);
    if (hand_.handle) {
        hand_.handle->SetOffset(BuyButtonOffset);
    }
    hand_.currentPoint = Point::BuyCardsPackage;
    if (c_.highlightCardsPackage != nullptr) {
        c_.highlightCardsPackage->Raise(true);
    }
}

void PostTutorialHints::PointAt(Engine::SceneObject& target, Framework::HandDirection direction,
                                bool overlay) {
    hand_.handle = c_.hands->AddHand(target, direction, overlay);
}

void PostTutorialHints::PointAtCell(Engine::SceneObject& cell, int cardIndex, int cellIndex) {
    // The hand is wider than a cell, so it lies over cells beside the one it points at; it picks cells with
    // no number left to daub. The cell is its card's first called one not daubed, so the cells before it (the
    // rows above, the cells left of it) hold none: the hand comes from the upper left, over them. On the left
    // card's first column, at the screen's left edge, it hangs below the cell (over the two cells under it
    // and the one right of the lower), or, when one of those is called, hangs above it pointing down, over
    // the row above alone (its cells come before the called one; the card's header over the first row): the
    // cell to the right, which may be called, stays clear.
    const int row = cellIndex / CardColumns;
    const int column = cellIndex % CardColumns;
    const Card& card = (*cards_)[cardIndex];
    const auto called = [&card](int atRow, int atColumn) {
        return atRow < CardColumns && atColumn < CardColumns &&
               card.calledCells[atRow * CardColumns + atColumn];
    };
    Framework::HandDirection direction = Framework::HandDirection::Left;
    Engine::Vector3 corner{-CellCorner, CellCorner, 0};
    bool fromAbove = false;
    if (cardIndex % 2 == 0 && column == 0) {
        const bool belowFree = !called(row + 1, 0) && !called(row + 2, 0) && !called(row + 2, 1);
        direction = Framework::HandDirection::UpRight;
        fromAbove = !belowFree;
        corner = Engine::Vector3{0, belowFree ? -CellEdge : CellEdge, 0};
    }
    hand_.hangsBelow = cardIndex % 2 == 0 && column == 0 && !fromAbove;
    PointAt(cell, direction, true);
    if (hand_.handle) {
        if (fromAbove) {
            hand_.handle->Object().Transform().SetLocalEulerAngles(PointingDown);
        }
        hand_.handle->SetOffset(corner * cell.Transform().LossyScale().x);
    }
}

void PostTutorialHints::RemoveHand() {
    if (!SetUp()) {
        return;
    }
    if (hand_.handle) {
        hand_.handle->Destroy();
    }
    hand_.handle = {};
    hand_.cardIndex = -1;
    hand_.cellIndex = -1;
    hand_.hangsBelow = false;
    const bool wasBuyButton = hand_.currentPoint == Point::BuyCardsPackage;
    hand_.currentPoint = Point::None;
    if (wasBuyButton && c_.highlightCardsPackage != nullptr) {
        c_.highlightCardsPackage->Raise(false);
    }
}

void PostTutorialHints::SetHandsActive(bool active, float delay) {
    handShowCounter_ += active ? 1 : -1;
    delayedActivation_.Set(Rx::Disposable());
    Framework::Log::Debug(fmt::format(
        "[Post Tutorial]: SetHandsActive state={0}. Hand shown, when state >= 0", handShowCounter_));
    if (handShowCounter_ < 0) {
        ShowHands(false);
    } else if (delay > 0) {
        delayedActivation_.Set(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delay), Core::TimeKind::Scaled)
                .Subscribe([this](std::int64_t) { ShowHands(true); }));
    } else {
        ShowHands(true);
    }
}

void PostTutorialHints::ShowHands(bool active) {
    isHandsActive_ = active;
    if (hand_.handle) {
        hand_.handle->SetActive(active && !PopUpOpen());
    }
}

void PostTutorialHints::SetBuyCardsButton(Engine::Transform* button) {
    buyCardsButton_ = button;
    if (hand_.currentPoint == Point::BuyCardsPackage && hand_.handle) {
        hand_.handle->Unfollow();
    }
}

void PostTutorialHints::CardPackageBuyActive(bool active, float delay) {
    if (!SetUp()) {
        return;
    }
    if (active) {
        hand_.cardBuyHintTime = Now() + TriggerSeconds() + delay;
        return;
    }
    hand_.cardBuyHintTime = Never;
    if (hand_.currentPoint == Point::BuyCardsPackage) {
        RemoveHand();
    }
}

void PostTutorialHints::AddCalledCell(int cardIndex, int cellIndex) {
    if (!SetUp() || !ValidCard(cardIndex, "Invalid card index for post tutorial daub cell: {0}") ||
        (cardIndex > 0 && ContinueForRounds() == 0) || cellIndex < 0 || cellIndex >= CellCount) {
        return;
    }
    (*cards_)[cardIndex].calledCells[cellIndex] = true;
    hand_.daubCellHintTime = std::min(hand_.daubCellHintTime, Now() + TriggerSeconds());
    // The hand on a number of this card was placed clear of the numbers to daub then: a number called
    // before its cell (the new first one) or under the hand that hangs below its cell would be hidden, so
    // the hand goes and the next tick points anew.
    if (hand_.currentPoint != Point::Cell || hand_.cardIndex != cardIndex) {
        return;
    }
    const int target = hand_.cellIndex;
    const bool underHand =
        hand_.hangsBelow && (cellIndex == target + CardColumns || cellIndex == target + 2 * CardColumns ||
                             cellIndex == target + 2 * CardColumns + 1);
    if (cellIndex < target || underHand) {
        RemoveHand();
    }
}

void PostTutorialHints::DaubCellOnCard(int cardIndex, int cellIndex) {
    if (!SetUp() || !ValidCard(cardIndex, "Invalid card index for post tutorial daub cell: {0}") ||
        cellIndex < 0 || cellIndex >= CellCount) {
        return;
    }
    if (hand_.currentPoint == Point::Cell && hand_.cardIndex == cardIndex && hand_.cellIndex == cellIndex) {
        RemoveHand();
    }
    hand_.daubCellHintTime = Now() + TriggerSeconds();
    (*cards_)[cardIndex].calledCells[cellIndex] = false;
}

void PostTutorialHints::CardHasMatchedPatterns(int cardIndex) {
    if (!SetUp() || !ValidCard(cardIndex, "Invalid card index for post tutorial matched patterns: {0}") ||
        (cardIndex > 0 && ContinueForRounds() == 0)) {
        return;
    }
    (*cards_)[cardIndex].isBingoReady = true;
    hand_.bingoHintTime = Now() + TriggerSeconds();
}

void PostTutorialHints::BingoClick(int cardIndex) {
    if (!SetUp() || !ValidCard(cardIndex, "Invalid card index for post tutorial bingo click: {0}")) {
        return;
    }
    if (c_.guideActive()) {
        firstBingoCalled_ = true;
    }
    if (hand_.cardIndex == cardIndex) {
        hand_.bingoHintTime = Now() + TriggerSeconds();
        RemoveHand();
    }
    Card& card = (*cards_)[cardIndex];
    card.isBingoReady = false;
    card.calledCells.fill(false);
}

void PostTutorialHints::SetBoosterReady(bool ready) {
    if (!SetUp() || ContinueForRounds() == 0) {
        isBoosterReady_ = false;
        return;
    }
    Framework::Log::Debug(fmt::format("[Post Tutorial]: set booster ready state = {0}", ready));
    isBoosterReady_ = ready;
    hand_.boosterHintTime = Now() + TriggerSeconds();
    if (!ready && hand_.currentPoint == Point::Booster) {
        RemoveHand();
    }
}

void PostTutorialHints::SetCardsPosition(bool onTheLeft) {
    if (!SetUp()) {
        return;
    }
    if (hand_.currentPoint == Point::Slider) {
        RemoveHand();
    }
    isCardsOnLeftPosition_ = onTheLeft;
}

void PostTutorialHints::ClearHintsData() {
    if (!SetUp()) {
        return;
    }
    Framework::Log::Debug("[Post Tutorial]: Clear hand's hints data");
    RemoveHand();
    hand_.bingoHintTime = Never;
    hand_.daubCellHintTime = Never;
    hand_.boosterHintTime = Never;
    isCardsOnLeftPosition_ = true;
    isBoosterReady_ = false;
    for (Card& card : *cards_) {
        card.isBingoReady = false;
        card.calledCells.fill(false);
    }
}

}  // namespace Tovak::Application
