#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "framework/contracts/HandView.h"
#include "framework/hands/IHandViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class FTUE;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneObject;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IApplicationService;
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IPlayerViewModel;

// The hint hands of the first rounds: which numbers were called and daubed on which card, which card can
// call bingo, whether a booster is ready and where the cards are, and a 1 s tick that points one hand, after
// T idle seconds, at a bingo button, a called number, the boosters, the other pair of cards or the buy
// button; the hand hides under an open pop-up from the frame it opens. The round screen's objects are found
// by path under the game scene's root "Game_Bingo". Times are seconds of the scaled frame clock; the hands
// show while the shows given are not fewer than the hides.
class PostTutorialHints {
public:
    struct Collaborators {
        std::shared_ptr<IPlayerViewModel> playerView;
        std::shared_ptr<Framework::IPlayerService> player;
        std::shared_ptr<Framework::IHandViewModel> hands;
        std::shared_ptr<Framework::IApplicationService> application;
        // The guided round is running; the funnel's post_ftue switch.
        std::function<bool()> guideActive;
        std::function<bool()> postFtueOn;
        // Raised with true when the hand points at the buy button and with false when it leaves it.
        Core::Event<bool>* highlightCardsPackage = nullptr;
        // Whether one of the overlay's pop-ups is open over the round screen.
        std::function<bool()> popUpOpen;
    };

    explicit PostTutorialHints(Collaborators collaborators);
    ~PostTutorialHints();
    PostTutorialHints(const PostTutorialHints&) = delete;
    PostTutorialHints& operator=(const PostTutorialHints&) = delete;

    void InitializeHand();
    void DisposeHand();
    void SetHandsActive(bool active, float delay);
    void SetBuyCardsButton(Engine::Transform* button);
    void CardPackageBuyActive(bool active, float delay);
    void AddCalledCell(int cardIndex, int cellIndex);
    void DaubCellOnCard(int cardIndex, int cellIndex);
    void CardHasMatchedPatterns(int cardIndex);
    void BingoClick(int cardIndex);
    void SetBoosterReady(bool ready);
    void SetCardsPosition(bool onTheLeft);
    void ClearHintsData();
    // Stops the tick and a pending delayed show (the service's end).
    void Stop();

private:
    static constexpr double Never = std::numeric_limits<double>::max();
    static constexpr int CardCount = 4;
    static constexpr int CellCount = 25;

    enum class Point { None = 0, Slider = 1, Cell = 2, Booster = 3, BuyCardsPackage = 4 };

    struct Card {
        std::array<Engine::Ref<Engine::SceneObject>, CellCount> cells;
        Engine::Ref<Engine::SceneObject> bingo;
        bool isBingoReady = false;
        std::array<bool, CellCount> calledCells{};
    };

    struct Hand {
        Engine::Ref<Framework::HandView> handle;
        int cardIndex = -1;
        int cellIndex = -1;
        // On the left card's first column: the hand hangs below its cell, over the cells it left free.
        bool hangsBelow = false;
        Point currentPoint = Point::None;
        double daubCellHintTime = Never;
        double boosterHintTime = Never;
        double bingoHintTime = Never;
        double cardBuyHintTime = Never;
    };

    const Api::FTUE& Settings() const;
    int ContinueForRounds() const;
    double TriggerSeconds() const;
    static double Now();
    int LocalRoundsPlayed() const;
    bool SetUp() const { return cards_.has_value(); }
    // Card indexes 0 to 3; an error line with the message otherwise.
    bool ValidCard(int cardIndex, const char* message) const;

    Engine::SceneObject* GameRoot();
    Engine::SceneObject* FindUnderRoot(const std::string& path, bool pathInFormat);
    Engine::SceneObject* CellObject(int cardIndex, int cellIndex);
    Engine::SceneObject* BingoButton(int cardIndex);

    void InitializeHolders();
    void Tick();
    // The hand hidden in the frame a pop-up opens over it, and shown again in the frame the last closes.
    void FollowPopUps();
    void AddHand();
    void HighlightCards();
    void PointAt(Engine::SceneObject& target, Framework::HandDirection direction, bool overlay);
    void PointAtCell(Engine::SceneObject& cell, int cardIndex, int cellIndex);
    void RemoveHand();
    void ShowHands(bool active);
    bool PopUpOpen() const;
    static int LowestCalledCell(const Card& card);
    bool PairHasWork(int first) const;

    Collaborators c_;
    std::optional<std::array<Card, CardCount>> cards_;
    Hand hand_;
    bool isHandsActive_ = false;
    int handShowCounter_ = 0;
    bool isCardsOnLeftPosition_ = true;
    bool isBoosterReady_ = false;
    bool firstBingoCalled_ = false;
    Engine::Transform* buyCardsButton_ = nullptr;
    Engine::Ref<Engine::SceneObject> gameRoot_;
    int gameRootMisses_ = 0;
    Rx::SerialDisposable delayedActivation_;
    Rx::SerialDisposable hintTimer_;
    // Each frame's look at the pop-ups while the hint tick runs.
    Rx::SerialDisposable popUpWatch_;
};

}  // namespace Tovak::Application
