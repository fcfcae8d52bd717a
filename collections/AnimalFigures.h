#pragma once

#include <string>

#include "framework/assets/DrawnFigure.h"

namespace Tovak::Application::AnimalFigures {

// The album's drawn picture of an animal of the collections' table by its id ("fox", "octopus", "acorn"...):
// its head or whole body in flat shapes, with what tells it apart (ears, horns, stripes, fins, a beak...).
// No backdrop: the caller lays the figure on a disc of its own. An id the table does not know gives a paw.
Framework::DrawnFigure Figure(const std::string& animal);

}  // namespace Tovak::Application::AnimalFigures
