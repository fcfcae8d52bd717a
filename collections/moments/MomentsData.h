#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tovak::Application {

// The moments' art catalogue, a data asset shipped with the game: for each album id the address of its title
// art and of a template holding one logo per set of that album (a MomentsSetLogoViewsHolder). Albums the
// catalogue does not list show without art.
class MomentsData {
public:
    // The art of one album.
    class AlbumData {
    public:
        AlbumData(std::string id, std::string albumTitle, std::string setTitles)
            : _id(std::move(id)), _albumTitle(std::move(albumTitle)), _setTitles(std::move(setTitles)) {}
        const std::string& Id() const { return _id; }
        const std::string& Title() const { return _albumTitle; }
        const std::string& SetTitles() const { return _setTitles; }

    private:
        std::string _id;
        std::string _albumTitle;
        std::string _setTitles;
    };

    explicit MomentsData(std::vector<AlbumData> albums) : _albums(std::move(albums)) {}

    // The title art's address of the first entry of that album id (exact comparison); none without one.
    std::optional<std::string> GetAlbumTitleReferenceById(const std::string& albumId) const;
    // The set logos' address of the first entry of that album id; none without one.
    std::optional<std::string> GetSetTitlesReferenceById(const std::string& albumId) const;
    const std::vector<AlbumData>& Albums() const { return _albums; }

private:
    const AlbumData* Find(const std::string& albumId) const;

    std::vector<AlbumData> _albums;
};

// Where the art catalogue is, for the views that are not given the album loader.
class MomentsDataHelper {
public:
    static constexpr const char* DefaultAddress = "Moments/MomentsData";

    explicit MomentsDataHelper(std::string momentsData = DefaultAddress)
        : _momentsData(std::move(momentsData)) {}
    // The catalogue's address.
    const std::string& MomentsData() const { return _momentsData; }

private:
    std::string _momentsData;
};

}  // namespace Tovak::Application
