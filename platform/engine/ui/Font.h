#pragma once

#include <array>
#include <memory>
#include <string>

namespace Tovak::Engine {

class FontFile;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}
constexpr bool IsBold(FontStyle style) {
    return (static_cast<int>(style) & 1) != 0;
}
constexpr bool IsItalic(FontStyle style) {
    return (static_cast<int>(style) & 2) != 0;
}

// A face's vertical metrics at a size, in the size's units: the height above the baseline, the depth below
// it (positive) and the distance between the baselines of two lines.
struct FontLineMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

// A family of four faces (regular, bold, italic, bold italic), each a TrueType file, measured through
// SDL2_ttf: sizes are in any unit (layout units under a canvas, world units for world text), fractional
// sizes included. A face is measured at the whole pixel size nearest to MeasureScale times the size, and at
// no fewer than MinimumMeasurePixels, and its metrics are scaled back to the size, so that the rounding of
// the face's hinting stays within about one percent of its design. A face whose file cannot be found uses the
// regular one; a family without any file (or without a working SDL2_ttf) measures with fixed proportions
// close to DejaVu Sans, after one console error. Main thread only.
class Font final {
public:
    static constexpr float MeasureScale = 4;
    static constexpr int MinimumMeasurePixels = 128;

    // File names are looked for in the default font folder, then under the usual font folders; a path with
    // a folder is taken as it is.
    struct Files {
        std::string regular;
        std::string bold;
        std::string italic;
        std::string boldItalic;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static std::shared_ptr<Font> FromFiles(std::string name, const Files& files);
    // DejaVu Sans.
    static const std::shared_ptr<Font>& Default();

    const std::string& Name() const { return name_; }
    // The file the face is read from; empty when the family has none.
    const std::string& FacePath(FontStyle style) const;
    // That file, mapped once; null when the family has none. Faces are opened from its bytes.
    std::shared_ptr<const FontFile> FaceBytes(FontStyle style) const;

    // The pen's advance after the character.
    float Advance(FontStyle style, float size, char32_t character) const;
    FontLineMetrics LineMetrics(FontStyle style, float size) const;

    // Where a font file of the name is: the path itself when it has a folder part, else the default font
    // folder, else a search of the usual font folders; empty when it is nowhere.
    static std::string FindFile(const std::string& name);

private:
    struct Face;
    explicit Font(std::string name);
    const Face* FaceFor(FontStyle style) const;

    std::string name_;
    std::array<std::unique_ptr<Face>, 4> faces_;
};

}  // namespace Tovak::Engine
