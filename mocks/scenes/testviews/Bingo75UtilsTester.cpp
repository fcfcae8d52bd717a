#include "mocks/scenes/testviews/Bingo75UtilsTester.h"

#include <fmt/format.h>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "framework/logging/Log.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::Mock {

using BingoClient::Bingo75Utils;

namespace {

// Sets up the card geometry of the column count for its lifetime, then puts back the one it found: the
// geometry is shared by every round of the program.
class GeometryScope {
public:
    explicit GeometryScope(int columns) : found_(Bingo75Utils::ColumnsCount()) { Setup(columns); }
    ~GeometryScope() { Setup(found_); }
    GeometryScope(const GeometryScope&) = delete;
    GeometryScope& operator=(const GeometryScope&) = delete;

private:
    static void Setup(int columns) {
        if (columns == 3) {
            Bingo75Utils::SetupSpeedBingo();
        } else {
            Bingo75Utils::SetupDefaultBingo();
        }
    }
    int found_;
};

}  // namespace

void Bingo75UtilsTester::OnStart() {
    // The card view model over an empty card, made and dropped, as a round's first card would be.
    { BingoClient::CardViewModel empty{Api::Card()}; }
    TestBingoConfig(5);
    TestBingoConfig(3);
}

void Bingo75UtilsTester::TestBingoConfig(int columns) {
    if (columns != 3 && columns != 5) {
        Framework::Log::Error("Unsupported Number of Columns: " + std::to_string(columns));
        return;
    }
    Framework::Log::Warn(fmt::format("{0}x{1} Card Configuration:{2}", columns, columns, GridText(columns)));
}

std::string Bingo75UtilsTester::GridText(int columns) {
    GeometryScope geometry(columns);
    const Api::Card card = Bingo75Utils::GenerateRandomCard();
    std::string grid;
    const int cells = columns * columns;
    for (int index = 0; index < cells && index < card.cells_size(); ++index) {
        if (index % columns == 0) {
            grid += "\n";
        }
        const bool preDaubed =
            index < card.card_features().extra_daubs_size() && card.card_features().extra_daubs(index);
        grid += preDaubed ? std::string("XX,") : fmt::format("{:02},", card.cells(index));
    }
    return grid;
}

}  // namespace Tovak::Mock
