#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"

namespace huevella {

/// A real HTTP server on a free loopback port that answers as the test tells it to, and with 404
/// where it was told nothing. It runs on other threads.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        std::optional<std::string> Header(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(std::string_view path = {}) const;

    /// From now on answers GET and POST of that path so.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Serve(const std::string& path, ByteView body);
    void Serve(const std::string& path, std::function<Reply(const Request&)> answer);

    /// Keeps the answers for that path back until they are released.
    void Hold(const std::string& path);
    void Release(const std::string& path);

    /// Those that have come in for that path, held ones too, oldest first.
    std::vector<Request> Requests(std::string_view path) const;
    int Count(std::string_view path) const { return static_cast<int>(Requests(path).size()); }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace huevella
