#pragma once

#include <random>

#include "support/game_test.h"
#include "support/loopback_server.h"

namespace kerfu {

/// Collects the analytics calls from now on, one line each.
struct AnalyticsLines {
    AnalyticsLines();
    /// The lines of one back end so far, without its name; all lines are then forgotten.
    std::vector<std::string> Take(const std::string& backEnd = "engine");

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

/// A game with a web server to talk to.
class OnlineTest : public GameTest {
public:
    /// Lets frames pass about as fast as real time, since the network knows no other.
    [[nodiscard]] static bool Await(const std::function<bool()>& condition);
    /// The standard output of a shell command that must succeed.
    static std::string Shell(const std::string& command);
    /// With a few bytes changed, dropped, or turned into a huge number.
    std::string Mutated(std::string text);

    /// Signs with the project's own tool, under a new key that the game is told to trust.
    std::string Signed(const std::string& payload);
    /// Makes the server the game's storage. "@" in the payload stands for its address.
    void PublishMaster(std::string payload, const std::string& cacheControl = "max-age=600");

    LoopbackServer server;
    std::mt19937 chance;
};

}  // namespace kerfu
