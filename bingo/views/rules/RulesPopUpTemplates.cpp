/*
 * Builds the two rules pop-ups as scene templates. Each starts from a BingoPopUpFrame, gets a view
 * component on its root, and has that view's references pointed at the cards, texts and buttons
 * made here. The cards come from one helper, which lays out its cells through AddCell and daubs
 * the flagged ones. Where a pop-up has two alternative layouts, both are built and the second is
 * left inactive, so the first shows until something switches them.
 */
#include "bingo/views/rules/RulesPopUpTemplates.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/popups/BingoPopUpFrame.h"
#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::BingoClient::RulesPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;

constexpr float PopUpHeight = 1240;

// A number of the cell's column on a card of `columns` columns (a 5 by 5 card's columns of fifteen).
int Number(int index, int columns) {
    const int column = index % columns;
    const int row = index / columns;
    // Each column has its own band of 75 / columns numbers, and the remainder keeps the result
    // inside it. The row step of 7 shares no factor with 15 or 25, so a column repeats no number.
    // On five columns, index 12 is column 2, row 2: 30 + 1 + (14 + 6) % 15 = 36.
    return column * (75 / columns) + 1 + (row * 7 + column * 3) % (75 / columns);
}

// A card of columns by columns cells, `width` units wide, its top `top` below the parent's top; the flagged
// cells daubed. Answers the card's object.
Engine::SceneObject& AddCard(Engine::SceneObject& parent, const std::string& name, float x, float top,
                             float width, int columns, const std::vector<int>& daubed,
                             std::vector<Engine::Ref<BingoShapePopupCell>>* cells) {
    Engine::RectTransform& card = Kit::PlaceFromTop(parent, name, {x, top}, {width, width});
    Kit::AddImage(card, "UI/Panel", Colors::CardRim);
    // The rim takes 8 units on each side, so a card 640 wide leaves 624 for five cells of 124.8.
    const float cell = (width - 16) / static_cast<float>(columns);
    for (int index = 0; index < columns * columns; ++index) {
        // x is the cell's centre from the card's middle, cy its top edge from the card's top.
        // Index 0 on a 640 card gets x = -320 + 8 + 62.4 = -249.6 and cy = 8.
        const float cx = -width / 2 + 8 + cell * (static_cast<float>(index % columns) + 0.5f);
        const float cy = 8 + cell * static_cast<float>(index / columns);
        BingoShapePopupCell& made = AddCell(card.Object(), index, cx, cy, cell, Number(index, columns));
        bool on = false;
        for (int flagged : daubed) {
            on = on || flagged == index;
        }
        // Needed for plain cells too: AddCell does not hide the daub it makes, this call does.
        made.Initialize(on);
        // Cells are appended row by row, so in a list that starts empty a cell's position is its
        // index.
        if (cells) {
            cells->emplace_back(&made);
        }
    }
    return card.Object();
}

}  // namespace

BingoShapePopupCell& AddCell(Engine::SceneObject& parent, int index, float x, float top, float size,
                             int number) {
    // The tile is inset by 3 units on every side, which leaves a gap of 6 between neighbours.
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, "Cell_" + std::to_string(index), {x, top + 3}, {size - 6, size - 6});
    Kit::AddImage(rect, "UI/Panel", Colors::Cell);
    auto& cell = rect.Object().AddComponent<BingoShapePopupCell>();
    Engine::RectTransform& daub = Kit::Centred(rect.Object(), "IMG_Daub", {size - 14, size - 14});
    Kit::AddImage(daub, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    cell._daubed = &daub.Object();
    Engine::RectTransform& text = Kit::Centred(rect.Object(), "TMP_Number", {size, size});
    // A number of zero or less gives an empty label.
    cell._number =
        &Kit::AddLabel(text, number > 0 ? std::to_string(number) : "", size * 0.42f, Colors::Number);
    return cell;
}

std::shared_ptr<Engine::SceneTemplate> BuildBingoShapePopUp() {
    BingoPopUpFrame frame = BingoPopUpFrame::Build("BingoShapePopUp", "BINGO PATTERN",
                                                   "Daub a row, a column or a diagonal to win", PopUpHeight);
    auto& view = frame.popUp->Root().AddComponent<BingoRulesPopUpView>();
    view._closeButton = frame.closeButton;
    // The result is dereferenced at once, so the frame must already have put a PopUpTextView on
    // the root.
    view._description = frame.popUp->Root().GetComponent<Framework::PopUpTextView>()->_descriptionText;

    // The one card here whose cells the view keeps; it starts with nothing daubed.
    view._oneCard = &AddCard(*frame.panel, "GRP_OneCard", 0, 360, 640, 5, {}, &view._cells);

    Engine::RectTransform& three = Kit::PlaceFromTop(*frame.panel, "GRP_ThreeCard", {0, 400}, {900, 560});
    view._threeCard = &three.Object();
    // Indexes run row by row: 10 to 14 are the middle row, steps of 5 go down a column and steps
    // of 6 down the diagonal. Cards 270 wide set 300 apart leave gaps of 30.
    AddCard(three.Object(), "Card_Row", -300, 0, 270, 5, {10, 11, 12, 13, 14}, nullptr);
    AddCard(three.Object(), "Card_Column", 0, 0, 270, 5, {2, 7, 12, 17, 22}, nullptr);
    AddCard(three.Object(), "Card_Diagonal", 300, 0, 270, 5, {0, 6, 12, 18, 24}, nullptr);
    Engine::RectTransform& caption = Kit::PlaceFromTop(three.Object(), "TMP_Lines", {0, 300}, {900, 70});
    Kit::AddLabel(caption, "ROW  \xC2\xB7  COLUMN  \xC2\xB7  DIAGONAL", 44, Colors::Gold);
    view._threeCard->SetActive(false);
    // Placed from the pop-up's height, 1240 - 180 = 1060, so it follows a change of that constant.
    view._confirmButton = &frame.AddButton("BTN_Confirm", "GOT IT", 0, PopUpHeight - 180, 460, true);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildSpeedBingoPopUp() {
    BingoPopUpFrame frame = BingoPopUpFrame::Build("SpeedBingoPopUp", "SPEED BINGO", "", PopUpHeight);
    auto& view = frame.popUp->Root().AddComponent<SpeedBingoPopupView>();
    view._closeButton = frame.closeButton;
    view._description = frame.popUp->Root().GetComponent<Framework::PopUpTextView>()->_descriptionText;
    view._standardRulesFrame =
        &AddCard(*frame.panel, "GRP_StandardRules", 0, 380, 560, 3, {3, 4, 5}, nullptr);
    // Shares its place and size with the standard card, so the two would overlap if both were
    // active.
    view._blackoutRulesFrame =
        &AddCard(*frame.panel, "GRP_BlackoutRules", 0, 380, 560, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, nullptr);
    view._blackoutRulesFrame->SetActive(false);
    view._confirmButton = &frame.AddButton("BTN_Confirm", "GOT IT", 0, PopUpHeight - 180, 460, true);
    return frame.popUp;
}

}  // namespace Tovak::BingoClient::RulesPopUpTemplates
