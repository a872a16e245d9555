#pragma once

#include <queue>
#include <string>

#include "data/records/Catalogue.h"
#include "data/records/PictureKey.h"
#include "engine/core/Event.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace huevella {

struct PictureURL {
    PictureKey key;
    std::string uri;
};

/// Talks to the game-data service and downloads thumbnails. The first one outlives its scene and
/// serves the whole run; a later one destroys its own object.
class APIRestClient : public Component {
public:
    /// After a failure the record is empty.
    using OnGetMainDataCachedInfo = Callback<bool /*success*/, const URLCachedInfo&>;
    using OnGetMainData = Callback<const std::string& /*url*/, bool /*success*/, CloudGameData>;

    static constexpr const char* PATH_GET_MAIN_DATA_CACHED_INFO_V4 = "/v4/games/cn/view-urls";
    /// The most downloads that start in one frame.
    static constexpr int MAX_CONCURRENT_PICTURE_DOWNLOAD = 2;

    static inline Handle<APIRestClient> Instance;

    /// The service's address and token: `url` and `secret` of the settings' section "service".
    static std::string API_ENDPOINT();
    static std::string SECRET();

    /// A GET of `path` on the service, with the identity headers.
    static HttpRequest CreateRequest(std::string_view path);
    /// The token is left out where others could read it on the way.
    static void InjectHeaders(HttpRequest& request);

    /// Asks where the catalogue lies, and answers exactly once.
    Routine IEGetMainDataCachedInfo(OnGetMainDataCachedInfo callback);
    void GetMainDataCachedInfo(OnGetMainDataCachedInfo callback);

    /// Downloads the catalogue, and answers exactly once.
    Routine IEGetMainDataFlatBuffer(std::string url, OnGetMainData callback);
    void GetMainData(std::string url, OnGetMainData callback);

    /// Queues a thumbnail's download, unless the address is no web address.
    void GetPictureData(PictureKey key, std::string url);
    /// Starts a thumbnail's download now.
    void GetPictureDataAsync(const PictureURL& pictureURL);

    /// Raised for each thumbnail that arrives. One that fails raises nothing.
    Event<PictureKey, const Bytes&> OnPictureDataDownloadCompleted;

protected:
    void OnCreate() override;
    void OnAfterUpdate() override;

private:
    std::queue<PictureURL> pictureDownloadQueue;
};

}  // namespace huevella
