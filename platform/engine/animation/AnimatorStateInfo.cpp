/*
 * Tests a state snapshot against a name or tag by hashing the text asked for, since the snapshot
 * carries hashes and no strings.
 */
#include "platform/engine/animation/AnimatorStateInfo.h"

#include "platform/engine/animation/StringToHash.h"

namespace Tovak::Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return StringToHash(tag) == tagHash;
}

}  // namespace Tovak::Engine
