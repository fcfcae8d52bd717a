/*
 * Finds font files, maps them and measures characters and lines with SDL2_ttf. FromFiles fills up
 * to four faces, and each measuring call picks one through FaceFor, looks in that face's cache for
 * the whole pixel size and asks the SDL2_ttf font only on a miss. The caches hold whole pixels and
 * the result is scaled back to the asked size on the way out. The caches and the open font change
 * inside const methods without a lock, so calls must not overlap. When no face can be used, fixed
 * proportions of the size stand in.
 */
#include "platform/engine/ui/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/ui/FontFile.h"

#ifndef VANDREL_FONT_DIR
#define VANDREL_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace Tovak::Engine {

namespace {

// Proportions of DejaVu Sans, for a family without a file.
constexpr float FallbackAdvance = 0.6f;
constexpr FontLineMetrics FallbackMetrics{0.928f, 0.236f, 1.164f};

// Starts SDL2_ttf on the first call unless it is already running. The outcome is kept for the life
// of the process, so a failed start is reported once and not tried again.
bool TtfReady() {
    static const bool ready = [] {
        if (TTF_WasInit() > 0 || TTF_Init() == 0) {
            return true;
        }
        Core::Console::Error(std::string("Text cannot be measured with fonts: SDL2_ttf did not start: ") +
                             TTF_GetError());
        return false;
    }();
    return ready;
}

std::vector<std::filesystem::path> SearchFolders() {
    std::vector<std::filesystem::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // An unset variable and an empty one are treated alike; an empty one would otherwise make a
    // relative path that depends on the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        folders.emplace_back(std::filesystem::path(data) / "fonts");
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return folders;
}

}  // namespace

// One face: its mapped file and one SDL2_ttf font opened from it, moved between pixel sizes as measuring
// asks (a face's metrics at a size are the same whether it was opened at that size or moved to it). The
// metrics and advances of each size are kept, so the font moves only for what has not been measured yet.
struct Font::Face {
    struct Metrics {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
    };

    std::string path;
    std::shared_ptr<const FontFile> bytes;
    mutable TTF_Font* font = nullptr;
    mutable int fontPixels = 0;
    mutable std::unordered_map<int, Metrics> metrics;
    mutable std::unordered_map<std::uint64_t, int> advances;
    mutable bool failed = false;

    // The font reads straight from the mapped bytes, so it has to be closed before they go. That
    // holds because this body runs before the members, bytes among them, are destroyed.
    ~Face() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }

    // The whole pixel size a face is measured at. Size 16 gives 64, which is raised to 128; size
    // 40 gives 160; size 40.1 gives 160.4, rounded to 160. Nearby sizes therefore share cache
    // entries, and all sizes up to 32 share those of 128 pixels.
    static int PixelSize(float size) {
        return std::max(MinimumMeasurePixels, static_cast<int>(std::lround(size * MeasureScale)));
    }

    // The font at the pixel size; null when the face cannot be opened or sized.
    TTF_Font* At(int pixels) const {
        if (font != nullptr) {
            if (fontPixels != pixels) {
                if (TTF_SetFontSize(font, pixels) != 0) {
                    Core::Console::Error("Could not size the font \"" + path + "\" at " +
                                         std::to_string(pixels) + " pixels: " + TTF_GetError());
                    // Marks the whole face, not just this size: Advance and LineMetrics test the
                    // flag before their caches, so from here on even sizes already measured use
                    // the fixed proportions and one text does not mix the two.
                    failed = true;
                    return nullptr;
                }
                fontPixels = pixels;
            }
            return font;
        }
        // The file is opened on the first measurement, not when the family is made. After a
        // failure it is not tried again, which also keeps the error from repeating for every
        // character.
        if (!failed && TtfReady()) {
            // This wraps the mapped memory without copying it.
            SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            // The 1 hands the source over to SDL2_ttf, which frees it with the font or when
            // opening fails, so it must not be freed here.
            font = source != nullptr ? TTF_OpenFontRW(source, 1, pixels) : nullptr;
            if (font == nullptr) {
                failed = true;
                Core::Console::Error("Could not open the font \"" + path + "\": " + TTF_GetError());
            }
            fontPixels = pixels;
        }
        return font;
    }
};

Font::Font(std::string name) : name_(std::move(name)) {}

Font::~Font() = default;

// The overloads that take an error code are used throughout, so a folder that is missing or cannot
// be read counts as "not found" instead of throwing.
std::string Font::FindFile(const std::string& name) {
    std::error_code error;
    const std::filesystem::path given(name);
    if (name.empty()) {
        return {};
    }
    if (given.has_parent_path()) {
        return std::filesystem::is_regular_file(given, error) ? name : std::string();
    }
    const std::filesystem::path inDefault = std::filesystem::path(VANDREL_FONT_DIR) / given;
    if (std::filesystem::is_regular_file(inDefault, error)) {
        return inDefault.string();
    }
    // The slow path: it walks whole folder trees. The file name must match exactly, and the first
    // match in the order of the folders wins.
    for (const auto& folder : SearchFolders()) {
        if (!std::filesystem::is_directory(folder, error)) {
            continue;
        }
        for (auto it = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().filename() == given && it->is_regular_file(error)) {
                return it->path().string();
            }
        }
        error.clear();
    }
    return {};
}

std::shared_ptr<Font> Font::FromFiles(std::string name, const Files& files) {
    std::shared_ptr<Font> font(new Font(std::move(name)));
    // The order must match the values of FontStyle, since FaceFor uses the style as the index into
    // faces_.
    const std::string* names[4] = {&files.regular, &files.bold, &files.italic, &files.boldItalic};
    for (int style = 0; style < 4; ++style) {
        const std::string path = FindFile(*names[style]);
        // Covers both a style left empty in files and a name that was not found; the slot stays
        // null and FaceFor substitutes another face.
        if (path.empty()) {
            continue;
        }
        auto face = std::make_unique<Face>();
        face->path = path;
        face->bytes = FontFile::Map(path);
        if (face->bytes != nullptr) {
            font->faces_[static_cast<std::size_t>(style)] = std::move(face);
        }
    }
    // Only a missing regular face is reported, as it is the last resort of FaceFor. The family is
    // still returned, so callers get a usable font and not null.
    if (font->faces_[0] == nullptr) {
        Core::Console::Error("The font \"" + font->name_ + "\" has no regular face (\"" + files.regular +
                             "\" was not found); its text is measured with fixed proportions");
    }
    return font;
}

// Made on the first call and shared by all later ones, so the search for the files happens once.
const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = FromFiles(
        "DejaVu Sans",
        {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"});
    return font;
}

// The face that stands in for a style: its own, else regular, with bold tried in between for bold
// italic. The result is null when the regular face is missing too, even if, for instance, plain
// italic is asked for and only bold exists. Callers must check for it.
const Font::Face* Font::FaceFor(FontStyle style) const {
    const auto index = static_cast<std::size_t>(style);
    if (faces_[index] != nullptr) {
        return faces_[index].get();
    }
    // Bold italic falls back to bold before regular.
    if (style == FontStyle::BoldItalic && faces_[1] != nullptr) {
        return faces_[1].get();
    }
    return faces_[0].get();
}

const std::string& Font::FacePath(FontStyle style) const {
    static const std::string none;
    const Face* face = FaceFor(style);
    return face != nullptr ? face->path : none;
}

std::shared_ptr<const FontFile> Font::FaceBytes(FontStyle style) const {
    const Face* face = FaceFor(style);
    return face != nullptr ? face->bytes : nullptr;
}

float Font::Advance(FontStyle style, float size, char32_t character) const {
    const Face* face = FaceFor(style);
    if (face == nullptr || face->failed) {
        return FallbackAdvance * size;
    }
    const int pixels = Face::PixelSize(size);
    // The pixel size goes in the upper 32 bits and the character in the lower 32, so no two pairs
    // share a key.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixels) << 32) | character;
    auto found = face->advances.find(key);
    if (found == face->advances.end()) {
        TTF_Font* font = face->At(pixels);
        if (font == nullptr) {
            return FallbackAdvance * size;
        }
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) != 0) {
            // A character without metrics takes no width. The zero is cached like a real advance,
            // so it is not asked for again.
            advance = 0;
        }
        found = face->advances.emplace(key, advance).first;
    }
    // Scales from measured pixels back to the size: an advance of 77 at 128 pixels becomes 77 * 16
    // / 128 = 9.625 at size 16. Dividing by the rounded pixel size, not by size * MeasureScale,
    // keeps fractional and raised sizes right.
    return static_cast<float>(found->second) * size / static_cast<float>(pixels);
}

// Works like Advance, with one cache entry for each pixel size. All three values come from the
// same source, measured or fixed, so they fit each other.
FontLineMetrics Font::LineMetrics(FontStyle style, float size) const {
    const Face* face = FaceFor(style);
    const FontLineMetrics fallback{FallbackMetrics.ascent * size, FallbackMetrics.descent * size,
                                   FallbackMetrics.lineHeight * size};
    if (face == nullptr || face->failed) {
        return fallback;
    }
    const int pixels = Face::PixelSize(size);
    auto found = face->metrics.find(pixels);
    if (found == face->metrics.end()) {
        TTF_Font* font = face->At(pixels);
        if (font == nullptr) {
            return fallback;
        }
        // SDL2_ttf gives the descent as a negative offset from the baseline; it is negated to
        // match the positive depth of FontLineMetrics.
        found = face->metrics
                    .emplace(pixels, Face::Metrics{TTF_FontAscent(font), -TTF_FontDescent(font),
                                                   TTF_FontLineSkip(font)})
                    .first;
    }
    const float scale = size / static_cast<float>(pixels);
    return {static_cast<float>(found->second.ascent) * scale,
            static_cast<float>(found->second.descent) * scale,
            static_cast<float>(found->second.lineSkip) * scale};
}

}  // namespace Tovak::Engine
