#pragma once

namespace huevella {

class ContentService;

/// Has the embedded service hand out the scrambled ad-id document, and points the SDK's settings at
/// it and at its access token. Settings that already name an address or a token are left alone.
void ServeAdIds(ContentService& service);

}  // namespace huevella
