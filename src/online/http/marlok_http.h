#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "engine/scene/routine.h"
#include "platform/http/http_client.h"

namespace kerfu {

/// One HTTP exchange. It runs in the background, outlives the scene, and is handed back on the main
/// thread. It never retries, and every failure is reported in the record.
class MarlokHttp {
public:
    static constexpr int DEFAULT_TIMEOUT = 20;

    /// Starts the exchange. Set `onResponse` on the result: it never runs in the same frame.
    static std::shared_ptr<MarlokHttp> Request(HttpRequest request, std::optional<Bytes> data = {},
                                               std::string contentType = "application/binary");

    static const std::string& UserAgent();
    static void AttachHeaders(HttpRequest& request);

    /// Dates in headers and cache descriptions. One that can't be read gives the minimum date.
    static std::string DateString(DateTime dateTime);
    static bool TryParseDate(std::string_view dateString, DateTime& result);

    /// Also for an error status; nothing when the server never answered.
    std::optional<HttpResponse> response;
    HttpFailure webException = HttpFailure::None;
    /// Nothing when the exchange succeeded.
    std::optional<std::string> errorMessage;
    /// The body is one or the other, by its content type.
    std::optional<Bytes> bytes;
    std::optional<std::string> text;

    std::function<void(const MarlokHttp&)> onResponse;
    /// Seconds of unscaled time.
    int timeout = DEFAULT_TIMEOUT;

private:
    static Routine WaitForCompletion(std::shared_ptr<MarlokHttp> http,
                                     std::unique_ptr<HttpTransfer> transfer);
    void TakeOver(HttpResult result);
};

/// The transport security of all requests. The client refuses TLS before 1.2, and any certificate
/// with a fault in its chain or its name; this only says whose certificates count.
class MarlokHttpCert {
public:
    static void Init();
};

}  // namespace kerfu
