#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace Tovak::Api {
class RoundRewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// A row of a round's rewards (the place won, its balls and its jackpot), as pop-ups of other features list
// them; the economy's round reward row is one.
class RoundRewardItemView : public Engine::Component {
public:
    // Where the rows come from: Spawn hands out a row, shown; Despawn takes it back.
    class Pool {
    public:
        virtual ~Pool() = default;
        virtual std::shared_ptr<RoundRewardItemView> Spawn() = 0;
        virtual void Despawn(const std::shared_ptr<RoundRewardItemView>& row) = 0;
    };

    virtual void SetData(const Api::RoundRewardItem& line, bool hasJackpot) = 0;

protected:
    RoundRewardItemView() = default;
    RoundRewardItemView(const RoundRewardItemView&) = default;
};

}  // namespace Tovak::Application
