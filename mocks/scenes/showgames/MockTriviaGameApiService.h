#pragma once

#include <memory>

#include "mocks/scenes/showgames/AMockShowGameApiService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
class TriviaGameData;
}  // namespace Tovak::Api

namespace Tovak::ShowGames::Mock {

// One trivia question with three answers (0 s, shown 2 s later, answers open from 7 s to 12 s), its result
// (12 s, shown for 5 s), a wheel of 12 players (20 s) and 3 to 10 winners (42 s).
class MockTriviaGameApiService final : public AMockShowGameApiService {
public:
    static constexpr const char* Question = "What is my favorite sportscar?";

    using Interfaces = Di::Interfaces<Net::IShowGameApiService>;
    using Dependencies = Di::Dependencies<Core::Random>;
    explicit MockTriviaGameApiService(std::shared_ptr<Core::Random> random);

    void Initialize() override;

protected:
    std::vector<Step> Timeline() override;

private:
    std::shared_ptr<Api::TriviaGameData> question_;
};

}  // namespace Tovak::ShowGames::Mock
