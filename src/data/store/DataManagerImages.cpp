/*
 * Answers requests for pictures' images from disk or by download. A request first registers its
 * callback under the key, then either joins the picture's reading line or starts a download;
 * whichever image arrives first answers all who wait for that key with one shared texture. Workers
 * only read, decode and write files, while the lines, the callbacks and the textures are handled
 * outside them. A line moves on only when `OnImageRead` pops its first request and starts the
 * next.
 */
#include "data/service/APIRestClient.h"
#include "data/store/DataManager.h"
#include "data/util/Helper.h"
#include "engine/async/Worker.h"
#include "engine/image/Bitmap.h"

// Images are decoded on worker threads, so that a list which is being flung keeps its frame rate.

namespace huevella {

void DataManager::GetCurrentPictureTextureById(int id, PictureTextureCallback callback,
                                               DataRegion dataRegion) {
    GetTextureByPictureKey({id, PictureFormat::CURRENT}, std::move(callback), dataRegion);
}

void DataManager::GetFullColorPictureTextureById(int id, PictureTextureCallback callback,
                                                 DataRegion dataRegion) {
    GetTextureByPictureKey({id, PictureFormat::FULL_COLOR}, std::move(callback), dataRegion);
}

void DataManager::GetTextureByPictureKey(PictureKey key, PictureTextureCallback callback,
                                         DataRegion dataRegion) {
    // The callback must be registered before anything else, since an unknown picture is answered
    // with null within this very call.
    AddPictureTextureCallback(key, std::move(callback));
    if (!IsFileExistsByKey(key)) return CheckDownloadOriginalTextureByKey(key, dataRegion);

    auto& line = textureReadingSemaphores[key.id];
    line.push_back({key, dataRegion});
    // A length of 1 means that no read is under way. Otherwise the running read starts this one
    // when it is done.
    if (line.size() == 1) ReadNextImageOf(key.id);
}

void DataManager::ReadNextImageOf(int pictureId) {
    // One answer serves every callback of a key. If three requests for the same key are queued,
    // the first read answers all three and the other two are dropped here without touching the
    // disk, unless someone has asked again meanwhile.
    auto& line = textureReadingSemaphores[pictureId];
    while (!line.empty() && !IsImageAwaited(line.front().key)) line.pop_front();
    if (line.empty()) {
        textureReadingSemaphores.erase(pictureId);
        return;
    }

    const ImageRequest request = line.front();
    // The task captures just the path, so it doesn't reach into the store from the worker.
    const auto read = [path = GetPathByKey(request.key)] {
        const auto png = Files::Read(path);
        return png ? DecodePng(*png) : std::nullopt;
    };
    ComputeOnWorker(read, {*this, [this, request](std::optional<Bitmap> image) {
                               OnImageRead(request, std::move(image));
                           }});
}

void DataManager::OnImageRead(ImageRequest request, std::optional<Bitmap> image) {
    Guarded([&] {
        if (image) {
            AnswerWithImage(request.key, std::move(*image));
        } else {
            // A file that vanished or doesn't decode is treated like a missing one.
            CheckDownloadOriginalTextureByKey(request.key, request.dataRegion);
        }
    });
    textureReadingSemaphores[request.key.id].pop_front();
    ReadNextImageOf(request.key.id);
}

void DataManager::CheckDownloadOriginalTextureByKey(PictureKey key, DataRegion dataRegion) {
    // For other regions nothing is fetched, and the callbacks stay registered.
    if (dataRegion != DataRegion::Main) return;
    if (const CloudPicture* picture = GetCloudPictureById(key.id)) {
        APIRestClient::Instance->GetPictureData(key, PrefixUrl() + picture->ThumbnailUrl());
    } else {
        InvokePictureTextureCallbackByKey(key, nullptr);
    }
}

void DataManager::OnPictureDataDownloadCompleted(PictureKey key, const Bytes& bytes) {
    // The bytes are copied because the task outlives this call. Decoding comes before saving, so a
    // broken download never replaces a good thumbnail. The file is the thumbnail's even for a
    // `FULL_COLOR` key, so a later request for the snapshot still finds none.
    const auto keep = [id = key.id, bytes] {
        auto image = DecodePng(bytes);
        if (image) SavePictureBinaryData(id, bytes);
        return image;
    };
    ComputeOnWorker(keep, {*this, [this, key](std::optional<Bitmap> image) {
                               if (image) AnswerWithImage(key, std::move(*image));
                           }});
}

bool DataManager::IsImageAwaited(PictureKey key) const {
    const auto waiting = pictureTextureCallbackDict.find(key);
    return waiting != pictureTextureCallbackDict.end() && !waiting->second.IsEmpty();
}

void DataManager::AnswerWithImage(PictureKey key, Bitmap image) {
    InvokePictureTextureCallbackByKey(key, Helper::CreateTexture(std::move(image)));
}

void DataManager::AddPictureTextureCallback(PictureKey key, PictureTextureCallback callback) {
    pictureTextureCallbackDict[key].Add(std::move(callback));
}

void DataManager::RemovePictureTextureCallback(PictureKey key) {
    pictureTextureCallbackDict.erase(key);
}

void DataManager::InvokePictureTextureCallbackByKey(PictureKey key,
                                                    std::shared_ptr<Texture> texture) {
    // The list is taken out first: whoever asks again from a callback waits for the next answer.
    if (const auto waiting = pictureTextureCallbackDict.extract(key)) {
        waiting.mapped().Call(key, std::move(texture));
    }
}

// Handlers are kept by id alone, so a change in either format reaches the same ones.
void DataManager::InvalidatePictureTexture(PictureKey key) {
    InvokePictureUpdatedEventHandlers(key.id);
}

}  // namespace huevella
