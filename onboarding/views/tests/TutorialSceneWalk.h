#pragma once

#include <string>
#include <vector>

#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/tutorial/TutorialCardView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "onboarding/views/TutorialSceneView.h"
#include "onboarding/views/tests/TutorialSceneFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Testing {

// The scene played by taps, step by step, with what a test reads of it.
struct TutorialSceneWalk : TutorialSceneFixture {
    using View = Views::TutorialSceneView;

    std::string Bubble() const { return view->_bubbleText->Text(); }
    Engine::Vector2 BubbleSize() const { return view->_bubbleRect->SizeDelta(); }
    Engine::Vector2 BubbleAt() const { return view->_bubbleRect->AnchoredPosition(); }
    Engine::SceneObject& Cell(int index) { return Card()._cardCells[index]->Object(); }
    // The cells whose daub button takes taps.
    std::vector<int> Responding() const {
        std::vector<int> cells;
        for (int index = 0; index < BingoClient::TutorialCardView::CellCount; ++index) {
            if (Card()._cardCells[index]->_daubButton->interactable()) {
                cells.push_back(index);
            }
        }
        return cells;
    }

    void TapBuy() { TapWorld(view->_buyCardButton->Object()); }
    void ClosePatterns() { TapUi(view->_winningPatternPopup->_closeButton->Object()); }
    void TapBackground() { TapUi(view->_backgroundButton->Object()); }
    void TapPowerUp() { TapWorld(view->_boosterButton->Object()); }
    void TapBingo() { TapWorld(view->_bingoButton->Object()); }
    void TapAwesome() { TapUi(view->_bubbleMessageAwesomeButton->Object()); }

    // From the start to the bubble of step 10, a little time at each step as a player takes it.
    void PlayToTheWin() {
        Run(0.5);
        TapBuy();
        Run(0.5);
        ClosePatterns();
        Run(0.5);
        TapBackground();
        TapWorld(Cell(View::Cell50));
        TapWorld(Cell(View::Cell1));
        TapWorld(Cell(View::Cell21));
        Run(0.5);
        TapPowerUp();
        Run(2);
        TapBingo();
        Run(1);
    }
};

}  // namespace Tovak::Application::Testing
