#pragma once

#include <mutex>

#include "platform/http/http_client.h"

namespace kerfu {

struct CurlFunctions;

/// Runs each request with libcurl, on a thread of its own. The library is loaded at the first
/// request; without it every request fails to connect.
class CurlHttpClient : public HttpClient {
public:
    /// `library` is the name to load it by.
    explicit CurlHttpClient(std::string library = "libcurl.so.4");

    std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;

private:
    std::string library;
    std::once_flag loading;
    std::shared_ptr<const CurlFunctions> curl;
    std::string loadError;
};

}  // namespace kerfu
