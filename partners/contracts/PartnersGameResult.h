#pragma once

namespace Tovak::Application {

// The outcome of one wheel play: the index of the winning field (into PossibleWins) and what it scored.
struct PartnersGameResult {
    int WinField = 0;
    int WinValue = 0;

    friend bool operator==(const PartnersGameResult&, const PartnersGameResult&) = default;
};

}  // namespace Tovak::Application
