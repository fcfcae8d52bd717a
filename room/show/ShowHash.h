#pragma once

#include <string>
#include <string_view>

namespace Tovak::Application {

// The 128-bit change marks of the show (MD5 of the parts). Each part is written with its length before it,
// so moving text from one part to the next always changes the mark. No part at all gives the empty mark,
// which stands for nothing.
class ShowHash {
public:
    void Add(std::string_view part);
    // "True" or "False".
    void AddFlag(bool flag) { Add(flag ? std::string_view("True") : std::string_view("False")); }
    std::string Digest() const;

    // The mark of one text; the empty mark for an empty text.
    static std::string Of(std::string_view text);

private:
    std::string text_;
    bool empty_ = true;
};

}  // namespace Tovak::Application
