#pragma once

#include <memory>
#include <string>

namespace Tovak::Di {
class ISceneTemplate;
}  // namespace Tovak::Di

namespace Tovak::SlotClient {

// One symbol of a game's symbol list.
class ISymbolSettings {
public:
    virtual ~ISymbolSettings() = default;

    // The code used in reel strips, pay rules and outcomes.
    virtual const std::string& Code() const = 0;
    // The template of the symbol's view; none for a blank symbol.
    virtual std::shared_ptr<Di::ISceneTemplate> Prefab() const = 0;
    // Stack height in strip positions.
    virtual int Size() const = 0;
    // A blank symbol has no template: it gets no view and is never a random filler.
    virtual bool IsBlankSymbol() const = 0;
};

// A symbol as the scene sets it.
class SymbolSetting final : public ISymbolSettings {
public:
    SymbolSetting() = default;
    SymbolSetting(std::string code, std::shared_ptr<Di::ISceneTemplate> animationPrefab, int size = 1)
        : _code(std::move(code)), _animationPrefab(std::move(animationPrefab)), _size(size) {}

    const std::string& Code() const override { return _code; }
    std::shared_ptr<Di::ISceneTemplate> Prefab() const override { return _animationPrefab; }
    int Size() const override { return _size; }
    bool IsBlankSymbol() const override { return _animationPrefab == nullptr; }

    std::string _code;
    std::shared_ptr<Di::ISceneTemplate> _animationPrefab;
    int _size = 1;
};

}  // namespace Tovak::SlotClient
