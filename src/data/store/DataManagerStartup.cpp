/*
 * Loads the catalogue at start-up and tells the listeners when the data is built. LoadData is the
 * spine: it asks the service for the catalogue's address, then sleeps on a completion source while
 * callbacks download the catalogue or fall back to a local one. A second source holds it until the
 * binary segments are read. Each path that gets the catalogue has to complete the first source, or
 * start-up stays at that wait.
 */
#include "data/service/APIRestClient.h"
#include "data/state/GamePlayerPrefs.h"
#include "data/store/DataManager.h"

namespace huevella {

void DataManager::Initialize() {
    auto& downloads = APIRestClient::Instance->OnPictureDataDownloadCompleted;
    // Removing first keeps a second Initialize from subscribing twice and handling each download
    // twice.
    downloads.Remove(*this, &DataManager::OnPictureDataDownloadCompleted);
    downloads.Add(*this, &DataManager::OnPictureDataDownloadCompleted);
    StartRoutine(*this, LoadData());
}

Routine DataManager::LoadData() {
    // A source completes only once, so every load needs fresh ones, made before the request whose
    // callback completes them.
    loadMainDataCompletionSource = {};
    loadBinarySegmentCompletionSource = {};
    isCatalogueFromService = false;
    // The storages come before the request, because LoadFromLocal looks into cloudStorage when the
    // request fails.
    LoadCloudStorageIfNotExists();
    LoadGameStorageIfNotExists();

    GetURLFlatCloudData();
    co_await loadMainDataCompletionSource;
    StartRoutine(*this, ReadCachedPictureBinarySegments());
    co_await loadBinarySegmentCompletionSource;

    BuildData();
    InvokeLoadDataListeners();
}

void DataManager::GetURLFlatCloudData() {
    APIRestClient::Instance->GetMainDataCachedInfo({*this, &DataManager::OnGetMainDataFinished});
}

void DataManager::OnGetMainDataFinished(bool success, const URLCachedInfo& info) {
    // A successful answer without an address counts as a failure.
    if (success && !info.url.empty()) {
        GetMainGameCloudData(info.url);
    } else {
        LoadFromLocal();
    }
}

void DataManager::GetMainGameCloudData(const std::string& url) {
    APIRestClient::Instance->GetMainData(url, {*this, &DataManager::LoadMainDataFromCloudData});
}

void DataManager::LoadMainDataFromCloudData(const std::string& url, bool success,
                                            CloudGameData data) {
    if (!success) return LoadFromLocal();
    // The catalogue and its flag are set before the source is completed, since LoadData goes on to
    // build from them.
    ReplaceCatalogue(std::move(data));
    isCatalogueFromService = true;
    // The address serves as the version. LoadFromLocal takes an empty one to mean that the local
    // catalogue can't be used.
    GamePlayerPrefs::SetCurrentDataVersion(url);
    SetLoadMainDataCompletionSource(true);
}

void DataManager::LoadFromLocal() {
    // Both files were read when the start-up began, and a damaged catalogue was read as empty.
    if (GamePlayerPrefs::CurrentDataVersion().empty() || cloudStorage.mainGameData->IsEmpty()) {
        StartRoutine(*this, LoadFromBuild());
    } else {
        SetLoadMainDataCompletionSource(true);
    }
}

void DataManager::SetLoadMainDataCompletionSource(bool value) {
    loadMainDataCompletionSource.Complete(value);
}

void DataManager::SetLoadBinarySegmentCompletionSource(bool value) {
    loadBinarySegmentCompletionSource.Complete(value);
}

void DataManager::RegisterLoadDataListener(Callback<> action) {
    // Registering doesn't call the action, so one that is added after a load hears only of the
    // next.
    loadDataActions.Add(std::move(action));
}

void DataManager::UnregisterLoadDataListener(const Callback<>& action) {
    loadDataActions.Remove(action);
}

void DataManager::InvokeLoadDataListeners() {
    loadDataActions.Call();
}

}  // namespace huevella
