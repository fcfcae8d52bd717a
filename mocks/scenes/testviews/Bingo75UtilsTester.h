#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace Tovak::Mock {

// Prints random cards of the 75-ball utilities: a 5 x 5 card and a 3 x 3 one when the view starts, and one
// of either size on demand, pre-daubed cells as "XX,".
class Bingo75UtilsTester final : public Engine::Component {
public:
    // 5 or 3 columns; another count is refused with an error line and prints no card.
    void TestBingoConfig(int columns);

    // The grid text of a card of n columns: a new line before every row, "XX," for a pre-daubed cell,
    // else its number in two digits or more and ",".
    static std::string GridText(int columns);

protected:
    void OnStart() override;
};

}  // namespace Tovak::Mock
