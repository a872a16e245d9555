#pragma once

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/collections/CallbackList.h"
#include "data/collections/IndexedSet.h"
#include "data/records/BuiltInData.h"
#include "data/records/PictureKey.h"
#include "data/records/SLCategoryData.h"
#include "data/records/SLPictureData.h"
#include "engine/async/Signal.h"
#include "engine/core/Callback.h"
#include "engine/io/Files.h"

namespace huevella {

struct Bitmap;
struct Sprite;
class Texture;

/// Gets a picture's image, or null when there is none to be had.
using PictureTextureCallback = Callback<PictureKey, std::shared_ptr<Texture>>;

using PictureList = std::vector<std::shared_ptr<SLPictureData>>;
using PictureSet = IndexedSet<std::shared_ptr<SLPictureData>>;

/// The store of the catalogue, the player's progress and the pictures' images. Main thread only.
///
/// The catalogue is settled when the load-data listeners are called, and pointers into it hold from
/// then on.
class DataManager : public Owner {
public:
    /// The id of the catalogue view that is the library.
    static constexpr int HOME_VIEW = 27;

    static DataManager& Instance();

    // Lookups

    /// What every thumbnail's and level bundle's address begins with: the catalogue's own prefix
    /// when this run downloaded it, else the service's address.
    std::string PrefixUrl() const;

    /// Null when the catalogue lacks it.
    const CloudPicture* GetCloudPictureById(int id) const;
    const CloudCategory* GetCloudCategoryById(int id) const;

    /// Never null: a picture without a record gets one, and it is saved with the rest.
    std::shared_ptr<PictureData> GetPictureDataById(int id);
    std::shared_ptr<PictureData> GeneratePictureDataIfNeed(int id);

    /// Without a record these give null, a new stored record, and a blank one that is not stored.
    std::shared_ptr<CategoryData> GetCategoryDataById(int id) const;
    std::shared_ptr<CategoryData> GenerateCategoryDataIfNeed(int id);
    std::shared_ptr<CategoryData> GetCollectionDataInGameStorage(int id) const;

    /// A new wrapper each time, never null. For an unknown id it wraps nothing.
    std::shared_ptr<SLPictureData> GetSLPictureDataById(int id) const;
    std::shared_ptr<SLCategoryData> GetSLCategoryDataById(int id) const;

    /// These do nothing where there is no record yet.
    void UnlockPicture(int id);
    void UnlockCollection(int id);

    // Start-up

    /// Starts loading and returns at once. The catalogue comes from the service, else from the
    /// local copy, else from the built-in one. `APIRestClient` must be live.
    void Initialize();

    /// Listeners are called once the data is built. An equal one is registered only once.
    void RegisterLoadDataListener(Callback<> action);
    void UnregisterLoadDataListener(const Callback<>& action);

    /// Steps of the start-up: read the two files, then fill the lists and sets and write both back.
    /// A file that is missing or damaged gives empty data; damaged progress is also set aside.
    void LoadCloudStorageIfNotExists();
    void LoadGameStorageIfNotExists();
    void BuildData();

    // Files

    static Path THUMBNAIL_PATH();
    static Path FULL_COLOR_PATH();
    static Path GAME_STORAGE_LOCAL_PATH();
    static Path CLOUD_MAIN_STORAGE_LOCAL_PATH();
    /// Where the built-in data lies.
    static Path APP_DATA_PATH();

    /// These write nothing before the start-up has read the file, and ignore a failure to write.
    void SaveGameStorage();
    void SaveCloudStorage();

    /// Empty while there is nothing to write.
    Bytes FlatBufferSerializeGameStorage() const;
    Bytes FlatBufferSerializeMainCloudStorage() const;

    /// Empty when the file is missing or can't be read.
    static Bytes LoadStorageFlatBuffer(const Path& path);
    /// No bytes are empty data; damaged bytes give nothing.
    static std::optional<GameStorage> DeserializeGameStorage(ByteView data);
    static std::optional<CloudGameData> DeserializeMainCloudStorage(ByteView data);

    // Images. The store keeps no texture: one lives only as long as those who asked for it keep it.

    /// Answers once, from the file or by downloading the thumbnail; at once with null when there is
    /// no file and no such picture. After a failed download it waits for the next request's answer.
    void GetTextureByPictureKey(PictureKey key, PictureTextureCallback callback,
                                DataRegion dataRegion);
    void GetCurrentPictureTextureById(int id, PictureTextureCallback callback,
                                      DataRegion dataRegion);
    void GetFullColorPictureTextureById(int id, PictureTextureCallback callback,
                                        DataRegion dataRegion);

    void AddPictureTextureCallback(PictureKey key, PictureTextureCallback callback);
    /// Drops every callback that waits for the key.
    void RemovePictureTextureCallback(PictureKey key);
    /// Answers and forgets every callback that waits for the key.
    void InvokePictureTextureCallbackByKey(PictureKey key, std::shared_ptr<Texture> texture);
    /// Queues the download of the thumbnail, which also stands in for a missing snapshot.
    void CheckDownloadOriginalTextureByKey(PictureKey key, DataRegion dataRegion);
    /// Keeps a download that decodes as the picture's thumbnail, and answers those who wait.
    void OnPictureDataDownloadCompleted(PictureKey key, const Bytes& bytes);
    /// Tells the picture's update handlers.
    void InvalidatePictureTexture(PictureKey key);

    static Path ThumbnailPathForId(int id);
    static Path FullColorPathForId(int id);
    static Path GetPathByKey(PictureKey key);
    static bool IsFileExistsByKey(PictureKey key);
    /// Whether the thumbnail's file exists.
    static bool IsOriginalBinaryDataPictureExists(int pictureId);

    /// Write the thumbnail's PNG and the snapshot's. Failures are ignored.
    static void SavePictureBinaryData(int pictureId, ByteView binaryData);
    static void SaveCurrentBinaryDataForPicture(int pictureId, ByteView currentData);
    static void SaveFullColorPictureTexture(int pictureId, const Texture& texture2D);

    /// The snapshot, read at once. Empty when it is missing or damaged.
    static Sprite LoadFullPictureImageFromFile(int id);
    /// Null for bytes that are no PNG.
    static std::shared_ptr<Texture> GetTexture2DByBytes(ByteView bytes);

    // The library and the player's work

    /// The library view's categories, bonus ones included.
    const std::vector<CloudCategory>& LibraryCloudCategories() const;
    const std::unordered_map<int, PictureList>& FreePicturesDictByCategory() const {
        return freePicturesDictByCategory;
    }
    /// The latest picture comes first in both.
    const PictureSet& InprogressPictureIndexedSet() const { return inprogressPictureIndexedSet; }
    const PictureSet& CompletedPictureIndexedSet() const { return completedPictureIndexedSet; }

    /// Stamps the picture and puts it at the front of the set.
    void AddPictureToInprogress(std::shared_ptr<SLPictureData> slPictureData);
    void RemovePictureFromInprogress(std::shared_ptr<SLPictureData> slPictureData);
    /// The same, and takes it out of the in-progress set.
    void AddPictureToCompleted(std::shared_ptr<SLPictureData> slPictureData);
    void RemovePictureFromCompleted(std::shared_ptr<SLPictureData> slPictureData);
    /// Makes the picture untouched again.
    void ClearImageData(int id);

    /// Notes that a cell has shown this picture. Offline, only such pictures are suggested.
    void AddIdToLoadedListIds(int id);

    /// A picture that the player has not opened yet, or 0.
    int GetRandomFreePictureId();
    int GetRandomFreePictureIdInCurrentCategory(int categoryId);
    int GetRandomAdsPictureId();

    void RegisterPictureUpdatedEventHandler(int pictureId, Callback<int> handler);
    void UnregisterPictureUpdatedEventHandler(int pictureId, const Callback<int>& handler);
    void InvokePictureUpdatedEventHandlers(int pictureId);

private:
    struct ImageRequest {
        PictureKey key;
        DataRegion dataRegion;
    };

    DataManager();

    Routine LoadData();
    void GetURLFlatCloudData();
    void OnGetMainDataFinished(bool success, const URLCachedInfo& info);
    void GetMainGameCloudData(const std::string& url);
    void LoadMainDataFromCloudData(const std::string& url, bool success, CloudGameData data);
    void LoadFromLocal();
    void SetLoadMainDataCompletionSource(bool value);
    void SetLoadBinarySegmentCompletionSource(bool value);
    void InvokeLoadDataListeners();

    Routine LoadFromBuild();
    Routine ReadCachedPictureBinarySegments();
    Signal<std::vector<int>> ExtractSegmentsData(std::vector<PictureBinarySegment> segments,
                                                 Bytes cachedSegmentData) const;
    static void EnsureDirectoriesCreated();

    void ReplaceCatalogue(CloudGameData catalogue);
    void ForgetBuiltData();
    void IndexPictures();
    void IndexCategories();
    void FindLibrary();
    void ListLibraryPictures();
    void ListPlayedPictures();

    void SaveGameStorageFlatBuffer();
    void SaveMainCloudStorageFlatBuffer();

    void ReadNextImageOf(int pictureId);
    void OnImageRead(ImageRequest request, std::optional<Bitmap> image);
    bool IsImageAwaited(PictureKey key) const;
    void AnswerWithImage(PictureKey key, Bitmap image);

    int GetRandomLoadedPictureId();
    bool IsWorthSuggesting(int id, int draw);

    CloudStorage cloudStorage;
    /// Whether `cloudStorage` holds the catalogue that this run downloaded.
    bool isCatalogueFromService = false;
    GameStorage gameStorage;
    /// False until the progress file has been read, or a damaged one has been moved out of the way.
    bool mayWriteGameStorage = false;

    Signal<bool> loadMainDataCompletionSource;
    Signal<bool> loadBinarySegmentCompletionSource;
    CallbackList<> loadDataActions;

    std::unordered_map<int, const CloudPicture*> cloudPictureDict;
    std::unordered_map<int, const CloudCategory*> cloudCategoryDict;
    const std::vector<CloudCategory>* libraryCloudCategories = nullptr;
    std::unordered_map<int, PictureList> freePicturesDictByCategory;
    IndexedSet<int> libraryFreePictureIds;
    IndexedSet<int> libraryAdsPictureIds;
    /// Pictures whose thumbnails this start took from the built-in blob.
    IndexedSet<int> readyPictureIds;
    std::vector<int> loadedPictureIds;
    PictureSet inprogressPictureIndexedSet;
    PictureSet completedPictureIndexedSet;

    std::map<PictureKey, CallbackList<PictureKey, std::shared_ptr<Texture>>>
        pictureTextureCallbackDict;
    /// A picture's files are read one at a time: the first request of its line is being read.
    std::unordered_map<int, std::deque<ImageRequest>> textureReadingSemaphores;
    std::unordered_map<int, CallbackList<int>> pictureUpdatedEventHandlers;
};

}  // namespace huevella
