/*
 * Looks up an album's art addresses by scanning the catalogue's entries in order.
 */
#include "collections/moments/MomentsData.h"

namespace Tovak::Application {

// The pointer leads into _albums, so it is valid only as long as the catalogue lives. Null means
// that the id is not listed.
const MomentsData::AlbumData* MomentsData::Find(const std::string& albumId) const {
    for (const AlbumData& album : _albums) {
        if (album.Id() == albumId) {
            return &album;
        }
    }
    return nullptr;
}

std::optional<std::string> MomentsData::GetAlbumTitleReferenceById(const std::string& albumId) const {
    const AlbumData* album = Find(albumId);
    // An entry that is listed with an empty address still returns a value; only an unlisted album
    // gives none.
    return album != nullptr ? std::optional<std::string>(album->Title()) : std::nullopt;
}

std::optional<std::string> MomentsData::GetSetTitlesReferenceById(const std::string& albumId) const {
    const AlbumData* album = Find(albumId);
    return album != nullptr ? std::optional<std::string>(album->SetTitles()) : std::nullopt;
}

}  // namespace Tovak::Application
