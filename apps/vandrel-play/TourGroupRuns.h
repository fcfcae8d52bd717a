#pragma once

#include <string>
#include <vector>

namespace Tovak::Play {

// Runs each group of the tour's stops in a process of its own, one after another: this program with the
// arguments given, less any --stops, and the group's own "--stops", so that every group starts a fresh player
// (a data folder given with --data-dir holds a folder of each group's, named after its first stop). Returns 0
// when every group reached its stops, 1 when one did not or could not be started (each such group named on
// standard error).
int RunTourGroups(const char* program, const std::vector<std::string>& arguments,
                  const std::vector<std::vector<std::string>>& groups);

// The stops of a group as --stops takes them: "tutorial,lobby,store".
std::string StopsArgument(const std::vector<std::string>& stops);

}  // namespace Tovak::Play
