/*
 * Serves a picture's fixed facts from its catalogue entry, and its progress from a record that is
 * fetched by id on first use. Without an entry the display getters fall back to plain defaults,
 * while whatever needs the id or the address throws.
 */
#include "data/records/SLPictureData.h"

#include <algorithm>
#include <stdexcept>

#include "data/store/DataManager.h"

namespace huevella {

int SLPictureData::Id() const {
    return RequireCloudPicture().Id();
}

PictureType SLPictureData::Type() const {
    return cloudPicture ? cloudPicture->Type() : PictureType::Free;
}

std::string SLPictureData::Title() const {
    return cloudPicture ? cloudPicture->Title() : "Level";
}

int SLPictureData::AdsCount() const {
    return cloudPicture ? cloudPicture->AdsCount() : 0;
}

int SLPictureData::CloudVersion() const {
    return cloudPicture ? cloudPicture->Version() : 0;
}

std::string SLPictureData::DataURL() const {
    return RequireCloudPicture().DataUrl();
}

PictureData& SLPictureData::PictureData() const {
    if (!pictureData) pictureData = DataManager::Instance().GeneratePictureDataIfNeed(Id());
    return *pictureData;
}

// Passing null drops the kept record, so the next access asks the store again.
void SLPictureData::SetPictureData(std::shared_ptr<huevella::PictureData> record) {
    pictureData = std::move(record);
}

void SLPictureData::SetCurrentPaintIndex(int value) {
    PictureData().currentPaintIndex = std::max(value, 0);
}

const CloudPicture& SLPictureData::RequireCloudPicture() const {
    if (!cloudPicture) throw std::logic_error("This picture is not in the catalogue");
    return *cloudPicture;
}

int SlPictureDataByLastModifiedComparer::Compare(const std::shared_ptr<SLPictureData>& x,
                                                 const std::shared_ptr<SLPictureData>& y) {
    if (!y) return 1;
    if (!x) return -1;
    // The signs are reversed to put the latest first: x stamped 10:00 against y stamped 12:00 is
    // less, which gives 1, so x sorts after y.
    const auto age = x->LastModified() <=> y->LastModified();
    return std::is_lt(age) ? 1 : std::is_gt(age) ? -1 : 0;
}

}  // namespace huevella
