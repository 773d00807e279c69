#include "support/loopback_server.h"

#include <future>

#include <httplib.h>

namespace kerfu {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so a request that ends in a 404 is kept too.
        requests[request.path].push_back(
            {{request.headers.begin(), request.headers.end()}, request.body});
        const Reply reply =
            replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // The reply is a copy, so the lock need not be held while writing, or for as long as a
        // silent reply waits.
        lock.unlock();

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        const std::string& body = reply.body;
        switch (reply.manner) {
            case Reply::Manner::Whole: return response.set_content(body, reply.type);
            case Reply::Manner::Chunked:
                return response.set_chunked_content_provider(
                    reply.type, [body](size_t, httplib::DataSink& sink) {
                        sink.write(body.data(), body.size());
                        sink.done();
                        return true;
                    });
            case Reply::Manner::CutShort:
                // A terabyte is announced.
                return response.set_content_provider(
                    size_t{1} << 40, reply.type, [body](size_t, size_t, httplib::DataSink& sink) {
                        sink.write(body.data(), body.size());
                        // False ends the transfer far short of the announced length, so the client
                        // sees a broken download.
                        return false;
                    });
            case Reply::Manner::Silent: return stopped.wait();
        }
    }

    std::unique_ptr<httplib::Server> server;
    std::string root;
    std::thread thread;
    std::promise<void> stopping;
    std::shared_future<void> stopped = stopping.get_future();
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<Request>> requests;
};

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate)
    : state(std::make_unique<State>()) {
    setenv("no_proxy", "*", 1);
    const char* pem = certificate.c_str();
    state->server.reset(certificate.empty() ? new httplib::Server
                                            : new httplib::SSLServer(pem, pem));
    const auto answer = std::bind_front(&State::Answer, state.get());
    state->server->Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    const int port = state->server->bind_to_any_port("127.0.0.1");
    state->root =
        (certificate.empty() ? "http" : "https") + ("://127.0.0.1:" + std::to_string(port));
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
    return Address(path);
}

std::string LoopbackServer::Address(const std::string& path) const {
    return state->root + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state->mutex);
    // A path that was never asked for gives an empty list.
    return state->requests[path];
}

void LoopbackServer::Stop() {
    // The destructor calls this again after an explicit Stop(), and a promise can be set only
    // once.
    if (!state->thread.joinable()) return;
    // Comes before the join, since a silent reply would otherwise keep its worker, and so the
    // join, waiting for good.
    state->stopping.set_value();
    state->server->stop();
    state->thread.join();
}

}  // namespace kerfu
