/*
 * Copies each address to the list and always reports success.
 */
#include "apps/vandrel-play/OpenedPages.h"

namespace Tovak::Play {

bool OpenedPages::OpenUrl(std::string_view url) {
    pages_.emplace_back(url);
    return true;
}

}  // namespace Tovak::Play
