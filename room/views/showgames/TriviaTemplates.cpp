/*
 * Builds the trivia screens in code as scene templates: a winner's card, and the game with its
 * question and reward states. CanvasTemplate makes a root and hands it to a build function, which
 * nests boxes through a few placing helpers and stores pointers to the finished parts in the
 * views' fields. The views reach their parts through those fields, so a part left unassigned here
 * is one the view skips or cannot update. Both states fill the same panel, and whatever waits for
 * data or for a state starts inactive. The winner's card has to exist first, as the game's
 * template takes it as an argument.
 */
#include "room/views/showgames/TriviaTemplates.h"

#include <functional>
#include <string>

#include "framework/avatars/ProfileAvatarView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/showgames/ShowGameClips.h"
#include "room/views/showgames/TimerView.h"
#include "room/views/showgames/TriviaAnswerItemView.h"
#include "room/views/showgames/TriviaGameView.h"
#include "room/views/showgames/WinnerItemView.h"

namespace Tovak::Application::Views::TriviaTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

constexpr float PanelWidth = 980;
constexpr float PanelHeight = 1240;
// The rows are centred in the panel, so 880 of its 980 units leave a margin of 50 on either side.
constexpr float ItemWidth = 880;
constexpr float ItemHeight = 150;
const Color Dim{0, 0, 0, 0.62f};
const Color Track = Color::FromBytes(0x2A, 0x17, 0x52);
// AnswerItem indexes this list by row without a check, so AnswerItems must not grow past the four
// letters.
const char* const Letters[] = {"A", "B", "C", "D"};

RectTransform& Stretch(SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    // Anchors on opposite corners with a size delta of zero make the child exactly as large as its
    // parent, and it follows when the parent changes size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// A child anchored at a point of its parent, its pivot there, moved by `at`.
RectTransform& At(SceneObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 at,
                  Engine::Vector2 size) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors(anchor, anchor);
    // With pivot and anchor at the same point, offsets are measured between matching edges: anchor
    // {1, 1} with {-36, -30} puts the child's top right corner 36 left of and 30 below the
    // parent's.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(at);
    // Both anchors share one point, so the size delta is the child's whole size and does not
    // depend on the parent's.
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Label& Text(SceneObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 at,
                    Engine::Vector2 size, std::string text, float points, Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center) {
    // The label gets a box of its own from At, so the offsets work as they do for images; the
    // alignment just places the text within that box.
    return Kit::AddLabel(At(parent, std::move(name), anchor, at, size), std::move(text), points, color,
                         Engine::FontStyle::Bold, alignment);
}

// A rounded face with a letter badge at its left and the answer's text.
Engine::AText& AnswerFace(SceneObject& state, const char* name, Color face, Color ink, const char* letter) {
    RectTransform& rect = Stretch(state, name);
    Kit::AddImage(rect, "UI/Button", face);
    // The badge covers 22 to 114 from the left edge. The text box starts at 140 and is 710 wide,
    // so it ends at 850, 30 short of the row's right edge.
    RectTransform& badge = At(rect.Object(), "IMG_Letter", {0, 0.5f}, {22, 0}, {92, 92});
    Kit::AddImage(badge, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::Centred(badge.Object(), "TMP_Letter", {92, 80}), letter, 48, Color::White());
    return Text(rect.Object(), "TMP_Answer", {0, 0.5f}, {140, 0}, {ItemWidth - 170, ItemHeight - 20}, "", 42, ink,
                Engine::TextAlignment::Left);
}

// Stacks three full-size faces in one row, of which SetState shows one at a time, and lays the
// read-only button over them.
TriviaAnswerItemView& AnswerItem(SceneObject& list, int index) {
    // Rows hang from the list's top and step down by 172, their height of 150 plus a gap of 22, so
    // row 3 starts 516 below the top.
    RectTransform& rect = At(list, "Answer" + std::to_string(index), {0.5f, 1},
                             {0, -(ItemHeight + 22) * static_cast<float>(index)}, {ItemWidth, ItemHeight});
    auto& item = rect.Object().AddComponent<TriviaAnswerItemView>();
    item._defaultAnswer = Kit::Palette::Soft;
    item._correctAnswer = Kit::Palette::Green;
    item._wrongAnswer = Color::FromBytes(0xE5, 0x39, 0x35);
    const char* letter = Letters[index];

    RectTransform& answer = Stretch(rect.Object(), "GRP_Answer");
    item._answerText = &AnswerFace(answer.Object(), "BTN_Answer", Kit::Palette::Cell, Kit::Palette::Ink, letter);
    // The button sits on the face and not on its group. Find uses the name given to AnswerFace
    // just above and its result is used unchecked, so the names have to change together.
    auto& button = answer.Object().Find("BTN_Answer")->AddComponent<Engine::Button>();
    button.SetTargetGraphic(answer.Object().Find("BTN_Answer")->GetComponent<Engine::Image>());
    item._answerButton = &button;
    item._answerState = &answer.Object();

    // This face gets no button, and the answer's own button is hidden along with its group, so a
    // chosen row has nothing left to tap.
    RectTransform& selected = Stretch(rect.Object(), "GRP_Selected");
    item._selectedText = &AnswerFace(selected.Object(), "IMG_Selected", Kit::Palette::Gold, Kit::Palette::Ink, letter);
    RectTransform& check = At(selected.Object(), "IMG_Check", {1, 0.5f}, {-24, 0}, {70, 70});
    Kit::AddImage(check, "Icons/Check", Kit::Palette::Ink, Engine::ImageType::Simple);
    item._selectedState = &selected.Object();

    RectTransform& result = Stretch(rect.Object(), "GRP_Result");
    Kit::AddImage(result, "UI/Button", Track);
    // Starts as a faint white frame; this is the image that RevealCorrectAnswer later blends to
    // the correct colour.
    RectTransform& bevel = Stretch(result.Object(), "IMG_Bevel");
    item._resultBevel = &Kit::AddImage(bevel, "UI/Frame", Color(1, 1, 1, 0.35f));
    item._resultText = &Text(result.Object(), "TMP_Answer", {0, 1}, {30, -14}, {620, 64}, "", 38, Color::White(),
                             Engine::TextAlignment::Left);
    item._resultAmountText = &Text(result.Object(), "TMP_Share", {1, 1}, {-30, -12}, {180, 64}, "0%", 46,
                                   Kit::Palette::Gold, Engine::TextAlignment::Right);
    // The bar inside stretches over this track, so its fill amount is a part of 520 units: a share
    // of 45 sets 0.45 and covers 234 of them.
    RectTransform& bar = At(result.Object(), "IMG_BarTrack", {0, 0}, {30, 24}, {520, 34});
    bar.Object().AddComponent<Engine::Image>().SetColor(Color(1, 1, 1, 0.12f));
    RectTransform& fill = Stretch(bar.Object(), "IMG_Bar");
    // The Filled type is what makes the fill amount count; ShowShare drives it together with the
    // colour.
    Engine::Image& fillImage = Kit::AddImage(fill, "UI/Circle", Kit::Palette::Soft, Engine::ImageType::Filled);
    // The disc's middle row: a flat bar.
    fillImage.SetSprite(Engine::Sprite::Create(fillImage.Sprite()->Texture(), {8, 60, 112, 8}));
    // The bar grows along its length, and starting at 0 keeps it empty until a result counts it
    // up.
    fillImage.SetFillMethod(Engine::FillMethod::Horizontal);
    fillImage.SetFillAmount(0);
    item._resultAmount = &fillImage;
    item._resultStateText = &Text(result.Object(), "TMP_State", {1, 0}, {-24, 18}, {300, 40}, "", 22,
                                  Color::White(), Engine::TextAlignment::Right);
    item._resultState = &result.Object();

    // Made after the faces, as the row's last child, so that it lies over them and takes the taps
    // of a player who may not answer.
    RectTransform& readOnly = Stretch(rect.Object(), "BTN_ReadOnly");
    auto& readOnlyImage = Kit::AddImage(readOnly, "UI/Button", Color(0, 0, 0, 0.25f));
    auto& readOnlyButton = readOnly.Object().AddComponent<Engine::Button>();
    readOnlyButton.SetTargetGraphic(&readOnlyImage);
    item._readOnlyButton = &readOnlyButton;
    // The starting picture has to agree with the view's initial State::Answer: the answer group
    // alone is left on.
    readOnly.Object().SetActive(false);
    result.Object().SetActive(false);
    selected.Object().SetActive(false);
    return item;
}

TimerView& Timer(SceneObject& game) {
    RectTransform& rect = At(game, "Timer", {1, 1}, {-36, -30}, {150, 150});
    auto& timer = rect.Object().AddComponent<TimerView>();
    // The disc is made before the ring so that the ring and the number are drawn over it.
    Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Back", {150, 150}), "UI/Circle", Track, Engine::ImageType::Simple);
    // Starts as a full ring in the colour of a full fill: hue 340 + 180 = 520, which wraps to 160,
    // a green.
    Engine::Image& ring = Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Ring", {150, 150}), "UI/Ring",
                                        TimerView::TimerColor(1), Engine::ImageType::Filled);
    ring.SetFillMethod(Engine::FillMethod::Radial360);
    ring.SetFillOrigin(2);
    timer._timerImage = &ring;
    // The 10 is just a starting text; the timer view writes its own counts into this label.
    timer._timerText = &Kit::AddLabel(Kit::Centred(rect.Object(), "TMP_Timer", {120, 90}), "10", 64, Color::White());
    return timer;
}

void BuildGameState(SceneObject& panel, TriviaGameView& view) {
    RectTransform& game = Stretch(panel, "GRP_Game");
    view._gameState = &game.Object();
    RectTransform& title = At(game.Object(), "IMG_Title", {0, 1}, {40, -52}, {420, 96});
    Kit::AddImage(title, "UI/Button", Kit::Palette::Pink);
    Kit::AddLabel(Kit::Inset(title.Object(), "TMP_Title", 20), "LIVE TRIVIA", 46, Color::White());
    view._timerView = &Timer(game.Object());
    // The question's box reaches from 200 to 440 below the panel's top, exactly where the answer
    // list begins. A taller box would run into the first row.
    view._questionText = &Text(game.Object(), "TMP_Question", {0.5f, 1}, {0, -200}, {900, 240}, "", 50,
                               Color::White());
    RectTransform& answers = At(game.Object(), "GRP_Answers", {0.5f, 1}, {0, -440}, {ItemWidth, 4 * ItemHeight});
    for (int i = 0; i < AnswerItems; ++i) {
        // The order matters: the view uses an answer's index as the position in this list, so row
        // i has to be added as entry i.
        view._answerItemViews.emplace_back(&AnswerItem(answers.Object(), i));
    }
    RectTransform& notice = At(game.Object(), "GRP_Participant", {0.5f, 0}, {0, 30}, {880, 80});
    Kit::AddImage(notice, "UI/Button", Color(1, 1, 1, 0.1f));
    Kit::AddLabel(Kit::Inset(notice.Object(), "TMP_Participant", 24), "Only this round's players can answer", 32,
                  Kit::Palette::Soft);
    view._participant = &notice.Object();
    // Off until a question comes that this player may not answer.
    notice.Object().SetActive(false);

    // Made after the answers so that it covers them. The centre is just a starting place, since a
    // tap on a read-only row moves the tooltip there.
    RectTransform& tooltip = At(game.Object(), "GRP_Tooltip", {0.5f, 0.5f}, {0, 0}, {700, 110});
    Kit::AddImage(tooltip, "UI/Panel", Kit::Palette::Gold);
    Kit::AddLabel(Kit::Inset(tooltip.Object(), "TMP_Tooltip", 24), "Buy cards in this round to answer!", 34,
                  Kit::Palette::Ink);
    view._tooltip = &tooltip.Object();
    tooltip.Object().SetActive(false);
}

void BuildRewardState(SceneObject& panel, TriviaGameView& view) {
    RectTransform& reward = Stretch(panel, "GRP_Reward");
    view._rewardState = &reward.Object();
    Text(reward.Object(), "TMP_Title", {0.5f, 1}, {0, -70}, {900, 120}, "WINNERS!", 92, Kit::Palette::Gold);
    Text(reward.Object(), "TMP_Subtitle", {0.5f, 1}, {0, -200}, {900, 70}, "They answered right. Well played!", 36,
         Kit::Palette::Soft);
    // The tops lie 330 apart, so WinnerHeight has to stay within 330 or the first row would reach
    // into the second.
    view._rewardFirstRow = &WinnerRow(reward.Object(), "GRP_FirstRow", 330);
    view._rewardSecondRow = &WinnerRow(reward.Object(), "GRP_SecondRow", 660);
    RectTransform& star = At(reward.Object(), "IMG_Star", {0.5f, 0}, {0, 60}, {160, 160});
    Kit::AddImage(star, "Icons/Star", Kit::Palette::Gold, Engine::ImageType::Simple);
    // The panel starts in its question state; ShowNow later turns one of the two groups on and the
    // other off.
    reward.Object().SetActive(false);
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> CanvasTemplate(std::string name, const std::function<void(SceneObject&)>& build) {
    std::shared_ptr<Engine::SceneTemplate> made = Engine::SceneTemplate::Create<RectTransform>(std::move(name));
    // The function runs within this call and is not kept, which is why BuildTriviaGame may hand in
    // a lambda that captures its parameter by reference.
    build(made->Root());
    return made;
}

Engine::RectTransform& WinnerRow(SceneObject& panel, const char* name, float top) {
    // The caller gives top as a distance downwards; it is negated because offsets grow upwards.
    // The row is 920 wide, 30 short of the panel's edge on both sides.
    RectTransform& row = At(panel, name, {0.5f, 1}, {0, -top}, {PanelWidth - 60, WinnerHeight});
    auto& layout = row.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(26);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The group is left to place the cards and not to size them. With control and expansion off
    // they keep the size of their template, and a row with few cards stays gathered in the middle.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

std::shared_ptr<Engine::SceneTemplate> BuildWinnerItem() {
    return CanvasTemplate("WinnerItem", [](SceneObject& root) {
        auto& rect = root.TransformAs<RectTransform>();
        // The card has to bring its own size, because the row's layout group does not set one.
        rect.SetSizeDelta({WinnerWidth, WinnerHeight});
        auto& item = root.AddComponent<WinnerItemView>();
        RectTransform& avatarRect = At(root, "ProfileAvatar", {0.5f, 1}, {0, 0}, {170, 170});
        auto& avatar = avatarRect.Object().AddComponent<Framework::ProfileAvatarView>();
        // The face is 150 wide inside a ring of 170, which leaves 10 units around it for the
        // frame.
        RectTransform& face = Kit::Centred(avatarRect.Object(), "IMG_Face", {150, 150});
        Kit::AddImage(face, "UI/Circle", Kit::Palette::Soft, Engine::ImageType::Simple);
        avatar._avatarImage = &Kit::AddImage(Kit::Centred(face.Object(), "IMG_Smile", {110, 110}), "Icons/Smile",
                                             Kit::Palette::Purple, Engine::ImageType::Simple);
        avatar._frameImage = &Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Frame", {170, 170}), "UI/Ring",
                                            Kit::Palette::Gold, Engine::ImageType::Simple);
        item._faceImage = &avatar;
        // Made after the avatar to lie over it. It spans 116 to 176 below the card's top and so
        // reaches just past the avatar's lower edge at 170.
        RectTransform& level = At(root, "GRP_Level", {1, 1}, {-6, -116}, {60, 60});
        Kit::AddImage(level, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
        item._levelText = &Kit::AddLabel(Kit::Centred(level.Object(), "TMP_Level", {60, 44}), "1", 28, Color::White());
        item._nameText = &Text(root, "TMP_Name", {0.5f, 0}, {0, 30}, {WinnerWidth, 56}, "", 30, Color::White());
        item._nameWidth = WinnerWidth - 10;
        Engine::LayoutIntent::Declare(item._nameText->Object(), Engine::LayoutIntent::Shortens,
                                      "a long player name is cut to its box with an ellipsis");
    });
}

std::shared_ptr<Engine::SceneTemplate> BuildTriviaGame(std::shared_ptr<Engine::SceneTemplate> winnerItem) {
    return CanvasTemplate("TriviaGame", [&](SceneObject& root) {
        auto& rect = root.TransformAs<RectTransform>();
        // The root stretches over whatever it is placed in, so the backdrop, which stretches over
        // the root, covers that whole area.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<TriviaGameView>();
        // The view shares ownership of the card's template and makes its winner rows from it when
        // the winners arrive.
        view._winnerItemTemplate = winnerItem;
        // The backdrop comes before the panel so that it is drawn behind it.
        RectTransform& backdrop = Stretch(root, "IMG_Backdrop");
        backdrop.Object().AddComponent<Engine::Image>().SetColor(Dim);
        RectTransform& panel = At(root, "GRP_Panel", {0.5f, 0.5f}, {0, 60}, {PanelWidth, PanelHeight});
        Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
        // The frame is added ahead of the two states, so their content lies over it.
        RectTransform& frame = Stretch(panel.Object(), "IMG_Frame");
        Kit::AddImage(frame, "UI/Frame", Kit::Palette::Gold);
        BuildGameState(panel.Object(), view);
        BuildRewardState(panel.Object(), view);
        // The controller is given its targets by name, so these two strings must stay equal to the
        // names used for the backdrop and the panel above.
        view._animator = &root.AddComponent<Engine::Animator>(ShowGameClips::ShowController("GRP_Panel", "IMG_Backdrop"));
    });
}

}  // namespace Tovak::Application::Views::TriviaTemplates
