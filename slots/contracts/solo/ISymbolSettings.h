#pragma once

#include <memory>
#include <string>

namespace Tovak::Di {
class ISceneTemplate;
}  // namespace Tovak::Di

namespace Tovak::Slots {

// One symbol of a solo game's symbol list.
class ISymbolSettings {
public:
    virtual ~ISymbolSettings() = default;

    // The code used in the strips.
    virtual const std::string& Code() const = 0;
    // The template of the symbol's view on the reel; none for a blank symbol.
    virtual std::shared_ptr<Di::ISceneTemplate> Prefab() const = 0;
    // The template laid over the symbol while it plays its win; may be missing.
    virtual std::shared_ptr<Di::ISceneTemplate> AnimationPrefab() const = 0;
    // Cells the symbol covers: 1 single, 2 and more stacked.
    virtual int Size() const = 0;
    // Prefab is missing.
    virtual bool IsBlankSymbol() const = 0;
};

// One cell of a parsed strip: the symbol's hash (its index in the symbol list; -1 for a blank or unknown
// cell) and its place in a stack (0 for a single symbol and a stack's first cell).
struct ParsedSymbol {
    static constexpr int BlankSymbolHash = -1;

    int Hash = BlankSymbolHash;
    int Pivot = 0;

    static constexpr ParsedSymbol BlankSymbol() { return {}; }
    bool operator==(const ParsedSymbol&) const = default;
};

}  // namespace Tovak::Slots
