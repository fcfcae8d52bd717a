#pragma once

#include "bingo/views/winners/WinnerListView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
class BingoCall;
}  // namespace Tovak::Api

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Mock {

// Adds winners to the round screen's winner list by hand: a random bot at a given place, or a given call.
class WinnerListTester final : public Engine::Component {
public:
    Engine::Ref<BingoClient::WinnerListView> _winnerList;
    using Level = Di::Level<WinnerListTester>;
    using References = Engine::References<&WinnerListTester::_winnerList>;

    // "Random-r" with r drawn from 0 to 499, a bot of level r / 10, at the place.
    void ShowRandomWinner(int place);
    void ShowWinner(const Api::BingoCall& call);

    // The random draws; the program's shared source by default.
    Core::Random* random = nullptr;
};

}  // namespace Tovak::Mock
