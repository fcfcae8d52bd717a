#pragma once

#include <memory>

#include "bingo/contracts/ICardsPanelServices.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"

namespace Tovak::BingoClient {

// The services the cards panel needs, each from its subsystem: lucky daub, collections, live events, the
// golden ball drop, the card-price multiplier and analytics. Main thread only.
struct CardsPanelServicesDependencies {
    std::shared_ptr<ILuckyDaubService> LuckyDaub;
    std::shared_ptr<Application::ICollectionsService> Collections;
    std::shared_ptr<Application::ICellTransformRequester> CellTransforms;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Application::IGoldenBallDropViewModel> GoldenBallDrop;
    std::shared_ptr<IMultiplierCardsService> Multipliers;
};

class CardsPanelServices final : public ICardsPanelServices {
public:
    explicit CardsPanelServices(CardsPanelServicesDependencies services);

    Rx::Observable<bool> LuckyDaubRoutineInProgress() override;
    bool IsLuckyDaubRoutineInProgress() const override;
    bool IsSwipeLocked() const override;
    void AddCellTransformMethod(CellTransformLookup lookup, Core::LivenessToken owner) override;
    Core::Event<const std::string&, int>& EventItemCollected() override;
    Core::Event<const std::string&, int, int>& GoldenBallPrizeClaimed() override;
    // Item collection and bingo quest collect event items, an animal quest its own.
    Api::ItemId ActiveEventCollectable() const override;
    int CardsMultiplier() const override;
    // An event name outside the analytics hooks is logged and sent nowhere.
    void SendAnalytics(const std::string& eventName,
                       const std::map<std::string, std::string>& values) override;

private:
    CardsPanelServicesDependencies services_;
};

}  // namespace Tovak::BingoClient
