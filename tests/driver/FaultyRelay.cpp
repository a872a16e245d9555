/*
 * Relays HTTP requests to a local service and damages chosen answers on the way back. One thread
 * accepts a connection, reads one request, fetches the service's full answer, and sends it on
 * whole or spoiled by the first rule that fits the path. Rules and stalled connections are shared
 * with the calling threads and guarded by `mutex`. The destructor first stops the listener, which
 * ends the thread's loop, and then joins.
 */
#include "driver/FaultyRelay.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace huevella {
namespace {

/// The relay takes the service's port on this host. Both addresses so have one length, and one can
/// be swapped for the other even inside a binary file.
constexpr const char* RELAY_HOST = "127.0.0.2";
constexpr const char* SERVICE_HOST = "127.0.0.1";
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

std::string PortOf(const std::string& address) {
    return address.substr(address.rfind(':') + 1);
}

void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement) {
    // Goes on after the replacement, so text just put in is not searched again.
    for (auto at = text.find(old); at != text.npos; at = text.find(old, at + replacement.size())) {
        text.replace(at, old.size(), replacement);
    }
}

bool IsWholeRequest(const std::string& request) {
    constexpr std::string_view LENGTH = "Content-Length:";
    const auto headEnd = request.find(END_OF_HEAD);
    if (headEnd == request.npos) return false;
    const auto length = request.find(LENGTH);
    // Without the header `find` gives `npos`, which is not below `headEnd`, and the body counts as
    // empty. The same test ignores the words when they stand in the body. With the head's end at
    // 80 and a length of 10, the request is whole at 94 bytes.
    const auto bodySize = length < headEnd ? std::stoul(request.substr(length + LENGTH.size())) : 0;
    return request.size() >= headEnd + END_OF_HEAD.size() + bodySize;
}

// Status 307 has the client repeat the same method and body at the new place.
std::string RedirectTo(const std::string& url) {
    return fmt::format("HTTP/1.1 307 Moved\r\nLocation: {}\r\nConnection: close{}", url,
                       END_OF_HEAD);
}

}  // namespace

// Owns a descriptor and closes it once. A negative one stands for no socket, as after a failed
// accept or a move.
class FaultyRelay::Socket {
public:
    explicit Socket(int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
        : descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~Socket() {
        if (*this) close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }

    bool Listen(const char* host, const std::string& port) const {
        const int yes = 1;
        // Lets the port be taken again while old connections to it are still winding down.
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        return At(bind, host, port) && listen(descriptor, SOMAXCONN) == 0;
    }
    bool Connect(const char* host, const std::string& port) const {
        return At(connect, host, port);
    }

    /// Gives no socket once `StopListening` has been called.
    Socket Accept() const { return Socket(accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC)); }
    // Shutting down wakes a thread that is blocked in `accept4`, and the descriptor stays taken
    // until the destructor closes it.
    void StopListening() const { shutdown(descriptor, SHUT_RDWR); }

    void Send(std::string_view text) const {
        // With `MSG_NOSIGNAL`, a peer that has hung up causes an error here and not a signal that
        // would end the process.
        send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);
    }

    /// Appends what comes next. False when the peer has hung up.
    bool Receive(std::string& text) const {
        char buffer[4096];
        const auto size = recv(descriptor, buffer, sizeof(buffer), 0);
        if (size > 0) text.append(buffer, size);
        return size > 0;
    }

    // Looks without blocking or taking anything out. `EAGAIN` means the connection is open with
    // nothing to read; a peer that has hung up gives 0 or another error.
    bool IsPeerWaiting() const {
        char next = 0;
        return recv(descriptor, &next, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }

    void ResetOnClose() const {
        // A linger time of zero makes `close` reset the connection where it would otherwise end it
        // in order.
        const linger atOnce{.l_onoff = 1, .l_linger = 0};
        setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &atOnce, sizeof(atOnce));
    }

private:
    bool At(auto call, const char* host, const std::string& port) const {
        const sockaddr_in place{AF_INET, htons(std::stoi(port)), {inet_addr(host)}};
        return call(descriptor, reinterpret_cast<const sockaddr*>(&place), sizeof(place)) == 0;
    }

    int descriptor;
};

FaultyRelay::FaultyRelay(std::string service)
    : serviceAddress(std::move(service)),
      address(fmt::format("http://{}:{}", RELAY_HOST, PortOf(serviceAddress))),
      listener(std::make_unique<Socket>()) {
    if (!listener->Listen(RELAY_HOST, PortOf(address))) {
        throw std::runtime_error("The relay can't listen at " + address);
    }
    // Starts once the port is listening, so a client can connect as soon as the constructor
    // returns. If listening fails, there is no thread to join.
    thread = std::thread(&FaultyRelay::Serve, this);
}

FaultyRelay::~FaultyRelay() {
    listener->StopListening();
    thread.join();
}

void FaultyRelay::Spoil(std::string pathStart, Mishap mishap) {
    std::scoped_lock lock(mutex);
    // Spoiling the same path start again replaces its rule, and its count starts from 0.
    rules[std::move(pathStart)] = {mishap};
}

void FaultyRelay::Recover() {
    std::scoped_lock lock(mutex);
    rules.clear();
    stalled.clear();
}

int FaultyRelay::SpoiledCount(const std::string& pathStart) const {
    std::scoped_lock lock(mutex);
    // Throws `std::out_of_range` if there is no such rule, which is also the case after `Recover`.
    return rules.at(pathStart).uses;
}

int FaultyRelay::WaitingCount() const {
    std::scoped_lock lock(mutex);
    return int(std::ranges::count_if(stalled, &Socket::IsPeerWaiting));
}

void FaultyRelay::Serve() {
    while (Socket client = listener->Accept()) {
        std::string request;
        while (!IsWholeRequest(request) && client.Receive(request)) continue;
        if (!IsWholeRequest(request)) continue;

        const auto pathStart = request.find(' ') + 1;
        const auto path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        // The service is asked before `Answer` takes the lock, so a slow service doesn't hold up
        // `Spoil` or the counts.
        Answer(std::move(client), path, AskService(request));
    }
}

std::string FaultyRelay::AskService(std::string request) const {
    // The addresses in a compressed answer could not be swapped.
    ReplaceAll(request, "Accept-Encoding:", "Unheeded:");
    const Socket service;
    if (service.Connect(SERVICE_HOST, PortOf(serviceAddress))) service.Send(request);

    std::string answer;
    while (service.Receive(answer)) continue;
    // The swap keeps the answer's size, so a `Content-Length` in its head stays right.
    ReplaceAll(answer, serviceAddress, address);
    return answer;
}

void FaultyRelay::Answer(Socket client, const std::string& path, std::string answer) {
    std::scoped_lock lock(mutex);
    // The map is sorted, so of two path starts that both fit, the shorter wins: "/a" comes before
    // "/a/b".
    const auto rule = std::ranges::find_if(
        rules, [&](const auto& entry) { return path.starts_with(entry.first); });
    if (rule == rules.end()) return client.Send(answer);
    ++rule->second.uses;

    const auto bodyStart = answer.find(END_OF_HEAD) + END_OF_HEAD.size();
    // The whole head and half of the body: with a head of 200 bytes in an answer of 1000, the
    // first 600 are sent.
    const std::string firstHalf = answer.substr(0, (bodyStart + answer.size()) / 2);
    switch (rule->second.mishap) {
        case Mishap::Stall:
            // Moving the socket into `stalled` keeps the connection open after this returns, until
            // `Recover` or the relay's end.
            return stalled.emplace_back(std::move(client)).Send(firstHalf);
        case Mishap::Reset:
            client.ResetOnClose();
            return client.Send(firstHalf);
        case Mishap::Garbage:
            // The generator has its default seed, so the noise is the same in each run. The head
            // stays as it was.
            std::generate(answer.begin() + bodyStart, answer.end(), std::minstd_rand());
            return client.Send(answer);
        case Mishap::Error:
            return client.Send(answer.replace(0, answer.find('\r'), "HTTP/1.1 503 Unavailable"));
        case Mishap::RedirectLoop:
            // The new request comes back here and fits the same rule, so each round adds to
            // `uses`.
            return client.Send(RedirectTo(address + path));
        case Mishap::Moved:
            return client.Send(RedirectTo(serviceAddress + path));
    }
}

}  // namespace huevella
