/*
 * Plain holder of one symbol's code, prefabs and size, read through the settings interface.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "slots/contracts/solo/ISymbolSettings.h"

namespace Tovak::Slots {

// One symbol of a solo game's symbol list, as the game's scene sets it.
class SymbolSetting final : public ISymbolSettings {
public:
    SymbolSetting() = default;
    SymbolSetting(std::string code, std::shared_ptr<Di::ISceneTemplate> prefab,
                  std::shared_ptr<Di::ISceneTemplate> animationPrefab = nullptr, int size = 1)
        : _code(std::move(code)),
          _prefab(std::move(prefab)),
          _animationPrefab(std::move(animationPrefab)),
          _size(size) {}

    const std::string& Code() const override { return _code; }
    std::shared_ptr<Di::ISceneTemplate> Prefab() const override { return _prefab; }
    std::shared_ptr<Di::ISceneTemplate> AnimationPrefab() const override { return _animationPrefab; }
    int Size() const override { return _size; }
    // Decided by the main prefab alone: a setting with only an animation prefab still counts as
    // blank, whatever its code.
    bool IsBlankSymbol() const override { return _prefab == nullptr; }

    std::string _code;
    std::shared_ptr<Di::ISceneTemplate> _prefab;
    std::shared_ptr<Di::ISceneTemplate> _animationPrefab;
    // The number of consecutive strip cells one symbol covers; SymbolTable::ParseReel numbers
    // those cells from 0 to size - 1.
    int _size = 1;
};

}  // namespace Tovak::Slots
