#pragma once

#include <memory>
#include <vector>

#include "mocks/scenes/showgames/AMockShowGameApiService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
class WheelGameData;
}  // namespace Tovak::Api

namespace Tovak::ShowGames::Mock {

// A cash wheel of 12 wedges (0 s, turning from 1 s to 5 s), a wheel of 12 players (10 s, the same times)
// and one winner (18 s).
class MockWheelGameApiService final : public AMockShowGameApiService {
public:
    // The cash wedges' amounts, each shown as "$" and the credit format ("$4,500").
    static const std::vector<int> Wedges;

    using Interfaces = Di::Interfaces<Net::IShowGameApiService>;
    using Dependencies = Di::Dependencies<Core::Random>;
    explicit MockWheelGameApiService(std::shared_ptr<Core::Random> random);

    void Initialize() override;

protected:
    std::vector<Step> Timeline() override;

private:
    std::shared_ptr<Api::LiveShowGameNotification> Wheel(const Api::WheelGameData& data);

    std::shared_ptr<Api::WheelGameData> cashWheel_;
    std::shared_ptr<Api::WheelGameData> playersWheel_;
};

}  // namespace Tovak::ShowGames::Mock
