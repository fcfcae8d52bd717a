/*
 * Writes a winner's name, fitted to the label's width, and the place line made from the ordinal in
 * capitals. A text that is unset is skipped.
 */
#include "bingo/views/winners/WinnerLabelView.h"

#include <algorithm>
#include <cctype>

#include "framework/ui/FittedName.h"
#include "framework/utils/NumericUtils.h"

namespace Tovak::BingoClient {

std::string WinnerLabelView::PlaceText(int place) {
    std::string text = Framework::NumericUtils::Ordinal(place);
    // The ordinal's suffix is raised, as in "2nd" to "2ND". The unsigned char parameter matters:
    // toupper is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text + " BINGO";
}

void WinnerLabelView::SetData(const std::string& name, int place) {
    if (Engine::AText* text = _nameText.Get()) {
        text->SetText(Framework::FittedName(*text, name, _nameWidth));
    }
    if (Engine::AText* text = _placeText.Get()) {
        text->SetText(PlaceText(place));
    }
}

}  // namespace Tovak::BingoClient
