#include "bingo/views/info/InfoTemplates.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/info/BingoCallsRegularTemplate.h"
#include "bingo/views/info/BingoCallsRegularView.h"
#include "bingo/views/info/BingoCallsWinnerTemplate.h"
#include "bingo/views/info/CardsInfoView.h"
#include "bingo/views/info/GameInfoView.h"
#include "bingo/views/info/InfoClips.h"
#include "bingo/views/info/NextRoundInfoView.h"
#include "bingo/views/info/NextRoundView.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

namespace Colors = RoundScreenColors;
using Engine::Color;
using Engine::SceneObject;

NextRoundView& BuildNextRound(SceneObject& object) {
    SceneObject& content = object.CreateChild("GRP_Content");
    // A compact box, the clock on its left and the title over the count and its unit: it fits between the
    // chat's tab and the top bar's icon column on the screen's right.
    WorldShapes::AddSprite(content, "IMG_Panel", "Card/Panel", Colors::Dim, {0, 0}, 4, {4.9f, 1.7f});
    SceneObject& clock = content.CreateChild("GRP_Clock");
    clock.Transform().SetLocalPosition({-1.75f, 0, 0});
    WorldShapes::AddSprite(clock, "IMG_Face", "UI/Circle", Colors::CardFace, {0, 0}, 5)
        .GetTransform()
        .SetLocalScale({1.1f, 1.1f, 1});
    WorldShapes::AddSprite(clock, "IMG_Rim", "UI/Ring", Colors::Gold, {0, 0}, 6)
        .GetTransform()
        .SetLocalScale({1.1f, 1.1f, 1});
    SceneObject& arrow = clock.CreateChild("GRP_Arrow");
    WorldShapes::AddSprite(arrow, "IMG_Hand", "Card/Arrow", Colors::Number, {0, 0.24f}, 7)
        .GetTransform()
        .SetLocalScale({1.2f, 1.3f, 1});
    WorldShapes::AddText(content, "TMP_Title", "NEXT ROUND IN", 3.4f, Colors::Soft, {0.65f, 0.52f}, 6);
    auto& view = object.AddComponent<NextRoundView>();
    // Two digits fill the count's box, which ends short of the unit word; three are set smaller to its
    // width.
    view._timerTextSize = 8.5f;
    auto& timer = WorldShapes::AddTextInBox(content, "TMP_Timer", "--", view._timerTextSize, Colors::Gold,
                                            {-0.35f, -0.25f}, 6, {1.25f, 0.9f});
    auto& seconds =
        WorldShapes::AddText(content, "TMP_Seconds", "seconds", 4, Color::White(), {1.3f, -0.3f}, 6);
    view._timerText = &timer;
    view._secondsText = &seconds;
    view._clockArrow = &arrow.Transform();
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(InfoClips::NextRound());
    view._animator = &animator;
    return view;
}

BingoCallsLeftView& BuildBingoCallsLeft(SceneObject& object) {
    WorldShapes::AddSprite(object, "IMG_Disc", "Card/Letter", Colors::Dim, {0, 0}, 4)
        .GetTransform()
        .SetLocalScale({1.95f, 1.95f, 1});
    WorldShapes::AddSprite(object, "IMG_Rim", "UI/Ring", Colors::Gold, {0, 0}, 5)
        .GetTransform()
        .SetLocalScale({1.3f, 1.3f, 1});
    auto& view = object.AddComponent<BingoCallsLeftView>();
    // The count and the two-line label keep inside the ring's inner edge (0.7 units from the middle), with
    // a margin: the label's lower line is where the circle narrows. Two digits fill the count's box; three
    // are set smaller to its width.
    view._bingosLeftTextSize = 6.5f;
    view._bingosLeftText = &WorldShapes::AddTextInBox(object, "TMP_Count", "0", view._bingosLeftTextSize,
                                                      Color::White(), {0, 0.2f}, 6, {0.95f, 0.7f});
    view._bingosLeftLabel =
        &WorldShapes::AddText(object, "TMP_Label", "BINGOS\nLEFT", 1.9f, Colors::Soft, {0, -0.34f}, 6);
    // Two hundredths of the maximum off per step at first, one near the end.
    view._fakeBingosLeftAnimationCurve = Engine::AnimationCurve::Linear(0, 0.02f, 1, 0.01f);
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(InfoClips::BingoCallsLeft());
    view._bingosLeftAnimator = &animator;
    return view;
}

CardsInfoView& BuildCardsInfo(SceneObject& object) {
    WorldShapes::AddSprite(object, "IMG_Badge", "Card/Badge", Colors::Dim, {0, 0}, 4, {2.6f, 0.8f});
    WorldShapes::AddText(object, "TMP_Cards", "CARDS", 2.6f, Colors::Soft, {-0.55f, 0}, 5);
    auto& view = object.AddComponent<CardsInfoView>();
    for (int card = 0; card < 4; ++card) {
        view._cards.emplace_back(
            &WorldShapes::AddSprite(object, "IMG_Card_" + std::to_string(card), "Card/Cell", Colors::Gold,
                                    {0.35f + 0.25f * static_cast<float>(card), 0}, 5, {0.22f, 0.34f})
                 .Object());
    }
    return view;
}

NextRoundInfoView& BuildNextRoundInfo(SceneObject& object) {
    auto& view = object.AddComponent<NextRoundInfoView>();
    view._nextRoundInfoText = &WorldShapes::AddText(object, "TMP_NextRoundInfo", "NEXT ROUND STARTS SOON",
                                                    3.6f, Colors::Gold, {0, 0}, 6);
    return view;
}

GameInfoView& BuildGameInfo(SceneObject& object) {
    auto& view = object.AddComponent<GameInfoView>();
    const auto child = [&object](const char* name, float x, float y = 0) -> SceneObject& {
        SceneObject& made = object.CreateChild(name);
        made.Transform().SetLocalPosition({x, y, 0});
        return made;
    };
    // The count-down and the stream keep to the row's right part: a live room's chat covers its left part,
    // the top bar's icon column its right end.
    SceneObject& nextRound = child("GRP_NextRound", 2.34f);
    nextRound.Transform().SetLocalScale({0.56f, 0.56f, 1});
    view._nextRound = &BuildNextRound(nextRound);
    view._bingoCallsHistory = &BuildBingoCallsWinner(child("GRP_Winners", 0));
    // The stream floats between the chat and the counter, under the collapsed winners' heading: its items'
    // place badges start clear of the chat's tab.
    BingoCallsRegularView& regular = BuildBingoCallsRegular(child("GRP_Regular", 2.7f, -0.7f));
    regular._leftMarker->SetLocalPosition({-0.4f, 0, 0});
    regular._rightMarker->SetLocalPosition({0.4f, 0, 0});
    regular._dispersion = 0.35f;
    view._bingoCallsRegular = &regular;
    // The counter, a little smaller, at the row's right end leaves the winners two wide columns (its own
    // animations scale the counter itself, so the group around it is scaled).
    SceneObject& bingosLeft = child("GRP_BingosLeft", 4.66f);
    bingosLeft.Transform().SetLocalScale({0.8f, 0.8f, 1});
    view._bingoCallsLeft = &BuildBingoCallsLeft(bingosLeft.CreateChild("GRP_Counter"));
    return view;
}

}  // namespace Tovak::BingoClient
