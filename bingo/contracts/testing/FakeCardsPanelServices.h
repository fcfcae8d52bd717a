/*
 * Answers the cards panel's questions from public fields and keeps registered lookups and
 * analytics in lists for the test to inspect. One reactive property stands behind both the
 * lucky-daub stream and the plain getter, so they share a source. The fake itself runs no lookup;
 * a test that wants a cell's transform calls the stored one.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bingo/contracts/ICardsPanelServices.h"
#include "platform/rx/ReactiveProperty.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

// The services around the round as the test sets them, recording analytics and the cell lookup.
class FakeCardsPanelServices final : public ICardsPanelServices {
public:
    Rx::Observable<bool> LuckyDaubRoutineInProgress() override { return luckyDaub; }
    bool IsLuckyDaubRoutineInProgress() const override { return luckyDaub.Value(); }
    bool IsSwipeLocked() const override { return swipeLocked; }
    // Lookup and owner are appended together, so lookups[i] belongs to owners[i]. The token is
    // only stored: no lookup is dropped or held back because of it.
    void AddCellTransformMethod(CellTransformLookup lookup, Core::LivenessToken owner) override {
        lookups.push_back(std::move(lookup));
        owners.push_back(std::move(owner));
    }
    Core::Event<const std::string&, int>& EventItemCollected() override { return eventItemCollected; }
    Core::Event<const std::string&, int, int>& GoldenBallPrizeClaimed() override { return goldenBallClaimed; }
    Api::ItemId ActiveEventCollectable() const override { return eventCollectable; }
    int CardsMultiplier() const override { return multiplier; }
    void SendAnalytics(const std::string& name, const std::map<std::string, std::string>& values) override {
        analytics.emplace_back(name, values);
    }

    Rx::ReactiveProperty<bool> luckyDaub{Rx::ReactiveProperty<bool>(false)};
    bool swipeLocked = false;
    std::vector<CellTransformLookup> lookups;
    std::vector<Core::LivenessToken> owners;
    Core::Event<const std::string&, int> eventItemCollected;
    Core::Event<const std::string&, int, int> goldenBallClaimed;
    Api::ItemId eventCollectable = Api::ItemId::None;
    int multiplier = 1;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> analytics;
};

}  // namespace Tovak::BingoClient
