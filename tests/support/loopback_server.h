#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kerfu {

/// A real web server on this machine, for as long as it lives. An unknown path is a 404.
class LoopbackServer {
public:
    using Headers = std::map<std::string, std::string>;

    struct Reply {
        enum class Manner { Whole, Chunked, CutShort, Silent };

        std::string body = "";
        Headers headers = {};
        int status = 200;
        std::string type = "text/plain";
        Manner manner = Manner::Whole;
    };

    struct Request {
        Headers headers;
        std::string body;
    };

    /// With a PEM file that holds a certificate and its key, it speaks TLS.
    explicit LoopbackServer(const std::filesystem::path& certificate = {});
    ~LoopbackServer();

    /// Answers with its address.
    std::string Serve(const std::string& path, Reply reply);
    std::string Address(const std::string& path = "") const;
    std::vector<Request> Requests(const std::string& path) const;
    /// From now on connections are refused.
    void Stop();

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace kerfu
