/*
 * Drives a text field with taps, typed text and keys, and checks its text, caret, events, label
 * and scrolling. The handlers attached in FieldScreen write into a shared journal, so one list
 * shows the order across four kinds of event. Entries pile up until Take returns and clears them,
 * which lets a check cover just the steps since the previous one. Input reaches the field when the
 * driver steps a frame, so Type and Keys step it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;

// A name field 600 x 80 at (100, 100) with its text and its placeholder; every event is written down.
struct FieldScreen : Testing::EventFixture {
    // The box spans 100 to 700 across and 100 to 180 in height, so this is its middle, while (900,
    // 900) lies beyond both ranges and deselects the field when tapped.
    static constexpr Vector2 inside{400, 140};
    static constexpr Vector2 outside{900, 900};

    RectTransform& rect = AddBox(canvasObject, "InputField", {100, 100}, {600, 80});
    Label& text = AddRect(rect.Object(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                      .Object()
                      .AddComponent<Label>();
    Label& placeholder = AddRect(rect.Object(), "Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                             .Object()
                             .AddComponent<Label>();
    // Members are initialised in declaration order, and MakeField uses rect, text and placeholder,
    // so this one has to stay below them.
    InputField& field = MakeField();

    InputField& MakeField() {
        placeholder.SetText("Enter your name");
        auto& made = rect.Object().AddComponent<InputField>();
        made.SetTextComponent(&text);
        made.SetPlaceholder(&placeholder);
        (void)made.OnSelected().Add(
            [journal = journal](const std::string& value) { journal->Add("select:" + value); });
        (void)made.OnValueChanged().Add(
            [journal = journal](const std::string& value) { journal->Add("value:" + value); });
        (void)made.OnEndEdit().Add(
            [journal = journal](const std::string& value) { journal->Add("end:" + value); });
        (void)made.OnSubmitted().Add(
            [journal = journal](const std::string& value) { journal->Add("submit:" + value); });
        return made;
    }
    // One call is one frame's text: the whole string arrives in a single step, which is why typing
    // "Bo" gives one value event and not two.
    void Type(std::string typed) {
        Pointer().TypeText(typed);
        driver.Step();
    }
    // Each key is pressed in a frame of its own. Its release waits for the next step, ahead of the
    // next press, so the same key twice in a row counts as two presses. The last release stays
    // pending until something else steps the driver.
    void Keys(std::vector<Key> keys) {
        for (const Key key : keys) {
            Pointer().PressKey(key);
            driver.Step();
            Pointer().ReleaseKey(key);
        }
    }
};

TEST(InputFieldTests, SelectedItTakesWhatIsTypedAndTheKeysThatEdit) {
    using Entry = std::variant<std::string, Key>;
    struct Case {
        const char* name;
        std::string start;
        bool selectAll;
        int limit;
        InputContentType type;
        std::vector<Entry> entries;
        std::string text;
        // Counted in characters, not bytes: after "Zoé", four bytes in UTF-8, the caret is at 3.
        int caret;
    };
    // In the backspace case the caret starts at 7, two Lefts bring it to 5, Backspace removes the
    // "e", two Deletes remove "r" and "1", and the third has nothing left to remove. The filtered
    // types drop single characters rather than refusing the whole string: "-12a-3.4" loses the
    // "a", the second minus and the point and becomes "-1234".
    const std::vector<Case> cases = {
        {"typing replaces the text selected on focus",
         "Player1",
         true,
         0,
         InputContentType::Standard,
         {"Bo", "b"},
         "Bob",
         3},
        {"without selecting all, the caret starts at the end",
         "Player1",
         false,
         0,
         InputContentType::Standard,
         {"!"},
         "Player1!",
         8},
        {"backspace and delete around the caret",
         "Player1",
         false,
         0,
         InputContentType::Standard,
         {Key::Left, Key::Left, Key::Backspace, Key::Delete, Key::Delete, Key::Delete},
         "Play",
         4},
        {"home and end",
         "Player1",
         false,
         0,
         InputContentType::Standard,
         {Key::Home, "X", Key::End, "Y"},
         "XPlayer1Y",
         9},
        {"left collapses a selection to its start",
         "abc",
         true,
         0,
         InputContentType::Standard,
         {Key::Left, "X"},
         "Xabc",
         1},
        {"right collapses it to its end",
         "abc",
         true,
         0,
         InputContentType::Standard,
         {Key::Right, "X"},
         "abcX",
         4},
        {"characters, not bytes",
         "Zoë",
         false,
         0,
         InputContentType::Standard,
         {Key::Backspace, "é"},
         "Zoé",
         3},
        {"control characters are not typed", "", false, 0, InputContentType::Standard, {"a\tb\nc"}, "abc", 3},
        {"the limit drops what does not fit",
         "",
         false,
         5,
         InputContentType::Standard,
         {"Player1"},
         "Playe",
         5},
        {"typed over a selection at the limit",
         "abcde",
         true,
         5,
         InputContentType::Standard,
         {"xy"},
         "xy",
         2},
        {"whole numbers", "", false, 0, InputContentType::IntegerNumber, {"-12a-3.4"}, "-1234", 5},
        {"nothing before a minus",
         "-5",
         false,
         0,
         InputContentType::IntegerNumber,
         {Key::Home, "7"},
         "-5",
         0},
        {"decimal numbers", "", false, 0, InputContentType::DecimalNumber, {"-1.2.3"}, "-1.23", 5},
        {"letters and digits", "", false, 0, InputContentType::Alphanumeric, {"a b_c1é"}, "abc1", 4},
        {"an email address", "", false, 0, InputContentType::EmailAddress, {"a..b@@c.d"}, "a.b@c.d", 7},
    };
    for (const Case& c : cases) {
        FieldScreen f;
        f.field.SetContentType(c.type);
        f.field.SetCharacterLimit(c.limit);
        // The settings come before the tap, since focusing is the moment that decides between
        // selecting all and a caret at the end.
        f.field.SetOnFocusSelectAll(c.selectAll);
        f.field.SetTextWithoutNotify(c.start);
        f.Tap(FieldScreen::inside);
        // Without focus the entries would go nowhere, so a failure here ends the whole test
        // instead of letting the checks below fail for a less obvious reason.
        ASSERT_TRUE(f.field.IsFocused()) << c.name;
        for (const Entry& entry : c.entries) {
            if (const auto* typed = std::get_if<std::string>(&entry)) {
                f.Type(*typed);
            } else {
                f.Keys({std::get<Key>(entry)});
            }
        }
        EXPECT_EQ(f.field.Text(), c.text) << c.name;
        EXPECT_EQ(f.field.CaretPosition(), c.caret) << c.name;
    }
}

TEST(InputFieldTests, EachEditIsHeardAndTheEditEndsOnSubmitOnDeselectAndOnDisable) {
    FieldScreen f;
    f.field.SetTextWithoutNotify("Ann");
    EXPECT_EQ(f.journal->Take(), Lines{});
    EXPECT_FALSE(f.placeholder.Enabled());

    f.Tap(FieldScreen::inside);
    // The field selects all on focus by default, so "Bo" replaces "Ann" instead of following it.
    f.Type("Bo");
    f.Type("b");
    f.Keys({Key::Return});
    EXPECT_EQ(f.journal->Take(), (Lines{"select:Ann", "value:Bo", "value:Bob", "submit:Bob", "end:Bob"}));
    EXPECT_FALSE(f.field.IsFocused());

    // Still selected: typing goes nowhere until a click or the submit key focuses it again.
    f.Type("x");
    EXPECT_EQ(f.field.Text(), "Bob");
    // Focusing again adds no select entry, because the field was still selected. It does select
    // the whole text again, so the single Backspace below clears "Bob" and the value heard is
    // empty.
    f.Keys({Key::Return});
    EXPECT_TRUE(f.field.IsFocused());
    f.Keys({Key::Backspace});
    f.Tap(FieldScreen::outside);
    EXPECT_EQ(f.journal->Take(), (Lines{"value:", "end:"}));
    EXPECT_TRUE(f.placeholder.Enabled());

    f.Tap(FieldScreen::inside);
    // Disabling the focused field has to end the edit as well, or a listener waiting for the end
    // would never hear it.
    f.field.SetEnabled(false);
    EXPECT_EQ(f.journal->Take(), (Lines{"select:", "end:"}));
}

TEST(InputFieldTests, TheTextComponentShowsThePlainTextAndAPasswordAsStars) {
    FieldScreen f;
    f.field.SetText("<b>Bo</b>");
    EXPECT_EQ(f.text.Text(), RichText::Escape("<b>Bo</b>"));
    EXPECT_EQ(f.text.PlainText(), "<b>Bo</b>");
    f.field.SetContentType(InputContentType::Password);
    f.field.SetText("Zoë1");
    EXPECT_EQ(f.field.Text(), "Zoë1");
    // One star per character: "Zoë1" has four characters though five bytes.
    EXPECT_EQ(f.text.Text(), "****");
    // Line breaks and tabs are taken out of a text set by code too.
    f.field.SetContentType(InputContentType::Standard);
    f.field.SetText("two\nlines\t!");
    EXPECT_EQ(f.field.Text(), "twolines!");
}

TEST(InputFieldTests, AReadOnlyFieldIsSelectedAndFocusedButChangesNothingAndAFieldNotInteractableIsNeither) {
    FieldScreen f;
    f.field.SetText("Locked");
    f.field.SetReadOnly(true);
    f.field.SetOnFocusSelectAll(false);
    f.journal->Take();
    f.Tap(FieldScreen::inside);
    EXPECT_TRUE(f.field.IsFocused());
    f.Type("x");
    // Backspace is ignored but Left still works, so the caret goes from 6 to 5.
    f.Keys({Key::Backspace, Key::Left});
    EXPECT_EQ(f.field.Text(), "Locked");
    EXPECT_EQ(f.field.CaretPosition(), 5);
    EXPECT_EQ(f.journal->Take(), Lines{"select:Locked"});

    FieldScreen g;
    g.field.SetInteractable(false);
    g.Tap(FieldScreen::inside);
    g.Type("x");
    EXPECT_FALSE(g.field.IsFocused());
    EXPECT_EQ(g.field.Text(), "");
    EXPECT_EQ(g.journal->Take(), Lines{});
}

// A text that does not wrap moves left inside the viewport as a long line is typed, so the caret stays in
// view, and comes back as the caret goes home or the line is cleared; a wrapping one stays put.
TEST(InputFieldTests, ALineLongerThanTheViewportMovesLeftToKeepTheCaretInView) {
    FieldScreen f;
    RectTransform& textRect = f.text.Object().TransformAs<RectTransform>();
    RectTransform& viewport = f.rect;
    f.field.SetTextViewport(&viewport);
    f.text.SetWordWrapping(false);
    f.field.SetOnFocusSelectAll(false);
    f.Tap(FieldScreen::inside);
    f.Type("short");
    EXPECT_EQ(textRect.AnchoredPosition().x, 0);

    f.Type(std::string(60, 'w'));
    const float shift = -textRect.AnchoredPosition().x;
    // The caret is at the end of the line, so its distance from the line's start equals the
    // unwrapped width of the text. A width of 1500 in a viewport of 600 would need a shift of 900.
    const float caretX = f.text.PreferredValues(f.field.Text(), 0).x;
    EXPECT_GT(shift, 0);
    EXPECT_NEAR(caretX - shift, viewport.Rect().width, 1) << "the caret at the viewport's right edge";
    f.Keys({Key::Home});
    EXPECT_EQ(textRect.AnchoredPosition().x, 0);
    // End has to bring back the same shift as typing did, so the shift follows from where the
    // caret is and not from how it got there.
    f.Keys({Key::End});
    EXPECT_FLOAT_EQ(-textRect.AnchoredPosition().x, shift);
    f.field.SetText("");
    EXPECT_EQ(textRect.AnchoredPosition().x, 0);

    f.text.SetWordWrapping(true);
    f.field.SetText(std::string(60, 'w'));
    EXPECT_EQ(textRect.AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace Tovak::Engine
