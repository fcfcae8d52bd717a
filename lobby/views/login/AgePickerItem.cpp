/*
 * Writes the wheel's index as the age, so entry 0 reads "0".
 */
#include "lobby/views/login/AgePickerItem.h"

#include <string>

namespace Tovak::Application::Views {

void AgePickerItem::Fill(int index) {
    if (_ageText) {
        _ageText->SetText(std::to_string(index));
    }
}

}  // namespace Tovak::Application::Views
