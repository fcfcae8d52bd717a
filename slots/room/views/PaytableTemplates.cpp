/*
 * Builds the paytable pop-up in code: a backdrop, a panel and three pages, with the components
 * that fill and turn them. BuildRules and BuildLines create the rows and append each one to the
 * list of its page component, which reads that list at start. PopUp then hands the pages and
 * buttons to PaytablePopUpView. Names, symbol codes and list order are what tie the parts
 * together, so they have to change together.
 */
#include "slots/room/views/PaytableTemplates.h"

#include <algorithm>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/room/views/PaytablePages.h"
#include "slots/room/views/PaytablePopUpView.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient::PaytableTemplates {

namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = SlotShapes::Colors;
using Engine::Color;
using Engine::Vector2;

constexpr Vector2 PanelSize{1000, 1560};
// Two line pages make 40 views, so a room's lines past the fortieth have no view to show them.
constexpr int LinesPerPage = 20;

// Anchors and pivot are all at the middle, so centre is the offset from the parent's centre to the
// child's own.
Engine::RectTransform& At(Engine::SceneObject& parent, const char* name, Vector2 centre, Vector2 size) {
    return Kit::Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
}

Engine::Button& RoundButton(Engine::SceneObject& parent, const char* name, Vector2 centre, float size,
                            const char* icon, Color face) {
    Engine::RectTransform& rect = At(parent, name, centre, {size, size});
    Engine::Image& disc = Kit::AddImage(rect, "UI/Circle", face, Engine::ImageType::Simple);
    // The icon lies over the disc at 0.6 of its size; with its raycast target off, it does not
    // take the clicks meant for the disc.
    Kit::AddImage(Kit::Centred(rect.Object(), "Icon", {size * 0.6f, size * 0.6f}), icon, Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    return button;
}

Engine::SceneObject& Page(Engine::SceneObject& panel, const char* name, const char* heading) {
    // The page reaches from 550 down to -630 in panel coordinates, which keeps it below the title
    // and clear of the buttons centred at -690.
    Engine::SceneObject& page = At(panel, name, {0, -40}, {940, 1180}).Object();
    Kit::AddLabel(Kit::PlaceFromTop(page, "TMP_Heading", {0, 0}, {900, 80}), heading, 46, Colors::Gold);
    return page;
}

// Lays out one card per symbol, left then right, row by row; symbols past MaxRules get no card.
void BuildRules(Engine::SceneObject& page, PaytablePayRulesView& rules,
                const std::vector<PaytableSymbol>& symbols) {
    // Four rows of two; a fifth row for nine or ten symbols draws the rows a little shorter.
    const std::size_t count = std::min<std::size_t>(symbols.size(), MaxRules);
    const bool fiveRows = count > 8;
    // Four rows are centred at 400, 150, -100 and -350; five at 410, 200, -10, -220 and -430. A
    // card is 20 shorter than the pitch, which leaves that much between rows.
    const float pitch = fiveRows ? 210.0f : 250.0f;
    const float top = fiveRows ? 410.0f : 400.0f;
    const float picture = fiveRows ? 150.0f : 170.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float x = i % 2 == 0 ? -235.0f : 235.0f;
        // The integer division gives both cards of a pair the same row: symbols 4 and 5 both get
        // row 2, so y is -100 with four rows.
        const float y = top - pitch * static_cast<float>(i / 2);
        Engine::RectTransform& row = At(page, "Rule", {x, y}, {450, pitch - 20});
        Kit::AddImage(row, "UI/Panel", Colors::Ink);
        Kit::AddImage(Kit::Place(row.Object(), "IMG_Symbol", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0},
                                 {picture, picture}),
                      SlotReelTemplates::Sprite(symbols[i].sprite), Color::White(),
                      Engine::ImageType::Simple);
        auto& view = row.Object().AddComponent<PaytablePayRuleView>();
        // PaytablePayRulesView looks the rule up by this code, so it must equal the rule's symbol
        // exactly.
        view._symbol = symbols[i].code;
        // The dash stays on the card when the room has no rule for the symbol, since SetData then
        // leaves the text alone.
        Engine::Label& text = Kit::AddLabel(
            Kit::Place(row.Object(), "TMP_Pays", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {210, 0}, {220, 200}),
            "\u2014", 38, Colors::Cream, Engine::FontStyle::Bold, Engine::TextAlignment::Left);
        view._descriptionText = &text;
        rules._payRules.emplace_back(&view);
    }
}

// Pay lines first to first + LinesPerPage - 1, five to a row.
void BuildLines(Engine::SceneObject& page, PaytablePayLinesView& lines) {
    for (int i = 0; i < LinesPerPage; ++i) {
        const float x = -360.0f + 180.0f * static_cast<float>(i % 5);
        const float y = 370.0f - 235.0f * static_cast<float>(i / 5);
        Engine::RectTransform& box = At(page, "PayLine", {x, y}, {166, 210});
        Kit::AddImage(box, "UI/Panel", Colors::Ink);
        auto& view = box.Object().AddComponent<PaytablePayLineView>();
        view._indexText = &Kit::AddLabel(Kit::PlaceFromTop(box.Object(), "TMP_Index", {0, 8}, {150, 50}), "",
                                         34, Colors::Gold);
        // The cells must be appended row by row, because PaytablePayLineView uses a coordinate as
        // an index into this list. Cell 7 lands at 0, -22, the middle of the grid.
        for (int cell = 0; cell < 15; ++cell) {
            const float cx = -56.0f + 28.0f * static_cast<float>(cell % 5);
            const float cy = 6.0f - 28.0f * static_cast<float>(cell / 5);
            view._cells.emplace_back(
                &Kit::AddImage(At(box.Object(), "IMG_Cell", {cx, cy}, {24, 24}), "UI/Panel", Colors::Cover));
        }
        lines._payLines.emplace_back(&view);
    }
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> PopUp(const std::vector<PaytableSymbol>& symbols) {
    auto popUp = Engine::SceneTemplate::Create<Engine::RectTransform>("PaytablePopUp");
    Engine::SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root as large as its parent,
    // whatever that size is.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Engine::RectTransform& backdrop =
        Kit::Place(root, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop.Object().AddComponent<Engine::Image>().SetColor(Color(0.05f, 0.02f, 0.1f, 0.78f));

    Engine::RectTransform& panelRect = At(root, "Panel", {0, 0}, PanelSize);
    Engine::SceneObject& panel = panelRect.Object();
    Kit::AddImage(panelRect, "UI/Panel", Colors::Back);
    Kit::AddImage(Kit::Centred(panel, "IMG_Frame", PanelSize), "UI/Frame", Colors::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Title", {0, 40}, {700, 100}), "PAYTABLE", 72, Color::White());
    Engine::Button& close = RoundButton(panel, "BTN_Close", {420, 690}, 96, "Icons/Close", Colors::Red);

    // Both page components sit on the root and not on their pages, since leafing switches the page
    // objects on and off but leaves the root alone.
    auto& rules = root.AddComponent<PaytablePayRulesView>();
    auto& lines = root.AddComponent<PaytablePayLinesView>();
    lines._activeColor = Colors::Gold;
    lines._defaultColor = Colors::Cover;
    Engine::SceneObject& pays = Page(panel, "Page_Pays", "SYMBOL PAYS (x BET PER LINE)");
    BuildRules(pays, rules, symbols);
    Engine::SceneObject& first = Page(panel, "Page_Lines1", "PAY LINES");
    // This page has to be built before the second one, as the order of the calls decides which pay
    // lines each page gets.
    BuildLines(first, lines);
    Engine::SceneObject& second = Page(panel, "Page_Lines2", "MORE PAY LINES");
    BuildLines(second, lines);

    Engine::Button& prev = RoundButton(panel, "BTN_Prev", {-380, -690}, 110, "Icons/Back", Colors::Cover);
    Engine::Button& next = RoundButton(panel, "BTN_Next", {380, -690}, 110, "Icons/Forward", Colors::Cover);
    Engine::RectTransform& doneRect = At(panel, "BTN_Done", {0, -690}, {360, 120});
    Engine::Image& doneFace = Kit::AddImage(doneRect, "UI/Button", Colors::Green);
    Kit::AddLabel(Kit::Centred(doneRect.Object(), "TMP_Done", {340, 100}), "DONE", 52, Color::White());
    auto& done = doneRect.Object().AddComponent<Engine::Button>();
    done.SetTargetGraphic(&doneFace);

    root.AddComponent<Engine::Animator>().SetController(Framework::MakePopUpAnimatorController("Panel"));
    auto& view = root.AddComponent<PaytablePopUpView>();
    // The order here is the order of leafing; the first entry is the page shown at the start.
    view._pages = {&pays, &first, &second};
    view._prevButton = &prev;
    view._nextButton = &next;
    view._doneButton = &done;
    view._closeButton = &close;
    // The done button has two roles: as _doneButton it is shown on the last page, and as
    // _confirmButton it ends the pop-up.
    view._confirmButton = &done;
    return popUp;
}

}  // namespace Tovak::SlotClient::PaytableTemplates
