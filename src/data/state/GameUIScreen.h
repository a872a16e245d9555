#pragma once

namespace huevella {

/// The views of the home screen.
enum class GameUIScreen { Library = 0, Category = 1, MyWork = 2, Daily = 3 };

}  // namespace huevella
