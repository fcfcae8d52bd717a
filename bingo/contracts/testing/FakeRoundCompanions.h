#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bingo/contracts/IBadBingoPreventionService.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"

namespace Tovak::BingoClient {

// Saves a test sets; UsePreventionAttempt spends one and records "UsePreventionAttempt" in calls, which a
// test may share with other fakes.
class FakeBadBingoPreventionService final : public IBadBingoPreventionService {
public:
    int AllowedPreventionAttempts() const override { return allowedPreventionAttempts; }
    int AvailablePreventionAttempts() const override { return availablePreventionAttempts; }
    bool IsPreventionAllowed() const override { return availablePreventionAttempts > 0; }
    void UsePreventionAttempt() override {
        --availablePreventionAttempts;
        calls->emplace_back("UsePreventionAttempt");
    }

    int allowedPreventionAttempts = 0;
    int availablePreventionAttempts = 0;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Keeps the rounds it is told of; records "CardsBought(round-1)" and "BingoWon(round-1)" in calls.
class FakeBingoStatisticsViewModel final : public IBingoStatisticsViewModel {
public:
    bool AreCardsPurchased(const std::string& roundId) const override { return purchased.contains(roundId); }
    bool IsBingoWon(const std::string& roundId) const override { return won.contains(roundId); }
    void CardsBought(const std::string& roundId) override {
        purchased.insert(roundId);
        calls->push_back("CardsBought(" + roundId + ")");
    }
    void BingoWon(const std::string& roundId) override {
        won.insert(roundId);
        calls->push_back("BingoWon(" + roundId + ")");
    }

    std::set<std::string> purchased;
    std::set<std::string> won;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::BingoClient
