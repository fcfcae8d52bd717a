#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/contracts/IBingoHallViewModel.h"

namespace Tovak::Application {

// Records the calls ("LinkBingoHall", "ShowPopUp", "ShowRewardClaimPopUp(2)", "FetchBingoHallCode(2)",
// "ActiveBingoHallCode(123456)", ...) and answers at once with what the test set; the hall's state is plain
// members a test writes.
class FakeBingoHallViewModel final : public IBingoHallViewModel {
public:
    Core::Event<>& UnclaimedRewardsUpdated() override { return unclaimedRewardsUpdated; }
    Rx::ReadOnlyReactiveProperty<bool> Enabled() const override { return enabled; }
    bool IsAgent() const override { return isAgent; }
    std::string Name() const override { return name; }
    std::optional<std::string> LogoUrl() const override { return logoUrl; }
    std::optional<std::string> IconUrl() const override { return iconUrl; }
    std::int32_t MilestoneIndex() const override { return milestoneIndex; }
    void SetMilestoneIndex(std::int32_t index) override { milestoneIndex = index; }
    std::int32_t UnclaimedRewards() const override { return unclaimedRewards; }
    std::shared_ptr<const Api::BingoHallProgressResponse> Progress() const override { return progress; }
    std::shared_ptr<const Api::BingoHallCodeResponse> Code() const override { return code; }
    Rx::Observable<bool> ActiveBingoHallCode(const std::string& typed) override {
        calls.push_back("ActiveBingoHallCode(" + typed + ")");
        if (activeCodeAnswer) {
            return *activeCodeAnswer;
        }
        return Rx::Observable<>::Return(codeValidated);
    }
    Rx::Observable<Rx::Unit> FetchBingoHallProgress() override {
        calls.emplace_back("FetchBingoHallProgress");
        return Answer(fetchFailure);
    }
    Rx::Observable<Rx::Unit> FetchBingoHallCode(std::int32_t index) override {
        calls.push_back("FetchBingoHallCode(" + std::to_string(index) + ")");
        if (onFetchCode) {
            onFetchCode(index);
        }
        return Answer(fetchFailure);
    }
    Rx::Observable<Rx::Unit> LinkBingoHall() override {
        calls.emplace_back("LinkBingoHall");
        return Answer(linkBingoHallFailure);
    }
    Rx::Observable<Rx::Unit> ShowPopUp() override {
        calls.emplace_back("ShowPopUp");
        return Answer(nullptr);
    }
    Rx::Observable<Rx::Unit> ShowRewardClaimPopUp(std::int32_t index) override {
        calls.push_back("ShowRewardClaimPopUp(" + std::to_string(index) + ")");
        return Answer(nullptr);
    }

    Core::Event<> unclaimedRewardsUpdated;
    Rx::ReactiveProperty<bool> enabled{false};
    bool isAgent = false;
    std::string name;
    std::optional<std::string> logoUrl;
    std::optional<std::string> iconUrl;
    std::int32_t milestoneIndex = 0;
    std::int32_t unclaimedRewards = 0;
    std::shared_ptr<const Api::BingoHallProgressResponse> progress;
    std::shared_ptr<const Api::BingoHallCodeResponse> code;
    // The validation's answer: codeValidated at once, or this stream when set.
    bool codeValidated = false;
    std::optional<Rx::Observable<bool>> activeCodeAnswer;
    // Run by FetchBingoHallCode before it answers (a test changes `code` as a refresh would).
    std::function<void(std::int32_t)> onFetchCode;
    // Set, the stream fails with it.
    std::exception_ptr linkBingoHallFailure;
    std::exception_ptr fetchFailure;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Application
