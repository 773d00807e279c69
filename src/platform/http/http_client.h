#pragma once

#include <filesystem>
#include <map>

#include "engine/base/bytes.h"
#include "platform/service.h"

namespace kerfu {

struct HttpRequest {
    std::string uri;
    std::map<std::string, std::string> headers = {};
    /// With one the request is a POST, and otherwise a GET.
    std::optional<Bytes> body = {};
};

/// The head of the last answer, after any redirects.
struct HttpResponse {
    static constexpr int OK = 200;
    static constexpr int PARTIAL_CONTENT = 206;
    static constexpr int NOT_MODIFIED = 304;

    /// `name` in lower case. Repeated headers are joined by commas.
    std::optional<std::string> Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::nullopt : std::optional(found->second);
    }

    int status = 0;
    std::map<std::string, std::string> headers;
    /// -1 when none was announced.
    int64_t contentLength = -1;
    std::string uri;
};

enum class HttpFailure {
    None = 0,
    NameResolution = 1,
    Connect = 2,
    Receive = 3,
    Send = 4,
    Cancelled = 6,
    /// The status is not one of 200 to 299.
    Protocol = 7,
    Trust = 9,
    InvalidAddress = 16,
    TooLarge = 17,
};

struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    std::string message;
    /// Whenever the server got as far as answering.
    std::optional<HttpResponse> response;
    Bytes body;
};

/// A request that runs in the background. Destroying it ends it without waiting for the network.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Null until it is over.
    virtual HttpResult* Result() = 0;
    /// Makes it end soon, as cancelled.
    virtual void Abort() = 0;
};

/// Speaks http and https and nothing else, and always verifies certificates and host names.
class HttpClient : public Service<HttpClient> {
public:
    /// A longer body fails the request, whatever length was announced.
    static constexpr size_t MAX_BODY_BYTES = 32 * 1024 * 1024;

    /// Never throws for a bad address: the transfer fails.
    virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;

    /// A PEM file of the certificate authorities to trust; the system's when empty.
    std::filesystem::path authorities;
};

inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace kerfu
