/*
 * Turns markup into runs of text that each carry one style. Parse walks from one '<' to the next,
 * hands plain text to the Parser and lets ReadTag split what stands between the brackets;
 * Parser::Apply then changes the current style, which the next text picks up. Whatever is not a
 * known, well-formed tag is kept as visible text, so no input is an error. Escape and StripTags
 * build on the same rules.
 */
#include "platform/engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace Tovak::Engine::RichText {

namespace {

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold in non-ASCII text.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Where the text at 'at' starts with the tag, in any case.
bool StartsWithTag(std::string_view text, std::size_t at, std::string_view tag) {
    // The position must not be past the end, or the unsigned subtraction would wrap; callers pass
    // the index of a '<' they found.
    return text.size() - at >= tag.size() && Lower(text.substr(at, tag.size())) == tag;
}

std::size_t FindTag(std::string_view text, std::size_t from, std::string_view tag) {
    for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (StartsWithTag(text, at, tag)) {
            return at;
        }
    }
    return std::string_view::npos;
}

struct Tag {
    bool closing = false;
    std::string name;
    std::optional<std::string> value;
};

// The tag between '<' and '>'; nothing when it is not shaped as one.
std::optional<Tag> ReadTag(std::string_view inside) {
    Tag tag;
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    std::size_t end = 0;
    while (end < inside.size() &&
           (std::isalpha(static_cast<unsigned char>(inside[end])) || inside[end] == '-')) {
        ++end;
    }
    // A name of letters and '-' is required, so "<3>" and "< b>" are not tags.
    if (end == 0) {
        return std::nullopt;
    }
    tag.name = Lower(inside.substr(0, end));
    std::string_view rest = inside.substr(end);
    if (rest.empty()) {
        return tag;
    }
    // A closing tag may hold nothing after its name. In an opening one only '=' or white space may
    // follow, so "<b2>" stays text.
    if (tag.closing || (rest.front() != '=' && !std::isspace(static_cast<unsigned char>(rest.front())))) {
        return std::nullopt;
    }
    rest = Trim(rest.front() == '=' ? rest.substr(1) : rest);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') && rest.back() == rest.front()) {
        rest = rest.substr(1, rest.size() - 2);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    tag.value = std::string(rest);
    return tag;
}

// A number, with an optional '%': the number and whether it was a percentage.
std::optional<std::pair<float, bool>> ReadAmount(std::string_view text) {
    // "50%" gives 50 and true, "12px" and "12" give 12 and false. The number must use up all that
    // is left, so "12em" gives nothing.
    text = Trim(text);
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) {
        text.remove_suffix(1);
    } else if (text.size() > 2 && Lower(text.substr(text.size() - 2)) == "px") {
        text.remove_suffix(2);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return std::make_pair(value, percent);
}

// Holds the current style and appends to the caller's runs. It keeps references to the base style
// and the runs, so both must outlive it.
class Parser {
public:
    Parser(const TextStyle& base, std::vector<TextRun>& runs) : base_(base), style_(base), runs_(runs) {}

    void Text(std::string_view text) {
        if (text.empty()) {
            return;
        }
        // A run is opened only when text arrives in a new style. Tags with no text between them
        // leave no empty run: "a<b></b>c" gives one run, "ac".
        if (runs_.empty() || !(runs_.back().style == style_)) {
            runs_.push_back({std::string(), style_});
        }
        runs_.back().text.append(text);
    }

    // Applies the tag; false when it is not one this markup knows.
    bool Apply(const Tag& tag) {
        if (tag.name == "br") {
            if (tag.closing || tag.value) {
                return false;
            }
            Text("\n");
            return true;
        }
        if (tag.name == "b" || tag.name == "i" || tag.name == "sup" || tag.name == "uppercase") {
            if (tag.value) {
                return false;
            }
            int& depth = tag.name == "b"     ? bold_
                         : tag.name == "i"   ? italic_
                         : tag.name == "sup" ? sup_
                                             : upper_;
            // Depths let equal tags nest: in "<b><b>x</b>y</b>" the y is still bold. Stopping at 0
            // keeps a stray closing tag from cancelling the next opening one.
            depth = tag.closing ? std::max(depth - 1, 0) : depth + 1;
            // A property that the base style has stays on whatever the tags do; closing tags take
            // away only what tags added.
            style_.bold = bold_ > 0 || base_.bold;
            style_.italic = italic_ > 0 || base_.italic;
            style_.superscript = sup_ > 0 || base_.superscript;
            style_.uppercase = upper_ > 0 || base_.uppercase;
            return true;
        }
        if (tag.name == "color") {
            return Stacked(
                tag,
                [this](const std::string& value) {
                    const auto color = Color::TryParseHtml(Trim(value));
                    if (color) {
                        style_.color = *color;
                    }
                    return color.has_value();
                },
                [this](const TextStyle& before) { style_.color = before.color; });
        }
        if (tag.name == "size") {
            return Stacked(
                tag,
                [this](const std::string& value) {
                    const auto amount = ReadAmount(value);
                    // Written as a negated comparison so that NaN, which from_chars can read, is
                    // refused along with zero and negative sizes.
                    if (!amount || !(amount->first > 0)) {
                        return false;
                    }
                    // A percentage is of the base size, not of the enclosing tag's: with base 40,
                    // "50%" gives 20 even inside a size of 80.
                    style_.size = amount->second ? base_.size * amount->first / 100 : amount->first;
                    return true;
                },
                [this](const TextStyle& before) { style_.size = before.size; });
        }
        // "</margin>" also closes a right margin, while an opening "<margin=...>" is unknown here
        // and remains text.
        if (tag.name == "margin-right" || (tag.name == "margin" && tag.closing)) {
            return Stacked(
                tag,
                [this](const std::string& value) {
                    const auto amount = ReadAmount(value);
                    if (!amount || amount->first < 0) {
                        return false;
                    }
                    style_.marginRight = amount->first;
                    style_.marginRightPercent = amount->second;
                    return true;
                },
                [this](const TextStyle& before) {
                    style_.marginRight = before.marginRight;
                    style_.marginRightPercent = before.marginRightPercent;
                });
        }
        if (tag.name == "link") {
            return Stacked(
                tag,
                [this](const std::string& value) {
                    style_.link = value;
                    return true;
                },
                [this](const TextStyle& before) { style_.link = before.link; });
        }
        return false;
    }

private:
    // An opening tag keeps the style before it on its own stack; its closing tag gives its property back
    // the value it had then.
    template <class Open, class Restore>
    bool Stacked(const Tag& tag, const Open& open, const Restore& restore) {
        // One stack per property lets tags overlap: in "<color=red><size=20>a</color>b</size>" the
        // b has its old colour back but is still 20 in size. "margin" shares the stack of
        // "margin-right" so that either closing form finds the saved style.
        std::vector<TextStyle>& stack =
            stacks_[tag.name == "margin" ? std::string("margin-right") : tag.name];
        if (tag.closing) {
            if (!stack.empty()) {
                restore(stack.back());
                stack.pop_back();
            }
            // A closing tag with nothing to close still counts as handled, so it disappears rather
            // than showing up as text.
            return true;
        }
        if (!tag.value) {
            return false;
        }
        const TextStyle before = style_;
        if (!open(*tag.value)) {
            // A refused value leaves the style untouched and nothing on the stack; the false
            // result makes Parse print the tag as text.
            style_ = before;
            return false;
        }
        stack.push_back(before);
        return true;
    }

    const TextStyle& base_;
    TextStyle style_;
    std::vector<TextRun>& runs_;
    int bold_ = 0;
    int italic_ = 0;
    int sup_ = 0;
    int upper_ = 0;
    std::map<std::string, std::vector<TextStyle>> stacks_;
};

}  // namespace

std::vector<TextRun> Parse(std::string_view markup, const TextStyle& base, bool richText) {
    std::vector<TextRun> runs;
    Parser parser(base, runs);
    if (!richText) {
        parser.Text(markup);
        return runs;
    }
    std::size_t at = 0;
    // The first '>' at or after the current '<': kept between tags so that a run of '<' without a '>' is
    // scanned once, not once for every '<'.
    std::size_t end = 0;
    while (at < markup.size()) {
        const std::size_t open = markup.find('<', at);
        if (open == std::string_view::npos) {
            parser.Text(markup.substr(at));
            break;
        }
        parser.Text(markup.substr(at, open - at));
        if (StartsWithTag(markup, open, NoParseOpen)) {
            const std::size_t from = open + NoParseOpen.size();
            const std::size_t close = FindTag(markup, from, NoParseClose);
            // Text in here goes out unread, tags included. Without a closing tag it runs to the
            // end of the markup.
            parser.Text(
                markup.substr(from, close == std::string_view::npos ? std::string_view::npos : close - from));
            at = close == std::string_view::npos ? markup.size() : close + NoParseClose.size();
            continue;
        }
        // A kept '>' beyond this '<' is still the first one after it, and npos means none remain,
        // so only one already passed calls for a new search.
        if (end != std::string_view::npos && end <= open) {
            end = markup.find('>', open + 1);
        }
        const std::size_t nextOpen = markup.find('<', open + 1);
        // A '<' with no '>' before the next '<' is an ordinary character. In "a < b <b>c" the
        // first one is printed alone and the scan resumes right after it, so that "<b>" is still
        // read as a tag.
        if (end == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < end)) {
            parser.Text(markup.substr(open, 1));
            at = open + 1;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(markup.substr(open + 1, end - open - 1));
        if (!tag || !parser.Apply(*tag)) {
            // The whole tag is printed with its brackets, as typed, in the style in force.
            parser.Text(markup.substr(open, end - open + 1));
        }
        at = end + 1;
    }
    return runs;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            // Each '<' is wrapped by itself, so "a<b" becomes "a<noparse><</noparse>b". Text that
            // contains "</noparse>" cannot end the wrapping early, because its own '<' is wrapped
            // too. A '>' needs nothing, as it has a meaning only after an open '<'.
            escaped.append(NoParseOpen).append("<").append(NoParseClose);
        } else {
            escaped.push_back(c);
        }
    }
    return escaped;
}

std::string StripTags(std::string_view markup) {
    std::string text;
    // Going through Parse keeps the result in step with its rules: the text of the runs is joined
    // and their styles are dropped.
    for (const TextRun& run : Parse(markup, TextStyle())) {
        text += run.text;
    }
    return text;
}

}  // namespace Tovak::Engine::RichText
