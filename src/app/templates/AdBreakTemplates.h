#pragma once

namespace huevella {

/// Registers the notices that precede an interstitial: the game's and the SDK's, each upright and
/// on its side.
void RegisterAdBreakTemplates();

}  // namespace huevella
