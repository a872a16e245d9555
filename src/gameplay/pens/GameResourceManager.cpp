/*
 * Answers questions about the pen catalogue by combining it with the saved state in `GameData`.
 * Locks are looked up at the time of the call, so the answers follow the saved state. The sum of
 * required pictures is instead taken once at the start, and the progress of a single pen depends
 * on it.
 */
#include "gameplay/pens/GameResourceManager.h"

#include <algorithm>
#include <ranges>

#include "data/state/GameData.h"

namespace huevella {
namespace {

constexpr int ALWAYS_READY_PEN = 1;
constexpr float PICTURES_PER_PEN = 5;

bool IsLocked(const PenData& pen) {
    return !GameData::GetPenUnlock(pen.penID);
}

}  // namespace

void GameResourceManager::OnCreate() {
    Instance = this;
}

void GameResourceManager::OnStart() {
    for (const auto& [id, pen] : gamePenData.penDataDict) {
        totalRequiredPictures += pen.requirePicturesToUnlock;
    }
}

const PenData* GameResourceManager::GetFirstLockedPen() const {
    for (const auto& [id, pen] : gamePenData.penDataDict) {
        if (IsLocked(pen)) return &pen;
    }
    return nullptr;
}

const PenData* GameResourceManager::GetFirstLockedPenAndNotShow() const {
    // This query can write saved state: after the last pen was offered, the stored id goes back to
    // 0. The search wants ids above the stored one, so pen 0 is passed over then.
    if (GameData::ShownPenId() == LastPenId()) GameData::SetShownPenId(0);
    for (const auto& [id, pen] : gamePenData.penDataDict) {
        if (IsLocked(pen) && id > GameData::ShownPenId()) return &pen;
    }
    return nullptr;
}

float GameResourceManager::GetPercentToUnlockPen(const PenData& penData) const {
    const int completed = GameData::CompletedPicturesCount();
    if (penData.penID == ALWAYS_READY_PEN || completed > totalRequiredPictures) return 1;

    const auto& pens = gamePenData.penDataDict;
    // Progress counts from the preceding pen's requirement, which is why the ids must have no gap:
    // `at` throws for a missing one. With 10 before it and 13 completed, a pen is at 3 / 5 = 0.6.
    // A preceding requirement of 1 is counted as 0.
    const int previous = penData.penID > 0 ? pens.at(penData.penID - 1).requirePicturesToUnlock : 0;
    const int headStart = previous == 1 ? 1 : 0;
    return std::min((completed - previous + headStart) / PICTURES_PER_PEN, 1.0f);
}

float GameResourceManager::GetPercentToUnlockPen() const {
    const PenData* pen = GetFirstLockedPen();
    if (!pen) return -1;
    return static_cast<float>(GameData::CompletedPicturesCount()) / pen->requirePicturesToUnlock;
}

float GameResourceManager::GetUnlockedPensPercentage() const {
    const auto ids = gamePenData.penDataDict | std::views::keys;
    return static_cast<float>(std::ranges::count_if(ids, &GameData::GetPenUnlock)) / PenCount();
}

int GameResourceManager::LastPenId() const {
    return PenCount() - 1;
}

int GameResourceManager::LastLockedId() const {
    for (const auto& [id, pen] : gamePenData.penDataDict | std::views::reverse) {
        if (IsLocked(pen)) return id;
    }
    return 0;
}

}  // namespace huevella
