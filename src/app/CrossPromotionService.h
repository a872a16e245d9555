#pragma once

namespace huevella {

class ContentService;

/// Has the embedded service offer one cross-promotion ad with its clip, and take the reports.
/// Call it once the app's secret is settled. Settings that name another service are left alone.
void ServeCrossPromotion(ContentService& service);

}  // namespace huevella
