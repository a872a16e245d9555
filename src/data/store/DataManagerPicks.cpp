/*
 * Draws a random picture id to suggest, from the free, per-category or ads list while the network
 * is reachable and from the loaded pictures otherwise. A draw is repeated until a picture passes
 * the checks, and 0 means that none was found. Every listed id must be known to
 * GetPictureDataById, since the result is dereferenced at once.
 */
#include "data/store/DataManager.h"
#include "engine/core/Random.h"
#include "engine/runtime/Application.h"

// A picture that turns out to be unlocked is struck off its list, so that later picks get quicker.

namespace huevella {
namespace {

constexpr int MAX_DRAWS = 100;
/// So many draws insist on a picture whose thumbnail is at hand.
constexpr int CHOOSY_DRAWS = 50;

// The list must not be empty, so callers test Count() first. The upper bound is exclusive: 3 ids
// give an index from 0 to 2.
int DrawFrom(const IndexedSet<int>& ids) {
    return ids[Random::Int(0, ids.Count())];
}

}  // namespace

void DataManager::AddIdToLoadedListIds(int id) {
    if (std::ranges::find(loadedPictureIds, id) == loadedPictureIds.end()) {
        loadedPictureIds.push_back(id);
    }
}

int DataManager::GetRandomFreePictureId() {
    if (!Application::IsNetworkReachable()) return GetRandomLoadedPictureId();

    for (int draw = 1; draw <= MAX_DRAWS && libraryFreePictureIds.Count() > 0; ++draw) {
        const int id = DrawFrom(libraryFreePictureIds);
        if (GetPictureDataById(id)->isUnlocked) {
            libraryFreePictureIds.Remove(id);
        } else if (IsWorthSuggesting(id, draw)) {
            return id;
        }
    }
    return 0;
}

int DataManager::GetRandomFreePictureIdInCurrentCategory(int categoryId) {
    // The fallback ignores the category, so offline the picture may belong to another one.
    if (!Application::IsNetworkReachable()) return GetRandomLoadedPictureId();

    const auto listed = freePicturesDictByCategory.find(categoryId);
    if (listed == freePicturesDictByCategory.end()) return 0;

    // A reference, so that what is erased below stays gone for later picks.
    PictureList& pictures = listed->second;
    for (int draw = 1; draw <= MAX_DRAWS && !pictures.empty(); ++draw) {
        const auto picture = Random::Pick(pictures);
        if (picture->IsUnlocked()) {
            std::erase(pictures, picture);
        } else if (IsWorthSuggesting(picture->Id(), draw)) {
            return picture->Id();
        }
    }
    return 0;
}

int DataManager::GetRandomAdsPictureId() {
    if (!Application::IsNetworkReachable()) return GetRandomLoadedPictureId();

    // This needs no limit on draws, because a pass either returns or shortens the list.
    while (libraryAdsPictureIds.Count() > 0) {
        const int id = DrawFrom(libraryAdsPictureIds);
        if (!GetPictureDataById(id)->isUnlocked) return id;
        libraryAdsPictureIds.Remove(id);
    }
    return 0;
}

int DataManager::GetRandomLoadedPictureId() {
    // Unlocked pictures stay in this list, so the limit ends the loop when it holds nothing else.
    for (int draw = 1; draw <= MAX_DRAWS && !loadedPictureIds.empty(); ++draw) {
        const int id = Random::Pick(loadedPictureIds);
        if (!GetPictureDataById(id)->isUnlocked) return id;
    }
    return 0;
}

bool DataManager::IsWorthSuggesting(int id, int draw) {
    // Draws 1 to 50 need a ready picture; draws 51 to 100 do without. Completed pictures fail
    // throughout but stay listed, hence the callers' limit.
    return (draw > CHOOSY_DRAWS || readyPictureIds.Contains(id)) &&
           !GetPictureDataById(id)->isCompleted;
}

}  // namespace huevella
