#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/io/Files.h"

namespace huevella {

struct ServiceRequest {
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    /// Where the service is reached, as `ContentService::Address`.
    std::string serviceAddress;

    /// Empty when it was not sent.
    std::string Header(const std::string& lowerCaseName) const;
    /// True when that is what its "secret" header says.
    bool HasSecret(std::string_view secret) const;
};

struct ServiceResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;

    /// The file's bytes, or status 404.
    static ServiceResponse FromFile(const Path& file, std::string contentType);
};

/// An address that the service answers besides its own. `answer` runs on one of the service's
/// threads, perhaps on several at once.
struct ServiceRoute {
    /// "GET" or "POST".
    std::string method;
    std::string path;
    std::function<ServiceResponse(const ServiceRequest&)> answer;
};

/// The game-data service in small: an HTTP server on a free loopback port that hands out a folder
/// of packed pictures. It runs on threads of its own from construction to destruction.
class ContentService {
public:
    /// `folder` is what huevella-pack wrote. Throws when no port can be had.
    explicit ContentService(Path folder);
    ~ContentService();

    /// Such as "http://127.0.0.1:40123", without a slash at the end.
    const std::string& Address() const;
    /// The access token that the view-urls request must carry: fresh for every service.
    const std::string& Secret() const;

    /// May be called at any time. It replaces an earlier route with that method and path.
    void AddRoute(ServiceRoute route);

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace huevella
