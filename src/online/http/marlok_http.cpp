/*
 * Runs each request as a routine that looks at its transfer once a frame until there is a result.
 * Request fills in headers and body, starts the transfer and returns the shared record, which
 * WaitForCompletion keeps alive until the callback has run. TakeOver sorts the result into error,
 * text or bytes before the callback sees it.
 */
#include "online/http/marlok_http.h"

#include "core/global.h"
#include "core/util/marlok_string.h"
#include "engine/base/date_text.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool IsText(std::string_view contentType) {
    // Parameters are cut off first: "Text/HTML; charset=utf-8" becomes "text/html". Without a
    // semicolon the whole value stays.
    const std::string mediaType =
        MarlokString::ToLower(MarlokString::Trim(contentType.substr(0, contentType.find(';'))));
    return mediaType.starts_with("text/") || mediaType == "application/json";
}

}  // namespace

std::shared_ptr<MarlokHttp> MarlokHttp::Request(HttpRequest request, std::optional<Bytes> data,
                                                std::string contentType) {
    // The authorities must be in place before the transfer starts.
    MarlokHttpCert::Init();
    AttachHeaders(request);
    if (data) {
        request.body = std::move(data);
        request.headers["Content-Type"] = std::move(contentType);
    }
    auto http = std::make_shared<MarlokHttp>();
    Global::Run(WaitForCompletion(http, HttpClient::Get().Start(std::move(request))));
    return http;
}

Routine MarlokHttp::WaitForCompletion(std::shared_ptr<MarlokHttp> http,
                                      std::unique_ptr<HttpTransfer> transfer) {
    const float startTime = Time::UnscaledNow();
    do {
        // The timeout is read anew in each frame, so a value set after Request still counts. An
        // abort doesn't leave the loop; the transfer still has to deliver its result.
        if (Time::UnscaledNow() - startTime > static_cast<float>(http->timeout)) transfer->Abort();
        co_await NextFrame();
    } while (!transfer->Result());

    http->TakeOver(std::move(*transfer->Result()));
    try {
        // The member is emptied before the call, so a callback that holds this very record can't
        // keep it alive for good.
        if (const auto callback = std::exchange(http->onResponse, {})) callback(*http);
    } catch (const std::exception& error) {
        Log::Warning("an answer from the network could not be used: {}", error.what());
    }
}

void MarlokHttp::TakeOver(HttpResult result) {
    response = std::move(result.response);
    webException = result.failure;
    if (result.failure != HttpFailure::None) {
        errorMessage = std::move(result.message);
    } else if (IsText(response->Header("content-type").value_or(""))) {
        const std::string_view body = AsText(result.body);
        // The mark is three bytes long; a body of the mark and "{}" becomes plain "{}", as exact
        // comparisons need.
        text = body.substr(body.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
    } else if (!result.body.empty()) {
        // An empty body of this kind leaves `bytes` unset, while an empty text body still sets
        // `text`.
        bytes = std::move(result.body);
    }
}

const std::string& MarlokHttp::UserAgent() {
    static const std::string AGENT = [] {
        std::string product = Settings::GetString("app.name");
        // A product name in this header can't contain spaces: "My Game" becomes "MyGame".
        std::erase(product, ' ');
        return fmt::format("{}/{} ({})", product, Settings::GetString("app.version"),
                           Device::Get().OperatingSystem());
    }();
    return AGENT;
}

void MarlokHttp::AttachHeaders(HttpRequest& request) {
    request.headers["User-Agent"] = UserAgent();
    request.headers["Accept-Language"] = Translation::Language();
}

std::string MarlokHttp::DateString(DateTime dateTime) {
    return Rfc1123Date(dateTime);
}

bool MarlokHttp::TryParseDate(std::string_view dateString, DateTime& result) {
    const auto date = ParseRfc1123Date(dateString);
    result = date.value_or(DateTime::Min());
    return date.has_value();
}

void MarlokHttpCert::Init() {
    HttpClient::Get().authorities = Settings::GetString("online.certificateAuthorities");
}

}  // namespace kerfu
