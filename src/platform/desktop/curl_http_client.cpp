#include "platform/desktop/curl_http_client.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <curl/curl.h>

namespace kerfu {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 20;
constexpr int POLL_MILLISECONDS = 1000;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; });
}

HttpFailure Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpFailure::None;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::InvalidAddress;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::NameResolution;
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR: return HttpFailure::Connect;
        case CURLE_SEND_ERROR: return HttpFailure::Send;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE: return HttpFailure::Trust;
        case CURLE_ABORTED_BY_CALLBACK: return HttpFailure::Cancelled;
        case CURLE_WRITE_ERROR: return HttpFailure::TooLarge;
        default: return HttpFailure::Receive;
    }
}

class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(HttpRequest given, const std::filesystem::path& authorities)
        : request(std::move(given)) {
        Configure();
        if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
        worker = std::thread([this] { Finish(Perform()); });
    }

    ~CurlTransfer() override {
        Abort();
        worker.join();
    }

    HttpResult* Result() override { return done ? &result : nullptr; }

    void Abort() override {
        aborted = true;
        curl_multi_wakeup(multi.get());
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy.get(), info, &value);
        return value;
    }

    void Configure() {
        Set(CURLOPT_URL, request.uri.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abort would wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, &result.body);
        if (request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->empty() ? "" : AsText(*request.body).data());
        }
        for (const auto& [name, value] : request.headers) {
            // Some values were stored from an earlier answer, and must not add lines of their own.
            const std::string line = name + ": " + value;
            if (HasControlCharacter(line)) continue;
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    static size_t Receive(char* data, size_t /*one*/, size_t size, void* target) {
        Bytes& body = *static_cast<Bytes*>(target);
        if (size > HttpClient::MAX_BODY_BYTES - body.size()) return 0;
        body.insert(body.end(), data, data + size);
        return size;
    }

    CURLcode Perform() {
        // libcurl would guess a protocol for an address without one.
        if (!IsWebAddress(request.uri) || HasControlCharacter(request.uri)) {
            return CURLE_URL_MALFORMAT;
        }
        curl_multi_add_handle(multi.get(), easy.get());
        int running = 0;
        while (!aborted && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        int more = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &more);
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return code;
    }

    std::optional<HttpResponse> ReadResponse() const {
        HttpResponse response;
        response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (response.status == 0) return std::nullopt;
        response.contentLength = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        response.uri = Info<const char*>(CURLINFO_EFFECTIVE_URL);
        constexpr int LAST_REQUEST = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, LAST_REQUEST, header));) {
            std::string name = header->name;
            for (char& letter : name) letter = static_cast<char>(std::tolower(uint8_t(letter)));
            std::string& value = response.headers[name];
            value.append(value.empty() ? "" : ",").append(header->value);
        }
        return response;
    }

    void Finish(CURLcode code) {
        result.response = ReadResponse();
        result.failure = Classify(code);
        if (code == CURLE_PARTIAL_FILE) {
            result.message = "stream too short";
        } else if (code != CURLE_OK) {
            result.message = curl_easy_strerror(code);
        } else if (const int status = result.response ? result.response->status : 0;
                   status / 100 != 2) {
            result.failure = HttpFailure::Protocol;
            result.message = "the server answered " + std::to_string(status);
        }
        if (result.failure != HttpFailure::None) result.body.clear();
        done = true;
    }

    HttpRequest request;
    /// The worker's alone until `done`.
    HttpResult result;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
    std::atomic<bool> aborted = false;
    std::atomic<bool> done = false;
    std::thread worker;
};

}  // namespace

std::unique_ptr<HttpTransfer> CurlHttpClient::Start(HttpRequest request) {
    // Not before it is needed: by default the game never goes online.
    [[maybe_unused]] static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransfer>(std::move(request), authorities);
}

}  // namespace kerfu
