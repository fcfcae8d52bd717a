#pragma once

#include <memory>

#include "bingo/contracts/views/BoosterMeterViewState.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

// The round screen's views as another feature's script drives them (the tutorial's round): what it asks of
// each, which the round screen's own view of that part implements. Main thread only.

// A card cell: its highlight, and the daub button a tap on the cell presses.
class ICardCellView {
public:
    virtual void SetHighlight(bool active) = 0;
    virtual Framework::SpriteRendererButton* DaubButton() const = 0;

protected:
    ~ICardCellView() = default;
};

// The booster meter: its state (the meter animator's) and its fill.
class IBoosterMeterView {
public:
    virtual void SetState(BoosterMeterViewState state) = 0;
    virtual void SetProgress(float progress) = 0;

protected:
    ~IBoosterMeterView() = default;
};

// The card package's animations; the value is its animator's "state" integer.
enum class CardPackageAnimation {
    Hide = -1,
    Disappear = 0,
    Appear = 1,
    Select = 2,
    Fly = 3,
    Shake = 1001,
    HideBigWin = 2000,
    ShowBigWin = 2001,
};

// The package of cards to buy, shown or hidden as a whole.
class ICardPackageView {
public:
    virtual void SetPackageIndex(int index) = 0;
    virtual void Animate(CardPackageAnimation animation) = 0;
    virtual void SetShown(bool shown) = 0;

protected:
    ~ICardPackageView() = default;
};

// The bingos-left counter's animator triggers.
enum class BingoCallsLeftTrigger { Appear = 0, Update = 1, StateYellow = 2, StateRed = 3, Disappear = 4 };

// The counter of bingos left: shown with its maximum, then each count.
class IBingoCallsLeftView {
public:
    virtual void Show(int maximum) = 0;
    virtual void UpdateBingoCallsLeft(int real) = 0;
    virtual void SetState(BingoCallsLeftTrigger state) = 0;

protected:
    ~IBingoCallsLeftView() = default;
};

// The booster's token that flies to a card and lands on one of its cells.
class IBoosterFlyingTokenView {
public:
    virtual void SetShown(bool shown) = 0;
    virtual void SetIcon(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void FlyToCard(int cardIndex, bool isBuddyCard) = 0;
    virtual Rx::Observable<Rx::Unit> LandToCardCell(int cardIndex, int cellIndex, Api::ItemId tokenType,
                                                    bool isBuddyCard) = 0;

protected:
    ~IBoosterFlyingTokenView() = default;
};

}  // namespace Tovak::BingoClient
