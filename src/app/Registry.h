#pragma once

namespace huevella {

/// Makes every scene known by its name and every template by its path.
void RegisterScenesAndTemplates();

}  // namespace huevella
