#pragma once

namespace Tovak::Api {

class Card;

// Rules for a card as the server sends it.
class CardExtensions {
public:
    // A card whose daub record came empty gets one false entry per cell of its numbers, so that it
    // holds one entry per cell before its first daub; a record that holds entries is left alone.
    static void FillEmptyCardDaubs(Card& card);
    // The bet multiplier of the card; a card without one (0) plays with the player's current one.
    static int GetMultiplier(const Card& card, int currentMultiplier);
};

}  // namespace Tovak::Api
