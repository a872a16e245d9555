#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace huevella {

/// What can become of a service's answer.
enum class Mishap {
    /// Half of it comes, and then nothing more.
    Stall,
    /// Half of it comes, and then the connection is reset.
    Reset,
    /// It comes with noise for a body.
    Garbage,
    /// Its true body comes with status 503.
    Error,
    /// It is said to have moved to where it was asked for, time after time.
    RedirectLoop,
    /// It is said to have moved to the service itself, where it can be had.
    Moved,
};

/// Stands between the game and a `ContentService`, and spoils the answers that it is told to. The
/// addresses inside the answers lead back to the relay. It runs on a thread of its own.
class FaultyRelay {
public:
    explicit FaultyRelay(std::string serviceAddress);
    ~FaultyRelay();

    const std::string& Address() const { return address; }

    /// From now on that happens to every answer whose path begins so.
    void Spoil(std::string pathStart, Mishap mishap);
    /// Hangs up on those who wait, and spoils nothing more.
    void Recover();

    /// How many of the answers for that `pathStart` were spoiled.
    int SpoiledCount(const std::string& pathStart) const;
    /// How many stalled answers the game is still waiting for.
    int WaitingCount() const;

private:
    class Socket;
    struct Rule {
        Mishap mishap;
        int uses = 0;
    };

    void Serve();
    std::string AskService(std::string request) const;
    void Answer(Socket client, const std::string& path, std::string answer);

    const std::string serviceAddress;
    std::string address;
    std::unique_ptr<Socket> listener;

    mutable std::mutex mutex;
    std::map<std::string, Rule> rules;
    std::vector<Socket> stalled;
    std::thread thread;
};

}  // namespace huevella
