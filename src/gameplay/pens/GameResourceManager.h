#pragma once

#include "engine/scene/Component.h"
#include "gameplay/pens/PenData.h"

namespace huevella {

/// Holds the pen catalogue, and knows which pen the player is to be offered next.
class GameResourceManager final : public Component {
public:
    /// The newest one.
    static inline Handle<GameResourceManager> Instance;

    GamePenData gamePenData;

    /// Null when every pen is unlocked.
    const PenData* GetFirstLockedPen() const;
    /// The first locked pen after the one offered last, or null. Once the last pen of the catalogue
    /// has been offered, this makes the offers start over.
    const PenData* GetFirstLockedPenAndNotShow() const;

    /// How near the pen is to being offered: 1 is ready, and a pen that is far off is below 0.
    float GetPercentToUnlockPen(const PenData& penData) const;
    /// Completed pictures over those that the first locked pen needs; -1 when none is locked.
    float GetPercentToUnlockPen() const;
    /// Always 0.
    float GetCurrentPenPercentage(const PenData&) const { return 0; }

    /// Only asks whether every pen is unlocked.
    bool UnlockAllPens() const { return GetFirstLockedPen() == nullptr; }
    /// The share of the pens that are unlocked, from 0 to 1.
    float GetUnlockedPensPercentage() const;

    int PenCount() const { return static_cast<int>(gamePenData.penDataDict.size()); }
    int LastPenId() const;
    /// 0 when none is locked.
    int LastLockedId() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int totalRequiredPictures = 0;
};

}  // namespace huevella
