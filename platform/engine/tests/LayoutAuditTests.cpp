/*
 * Builds small screens and checks which findings AuditLayout reports for them. The helpers place
 * elements by their distance from the parent's top-left corner, and later siblings are drawn above
 * earlier ones, so the order of calls in a scene is part of the case. The table test expects
 * either no finding or exactly one, with its kind and paths; several scenes come in pairs, where a
 * declared LayoutIntent silences the finding. The last test looks at a finding's rectangles and
 * its description.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutAudit.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Engine {
namespace {

using Testing::UiFixture;

// A box placed from the canvas's top-left corner, in layout units (the canvas is the 1080 x 1920 screen).
RectTransform& Box(SceneObject& parent, std::string name, Vector2 topLeft, Vector2 size) {
    // Anchors and pivot are all at the top-left corner and y points up, so a distance down is
    // negated: {40, 60} becomes the position (40, -60).
    return UiFixture::AddRect(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
}

// Wrapping is off and the text centred, so a long text runs past its box on both sides instead of
// breaking, and a short one leaves free space around it.
Label& Text(SceneObject& parent, std::string name, Vector2 topLeft, Vector2 size, std::string text,
            float fontSize = 40) {
    Label& label = Box(parent, std::move(name), topLeft, size).Object().AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetWordWrapping(false);
    label.SetAlignment(TextAlignment::Center);
    return label;
}

SceneObject& Panel(SceneObject& parent, std::string name, Vector2 topLeft, Vector2 size) {
    SceneObject& panel = Box(parent, std::move(name), topLeft, size).Object();
    panel.AddComponent<Image>();
    return panel;
}

SceneObject& TextButton(SceneObject& parent, std::string name, Vector2 topLeft, Vector2 size,
                        std::string text) {
    SceneObject& button = Panel(parent, std::move(name), topLeft, size);
    button.AddComponent<Button>();
    // The label fills the button and is no raycast target, so it does not stand between the
    // pointer and the button it belongs to.
    Text(button, "TMP_Label", {0, 0}, size, std::move(text)).SetRaycastTarget(false);
    return button;
}

// A screen of the usual kind: a title, a counter with its label, two buttons side by side, a list clipped by
// its mask with a row scrolled half out of it, and what is not seen (hidden, faded out).
void CleanScreen(SceneObject& canvas) {
    Text(canvas, "TMP_Title", {40, 60}, {1000, 90}, "Daily Bonus", 64);
    Text(canvas, "TMP_GemsLabel", {40, 200}, {300, 50}, "Gems");
    Text(canvas, "TMP_Gems", {360, 200}, {300, 50}, "1,250");
    TextButton(canvas, "BTN_Accept", {40, 1700}, {480, 140}, "ACCEPT");
    TextButton(canvas, "BTN_Close", {560, 1700}, {480, 140}, "CLOSE");
    SceneObject& list = Box(canvas, "List", {40, 400}, {1000, 300}).Object();
    list.AddComponent<RectMask2D>();
    // The list is 300 high, so this row at 250 to 350 is cut in the middle by the mask, and the
    // next one, starting at 400, is wholly outside it.
    Text(list, "TMP_Row", {0, 250}, {1000, 100}, "A row half scrolled out");
    Text(list, "TMP_Below", {0, 400}, {1000, 100}, "A row under the mask");
    SceneObject& hidden = Text(canvas, "TMP_Hidden", {40, 60}, {100, 50}, "Hidden under the title").Object();
    // This text and the faded one below lie right on the title; they would count as overlaps if
    // the audit looked at inactive objects or at those with alpha 0.
    hidden.SetActive(false);
    Text(canvas, "TMP_Faded", {40, 60}, {100, 50}, "Faded over the title")
        .Object()
        .AddComponent<CanvasGroup>()
        .SetAlpha(0);
}

struct Case {
    const char* name;
    std::function<void(SceneObject& canvas)> build;
    // The one finding expected; none when path is empty.
    LayoutFindingKind kind = LayoutFindingKind::TextDoesNotFit;
    // Names from the root down, joined by slashes; an object without a parent, like the world's
    // timer, is just its name.
    std::string path = {};
    // For overlapping texts, path is the one drawn on top and this the one beneath; for a covered
    // button, path is the button and this its cover. It stays empty for findings about a single
    // element.
    std::string otherPath = {};
};

TEST(LayoutAuditTests, EachSmallSceneGivesExactlyItsFinding) {
    const std::vector<Case> cases = {
        {"a clean screen", CleanScreen},
        {"a text too long for its box",
         [](SceneObject& canvas) {
             Text(canvas, "TMP_Name", {400, 100}, {200, 60}, "A name far too long to fit");
         },
         LayoutFindingKind::TextDoesNotFit, "Canvas/TMP_Name"},
        {"a text whose lines are cut by its box",
         [](SceneObject& canvas) {
             Label& label = Text(canvas, "TMP_Body", {100, 100}, {600, 60}, "one\ntwo\nthree");
             label.SetOverflow(TextOverflow::Truncate);
         },
         LayoutFindingKind::TextDoesNotFit, "Canvas/TMP_Body"},
        {"a wrapped text taller than its box",
         [](SceneObject& canvas) {
             Text(canvas, "TMP_Body", {100, 100}, {300, 60}, "words that wrap to three lines or more")
                 .SetWordWrapping(true);
         },
         LayoutFindingKind::TextDoesNotFit, "Canvas/TMP_Body"},
        {"a text shortened where nothing allows it",
         [](SceneObject& canvas) {
             // The box is 600 wide and holds this short text; it is the ellipsis at the end that
             // gives the finding.
             Text(canvas, "TMP_Prize", {100, 100}, {600, 60}, "Free spi\u2026");
         },
         LayoutFindingKind::TextShortened, "Canvas/TMP_Prize"},
        {"a long player name shortened on purpose",
         [](SceneObject& canvas) {
             SceneObject& row = Box(canvas, "Row", {100, 100}, {600, 60}).Object();
             // Declared on the row, the intent covers the label inside it as well.
             LayoutIntent::Declare(row, LayoutIntent::Shortens, "long player names are cut to the row");
             Text(row, "TMP_Name", {0, 0}, {600, 60}, "Alexandrina Kow\u2026");
         }},
        {"two labels overlapping",
         [](SceneObject& canvas) {
             Text(canvas, "TMP_Timer", {100, 100}, {400, 60}, "NEXT ROUND IN");
             Text(canvas, "TMP_Sender", {300, 110}, {400, 60}, "Sent by Mia");
         },
         LayoutFindingKind::TextsOverlap, "Canvas/TMP_Sender", "Canvas/TMP_Timer"},
        {"a label over a text of the world",
         [](SceneObject& canvas) {
             Scene& scene = *canvas.Scene();
             SceneObject& eye = scene.CreateObject("Camera");
             // The camera looks from z -10 at the origin, where the timer stands, so the timer
             // shows at the middle of the screen, (540, 960). The label's box, 340 to 740 by 930
             // to 990, has the same centre.
             eye.Transform().SetLocalPosition({0, 0, -10});
             eye.AddComponent<Camera>().SetOrthographic(true);
             auto& timer = scene.CreateObject("TMP_Timer").AddComponent<WorldText>();
             timer.SetText("NEXT ROUND IN");
             timer.SetFontSize(3.4f);
             timer.SetAlignment(TextAlignment::Center);
             Text(canvas, "TMP_Sender", {340, 930}, {400, 60}, "Mara");
         },
         LayoutFindingKind::TextsOverlap, "Canvas/TMP_Sender", "TMP_Timer"},
        {"two labels touching at their line boxes only",
         [](SceneObject& canvas) {
             Text(canvas, "TMP_Title", {100, 100}, {400, 40}, "Title");
             Text(canvas, "TMP_Subtitle", {100, 140}, {400, 40}, "Subtitle");
         }},
        {"a pop-up's text over the screen's, its panel between them",
         [](SceneObject& canvas) {
             Text(canvas, "TMP_Timer", {100, 100}, {400, 60}, "NEXT ROUND IN");
             // The panel starts at (50, 50), which puts its title at 250 to 650 by 60 to 120,
             // across part of the timer's box. The panel is drawn between the two and hides the
             // timer, so the texts do not clash.
             SceneObject& panel = Panel(canvas, "PopUp", {50, 50}, {600, 400});
             Text(panel, "TMP_Title", {200, 10}, {400, 60}, "Daily Bonus");
         }},
        {"a badge declared over a counter",
         [](SceneObject& canvas) {
             Text(canvas, "TMP_Gems", {100, 100}, {300, 60}, "1,250");
             SceneObject& badge = Panel(canvas, "Badge", {300, 90}, {160, 60});
             LayoutIntent::Declare(badge, LayoutIntent::LiesOver, "the badge marks the counter's corner");
             Text(badge, "TMP_Free", {0, 0}, {160, 60}, "FREE!");
         }},
        {"a button under a panel",
         [](SceneObject& canvas) {
             // The button spans 100 to 500 by 1000 to 1140 and the panel 50 to 550 by 900 to 1200,
             // so the button is covered entirely.
             TextButton(canvas, "BTN_Play", {100, 1000}, {400, 140}, "PLAY");
             Panel(canvas, "Panel", {50, 900}, {500, 300});
         },
         LayoutFindingKind::TargetCovered, "Canvas/BTN_Play", "Canvas/Panel"},
        {"a button under a hint declared over it",
         [](SceneObject& canvas) {
             TextButton(canvas, "BTN_Play", {100, 1000}, {400, 140}, "PLAY");
             SceneObject& hint = Panel(canvas, "GRP_Hint", {50, 900}, {500, 300});
             LayoutIntent::Declare(hint, LayoutIntent::LiesOver, "the hint covers the rows it locks");
         }},
        {"a button a quarter under a panel",
         [](SceneObject& canvas) {
             TextButton(canvas, "BTN_Play", {100, 1000}, {400, 140}, "PLAY");
             // Of the button's width, 100 to 500, the panel covers 400 to 500, a quarter, which
             // the audit lets pass.
             Panel(canvas, "Panel", {400, 900}, {300, 300});
         }},
        {"a button under a panel drawn below it",
         [](SceneObject& canvas) {
             Panel(canvas, "Panel", {50, 900}, {500, 300});
             TextButton(canvas, "BTN_Play", {100, 1000}, {400, 140}, "PLAY");
         }},
        {"buttons behind a modal pop-up's shade",
         [](SceneObject& canvas) {
             TextButton(canvas, "BTN_Play", {100, 1000}, {400, 140}, "PLAY");
             SceneObject& popUp = Box(canvas, "PopUp", {0, 0}, {1080, 1920}).Object();
             // The shade fills the canvas, so everything behind it is out of reach for as long as
             // the pop-up is open, and the button under the inner panel is not reported.
             popUp.AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
             Panel(popUp, "Panel", {50, 900}, {500, 300});
         }},
        {"a pop-up's backdrop button under its panel",
         [](SceneObject& canvas) {
             // The panel hides 1,300,000 of the backdrop's 2,073,600 square units, about 63
             // percent, yet a full-screen button behind a panel gives no finding.
             Panel(canvas, "BTN_Backdrop", {0, 0}, {1080, 1920}).AddComponent<Button>();
             Panel(canvas, "Panel", {40, 300}, {1000, 1300});
         }},
        {"an element half off screen",
         [](SceneObject& canvas) {
             Panel(canvas, "Banner", {800, 300}, {560, 200});
         },
         LayoutFindingKind::OffScreen, "Canvas/Banner"},
        {"an element sliding in from the side",
         [](SceneObject& canvas) {
             SceneObject& banner = Panel(canvas, "Banner", {800, 300}, {560, 200});
             LayoutIntent::Declare(banner, LayoutIntent::SlidesInOut, "the banner slides in from the right");
         }},
        {"an element wholly off screen",
         [](SceneObject& canvas) {
             // Starting at 1100 on a canvas 1080 wide, it has no part on the screen, and unlike
             // the half-visible banner it is not reported.
             Panel(canvas, "Parked", {1100, 300}, {560, 200});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture f;
        c.build(f.canvasObject);
        const std::vector<LayoutFinding> findings = AuditLayout(f.world);
        if (c.path.empty()) {
            for (const LayoutFinding& finding : findings) {
                ADD_FAILURE() << finding.Describe();
            }
            continue;
        }
        // Has to hold before findings[0] is read below; with several findings the message shows
        // the first and the last.
        ASSERT_EQ(findings.size(), 1u)
            << (findings.empty() ? "" : findings[0].Describe() + "\n" + findings.back().Describe());
        EXPECT_EQ(findings[0].kind, c.kind) << findings[0].Describe();
        EXPECT_EQ(findings[0].path, c.path);
        EXPECT_EQ(findings[0].otherPath, c.otherPath);
    }
}

TEST(LayoutAuditTests, AFindingNamesBothElementsAndTheirRectanglesOnTheScreen) {
    UiFixture f;
    Text(f.canvasObject, "TMP_Timer", {100, 100}, {400, 60}, "NEXT ROUND IN");
    Text(f.canvasObject, "TMP_Sender", {300, 110}, {400, 60}, "Sent by Mia");
    // Halves the screen after the scene is built; the canvas scales with it, while the sizes given
    // above stay in layout units.
    f.world.SetScreenSize(540, 960);

    const std::vector<LayoutFinding> findings = AuditLayout(f.world);

    ASSERT_EQ(findings.size(), 1u);
    // Half size on a 540 x 960 screen, from its lower-left corner: the sender's box is 150 to 350 across.
    EXPECT_NEAR(findings[0].rect.XMin(), 150 + (200 - findings[0].rect.width) / 2, 1);
    // The rectangle is that of the drawn text, not of its box: centred in 200 units, a text 120
    // wide would begin at 150 + 40 = 190 and end at 310.
    EXPECT_LT(findings[0].rect.XMax(), 350);
    // Heights grow upwards here, so the timer, placed 10 layout units nearer the top, has the
    // greater YMax.
    EXPECT_GT(findings[0].otherRect.YMax(), findings[0].rect.YMax());
    const std::string line = findings[0].Describe();
    EXPECT_NE(line.find("texts overlap"), std::string::npos) << line;
    EXPECT_NE(line.find("Canvas/TMP_Sender ("), std::string::npos) << line;
    EXPECT_NE(line.find("Canvas/TMP_Timer ("), std::string::npos) << line;
}

}  // namespace
}  // namespace Tovak::Engine
