/*
 * Keeps the entries in push order, so that the last one alone decides what Wanted returns, even if
 * it asks for no ad.
 */
#include "QuorvaneFoundation/Ads/BannerAppearance.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace QuorvaneFoundation {

void AppearanceStack::Push(const BannerAppearance& appearance, bool shouldShow) {
    _shouldShow = shouldShow;
    _entries.push_back(appearance);
}

void AppearanceStack::Pop(const SceneObject& ownerObject, bool shouldShow) {
    _shouldShow = shouldShow;
    // Searched from the back: with entries A, B, A, popping A removes the third and leaves the
    // first.
    const auto latest = std::find_if(_entries.rbegin(), _entries.rend(), [&](const auto& entry) {
        return entry.ownerObject.Get() == &ownerObject;
    });
    // A reverse iterator's base() is one past its element, hence the step before it.
    if (latest != _entries.rend()) _entries.erase(std::next(latest).base());
}

// The pointer leads into the vector, so it must not be kept across a Push, Pop or Clear.
const BannerAppearance* AppearanceStack::Wanted() const {
    return _shouldShow && !_entries.empty() && _entries.back().isShown ? &_entries.back() : nullptr;
}

}  // namespace QuorvaneFoundation
