#pragma once

#include "platform/http/http_client.h"

namespace kerfu {

/// Runs each request with libcurl, on a thread of its own.
class CurlHttpClient : public HttpClient {
public:
    std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
};

}  // namespace kerfu
