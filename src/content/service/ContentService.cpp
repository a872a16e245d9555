/*
 * Serves a folder of packed pictures, and routes added by the caller, over HTTP on the loopback
 * address. The Server binds its port and registers its own routes in the constructor, then hands
 * the blocking accept loop to a listener thread. Requests arrive on a pool of workers, where Serve
 * looks for a route and otherwise tries a GET as a picture file. The route table is shared between
 * threads and guarded by a mutex; the address and the secret are settled before the listener
 * starts and are read without one.
 */
#include "content/service/ContentService.h"

#include <charconv>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "content/PackedLayout.h"
#include "data/formats/CatalogueFile.h"
#include "data/service/APIRestClient.h"

namespace huevella {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* BINARY = "application/octet-stream";
// This is also how many answers can run at once.
constexpr int WORKER_THREADS = 4;
// One shifted by 20 is 1,048,576 bytes, or 1 MiB.
constexpr std::size_t LARGEST_REQUEST_BYTES = 1 << 20;

// Each draw of 32 bits is padded to exactly 8 hex digits, so 8 draws fill the 64 characters.
std::string FreshSecret() {
    constexpr int LENGTH = 64;
    std::random_device device;
    std::string secret;
    while (secret.size() < LENGTH) secret += fmt::format("{:08x}", device());
    return secret;
}

/// Takes as long wherever the first difference lies.
bool IsSameSecret(std::string_view given, std::string_view secret) {
    if (given.size() != secret.size()) return false;
    int difference = 0;
    // Differing bits are gathered without leaving the loop, so the result is 0 only if all the
    // characters agree.
    for (std::size_t i = 0; i < secret.size(); ++i) difference |= given[i] ^ secret[i];
    return difference == 0;
}

/// The number after the last slash, or 0.
int PictureIdIn(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
    path.remove_prefix(path.rfind('/') + 1);
    int id = 0;
    // Parsing stops at the first character that is no digit, so "12.png" gives 12. With no number,
    // or one too large for an int, id keeps its 0.
    std::from_chars(path.data(), path.data() + path.size(), id);
    return id;
}

}  // namespace

// The names were put in lower case by Serve, so a name with capitals finds nothing here.
std::string ServiceRequest::Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? "" : found->second;
}

bool ServiceRequest::HasSecret(std::string_view secret) const {
    return IsSameSecret(Header("secret"), secret);
}

ServiceResponse ServiceResponse::FromFile(const Path& file, std::string contentType) {
    auto body = Files::ReadText(file);
    if (!body) return {.status = 404};
    return {.contentType = std::move(contentType), .body = std::move(*body)};
}

class ContentService::Server {
public:
    explicit Server(Path packedFolder) : folder(std::move(packedFolder)) {
        // The socket options must be set before the bind, because that is when the socket is made.
        Configure();
        const int port = http.bind_to_any_port(LOOPBACK);
        if (port < 0) throw std::runtime_error("The content service found no free port");
        address = fmt::format("http://{}:{}", LOOPBACK, port);

        // Both routes and the address are in place before the listener starts, so the first
        // request already finds them.
        AddRoute({"GET", APIRestClient::PATH_GET_MAIN_DATA_CACHED_INFO_V4,
                  [this](const ServiceRequest& request) { return ViewUrls(request); }});
        AddRoute({"GET", fmt::format("/{}", PackedLayout::CATALOGUE),
                  [this](const ServiceRequest&) { return Catalogue(); }});
        // listen_after_bind blocks until the server stops. The flag tells the destructor that it
        // has returned, even if it never got to run.
        listener = std::thread([this] {
            http.listen_after_bind();
            hasEnded = true;
        });
    }

    ~Server() {
        // A stop that comes before the listener has begun would be missed.
        while (!http.is_running() && !hasEnded) std::this_thread::yield();
        // Stopping makes the listener's call return. The join then keeps the routes and the folder
        // alive until no thread uses them.
        http.stop();
        listener.join();
    }

    void AddRoute(ServiceRoute route) {
        // Workers may be looking up a route at this moment.
        const std::lock_guard lock(routesMutex);
        routes[{route.method, route.path}] = std::move(route.answer);
    }

    std::string address;
    const std::string secret = FreshSecret();

private:
    using Answer = decltype(ServiceRoute::answer);

    void Configure() {
        // The server takes ownership of the pool.
        http.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
        // The default options would let another process share the port.
        http.set_socket_options([](socket_t) {});
        // An idle connection would hold on to a worker, and delay the game's exit.
        http.set_keep_alive_max_count(1);
        http.set_tcp_nodelay(true);
        http.set_payload_max_length(LARGEST_REQUEST_BYTES);

        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            ServiceResponse answer = Serve(request);
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType.c_str());
        };
        // One pattern catches every path, so that httplib's own tables stay fixed and new routes
        // go into the guarded map, even while the server runs.
        http.Get(".*", serve);
        http.Post(".*", serve);
    }

    ServiceResponse Serve(const httplib::Request& request) {
        // This is a copy, so the lock is not held while the answer runs, and replacing the route
        // meanwhile cannot destroy it.
        const Answer answer = FindRoute(request.method, request.path);
        // A route wins over a file of the same path, and a POST can't reach the files.
        if (!answer)
            return request.method == "GET" ? PictureFile(request.path) : ServiceResponse{404};

        ServiceRequest plain{.body = request.body, .serviceAddress = address};
        for (const auto& [name, value] : request.headers) {
            std::string lowerCase = name;
            for (char& letter : lowerCase)
                letter = char(std::tolower(static_cast<unsigned char>(letter)));
            // If a header is sent more than once, the last value stays.
            plain.headers[lowerCase] = value;
        }
        return answer(plain);
    }

    Answer FindRoute(const std::string& method, const std::string& path) {
        const std::lock_guard lock(routesMutex);
        const auto found = routes.find({method, path});
        return found == routes.end() ? nullptr : found->second;
    }

    ServiceResponse ViewUrls(const ServiceRequest& request) const {
        if (!request.HasSecret(secret)) return {.status = 401};
        return {.body = nlohmann::json{{"url", address + "/" + PackedLayout::CATALOGUE}}.dump()};
    }

    /// The packer can't know the port, so the address of the pictures is filled in here.
    ServiceResponse Catalogue() const {
        // The file is read anew for each request, so a folder packed again shows up without a
        // restart.
        const auto bytes = Files::Read(folder / PackedLayout::CATALOGUE);
        auto catalogue = bytes ? DecodeCatalogue(*bytes) : std::nullopt;
        if (!catalogue) return {.status = 404};
        catalogue->prefixURL = address + "/";
        return {.contentType = BINARY, .body = std::string(AsText(EncodeCatalogue(*catalogue)))};
    }

    /// Only a number is taken from the address, so that none can lead out of the folder.
    ServiceResponse PictureFile(const std::string& path) const {
        const int id = PictureIdIn(path);
        const std::string level = PackedLayout::Level(id);
        const std::string thumbnail = PackedLayout::Thumbnail(id);
        // The whole path must equal the name built from the number, so another folder or ending
        // before or after that number gives 404.
        if (path == "/" + level) return ServiceResponse::FromFile(folder / level, BINARY);
        if (path == "/" + thumbnail)
            return ServiceResponse::FromFile(folder / thumbnail, "image/png");
        return {.status = 404};
    }

    const Path folder;
    std::mutex routesMutex;
    std::map<std::pair<std::string, std::string>, Answer> routes;
    httplib::Server http;
    // Set on the listener thread and read by the destructor, hence atomic.
    std::atomic<bool> hasEnded = false;
    std::thread listener;
};

ContentService::ContentService(Path folder) : server(std::make_unique<Server>(std::move(folder))) {}

// Defined here because the unique_ptr needs the complete Server to delete it, and the header only
// declares it.
ContentService::~ContentService() = default;

const std::string& ContentService::Address() const {
    return server->address;
}

const std::string& ContentService::Secret() const {
    return server->secret;
}

void ContentService::AddRoute(ServiceRoute route) {
    server->AddRoute(std::move(route));
}

}  // namespace huevella
