/*
 * Runs an HTTP server on its own threads and lets the test script its answers. Every GET and POST
 * goes to State::Answer, which records the request, waits while its path is held, and then calls
 * the route's function. The test's thread changes routes and holds under the same mutex.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace huevella {

// Shared by the test's thread and the server's. The mutex guards the routes, holds, requests and
// closing flag.
struct LoopbackServer::State {
    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so that a test can see a held request arrive and then release
        // it.
        requests.push_back(request);
        released.wait(lock, [&] { return closing || !held.contains(request.path); });
        const auto route = routes.find(request.path);
        if (route == routes.end()) return {.status = 404};
        // The function is copied and called without the lock, so it may itself call Serve or
        // Requests, and a slow answer does not block other paths.
        const auto answer = route->second;
        lock.unlock();
        return answer(request);
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, std::function<Reply(const Request&)>> routes;
    std::set<std::string> held;
    std::vector<Request> requests;
    bool closing = false;
};

std::optional<std::string> LoopbackServer::Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Names must match in case too, and the first of several equal ones wins.
        if (key == name) return value;
    }
    return std::nullopt;
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        const Reply reply =
            state->Answer({in.method, in.path, {in.headers.begin(), in.headers.end()}, in.body});
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
        for (const auto& [name, value] : reply.headers) out.headers.emplace(name, value);
    };
    state->server.Get(".*", handler).Post(".*", handler);
    // A connection that is kept open would hold up the server's end for seconds.
    state->server.set_keep_alive_max_count(1);
    state->server.set_tcp_nodelay(true);

    // The port is bound before the thread starts, so Url is valid once the constructor returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0) throw std::runtime_error("No free loopback port");
    // Waiting until the server runs means that stop() in the destructor has a running server to
    // end.
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::scoped_lock lock(state->mutex);
        // Held requests have to be let go first, or their handlers would keep the listener from
        // ending and the join would hang.
        state->closing = true;
    }
    state->released.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", state->port, path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    Serve(path, [reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

void LoopbackServer::Serve(const std::string& path, ByteView body) {
    Serve(path, std::string(AsText(body)), 200);
}

void LoopbackServer::Serve(const std::string& path, std::function<Reply(const Request&)> answer) {
    std::scoped_lock lock(state->mutex);
    state->routes[path] = std::move(answer);
}

void LoopbackServer::Hold(const std::string& path) {
    std::scoped_lock lock(state->mutex);
    state->held.insert(path);
}

void LoopbackServer::Release(const std::string& path) {
    std::scoped_lock lock(state->mutex);
    state->held.erase(path);
    // Wakes every waiting request, and those whose own path is still held go back to waiting.
    state->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view path) const {
    std::scoped_lock lock(state->mutex);
    std::vector<Request> matching = state->requests;
    std::erase_if(matching, [&](const Request& request) { return request.path != path; });
    return matching;
}

}  // namespace huevella
