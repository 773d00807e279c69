/*
 * Lets a game test talk to a LoopbackServer. PublishMaster fills in the server's address, has
 * Signed run the signing tool through Shell, serves the result and then points the game's settings
 * at the server. Await then drives frames until the game has reacted.
 */
#include "support/online_test.h"

#include <thread>

#include "engine/base/files.h"
#include "platform/analytics/logged_analytics.h"
#include "platform/desktop/folders.h"
#include "platform/settings.h"

namespace kerfu {

AnalyticsLines::AnalyticsLines() {
    // The callback shares ownership of the list, so a line logged after this object is gone still
    // has somewhere to go.
    InstallLoggedAnalytics([all = lines](const std::string& line) { all->push_back(line); });
}

std::vector<std::string> AnalyticsLines::Take(const std::string& backEnd) {
    std::vector<std::string> taken;
    // Empties the list for all back ends, also those not asked for. With "engine", the line
    // "engine start" comes back as "start".
    for (const std::string& line : std::exchange(*lines, {})) {
        if (line.starts_with(backEnd + " ")) taken.push_back(line.substr(backEnd.size() + 1));
    }
    return taken;
}

bool OnlineTest::Await(const std::function<bool()>& condition) {
    constexpr int MAX_MILLISECONDS = 15'000;
    // Each turn sleeps a millisecond and runs one frame of the same length, so it gives up after
    // 15,000 turns, at least 15 seconds.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == MAX_MILLISECONDS) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1, 0.001f);
    }
    return true;
}

std::string OnlineTest::Shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int, since a char could not tell the byte 0xFF from EOF.
    for (int letter; (letter = fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

std::string OnlineTest::Mutated(std::string text) {
    // One to three edits, fewer if the text runs empty. The generator has a fixed default seed, so
    // a failure can be repeated.
    for (size_t left = 1 + chance() % 3; left > 0 && !text.empty(); --left) {
        const size_t at = chance() % text.size();
        const std::array<std::string, 5> damage = {std::string(1, static_cast<char>(chance())), "",
                                                   "-", "9223372036854775807", "99999999999"};
        text.replace(at, 1, damage[chance() % damage.size()]);
    }
    return text;
}

std::string OnlineTest::Signed(const std::string& payload) {
    const auto project = canonical(InstallationFolder() / "resources").parent_path();
    const std::string tool = (project / "tools/signing/kerfu-sign").string();
    const std::string key = profile.Path() / "key.pem";
    const std::string document = profile.Path() / "document";
    // One key serves all documents of a test; the tool's output on making it goes straight into
    // the settings.
    if (!std::filesystem::exists(key)) {
        Settings::Override(Shell(fmt::format("'{}' new-key '{}'", tool, key)));
    }
    EXPECT_TRUE(WriteFile(document, AsBytes(payload)));
    return Shell(fmt::format("'{}' sign '{}' '{}'", tool, key, document));
}

void OnlineTest::PublishMaster(std::string payload, const std::string& cacheControl) {
    // Ends because the address itself holds no "@". It must come before signing, so that the
    // signature is made over the text as served.
    for (size_t at; (at = payload.find('@')) != std::string::npos;) {
        payload.replace(at, 1, server.Address());
    }
    server.Serve("/kerfu-brasken/master.json",
                 {Signed(payload), {{"Cache-Control", cacheControl}}});
    Settings::Override(R"({"online": {"storageRoot": ")" + server.Address() + "\"}}");
}

}  // namespace kerfu
