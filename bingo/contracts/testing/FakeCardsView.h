#pragma once

#include <map>
#include <utility>
#include <vector>

#include "bingo/contracts/ICardsView.h"

namespace Tovak::BingoClient {

// A cards panel that records what it is asked; the positions and transforms it answers are set by the test
// (the origin and null by default).
class FakeCardsView final : public ICardsView {
public:
    void UpdateCards() override { ++updateCardsCount; }
    Engine::Vector3 GetCardCellWorldPosition(int cardIndex, int cellIndex) override {
        auto found = positions.find({cardIndex, cellIndex});
        return found == positions.end() ? Engine::Vector3() : found->second;
    }
    Engine::Transform* GetCardCellTransform(int cardIndex, int cellIndex) override {
        auto found = transforms.find({cardIndex, cellIndex});
        return found == transforms.end() ? nullptr : found->second;
    }
    void SetCellSpritesOrder(int cardIndex, const std::vector<int>& cells) override {
        raisedCells.emplace_back(cardIndex, cells);
    }
    void ResetCellsSpritesOrder(int cardIndex) override { resetCards.push_back(cardIndex); }

    int updateCardsCount = 0;
    std::map<std::pair<int, int>, Engine::Vector3> positions;
    std::map<std::pair<int, int>, Engine::Transform*> transforms;
    // Each SetCellSpritesOrder call: the card and its cells.
    std::vector<std::pair<int, std::vector<int>>> raisedCells;
    std::vector<int> resetCards;
};

}  // namespace Tovak::BingoClient
