/*
 * Hands its description and shape to the referenced pop-up, then opens it; without a pop-up Show
 * does nothing.
 */
#include "mocks/scenes/testviews/PopupBingoShapeTester.h"

#include "bingo/views/rules/BingoRulesPopUpView.h"

namespace Tovak::Mock {

void PopupBingoShapeTester::Show() {
    if (BingoClient::BingoRulesPopUpView* popUp = _bingoShapePopUpView.Get()) {
        popUp->SetDescription(_description);
        popUp->SetShape(_shape);
        popUp->Open();
    }
}

}  // namespace Tovak::Mock
