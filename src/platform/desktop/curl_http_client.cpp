/*
 * Finds libcurl's functions at run time and runs each request on a worker thread. The client loads
 * the library once, then hands out a transfer that is already running, or one that has already
 * failed if the load did. A transfer sets all its options before its thread starts. The worker
 * then performs the request, reads the answer and sets `done` last, and only from then on does the
 * caller get the result. An abort sets a flag and wakes the worker, which ends the request itself.
 */
#include "platform/desktop/curl_http_client.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <curl/curl.h>
#include <dlfcn.h>

#include "engine/base/log.h"

namespace kerfu {

// The functions of libcurl that a transfer calls, each named once for its type and its symbol.
#define KERFU_CURL_FUNCTIONS(FUNCTION) \
    FUNCTION(global_init)              \
    FUNCTION(easy_init)                \
    FUNCTION(easy_cleanup)             \
    FUNCTION(easy_setopt)              \
    FUNCTION(easy_getinfo)             \
    FUNCTION(easy_nextheader)          \
    FUNCTION(easy_strerror)            \
    FUNCTION(slist_append)             \
    FUNCTION(slist_free_all)           \
    FUNCTION(multi_init)               \
    FUNCTION(multi_cleanup)            \
    FUNCTION(multi_add_handle)         \
    FUNCTION(multi_remove_handle)      \
    FUNCTION(multi_perform)            \
    FUNCTION(multi_poll)               \
    FUNCTION(multi_wakeup)             \
    FUNCTION(multi_info_read)

/// Those functions, found in the library once it is loaded.
struct CurlFunctions {
// `decltype` takes the type from the header's declaration without a link-time reference to the
// function. For `easy_init` the member gets the type of `&curl_easy_init`.
#define KERFU_CURL_POINTER(name) decltype(&curl_##name) name = nullptr;
    KERFU_CURL_FUNCTIONS(KERFU_CURL_POINTER)
#undef KERFU_CURL_POINTER
};

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 20;
constexpr int POLL_MILLISECONDS = 1000;

// The letter is unsigned because the bytes of UTF-8 text above 127 would be negative in a signed
// char, and so count as control characters.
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
        // Perform also gives this code when its loop ends without an outcome.
        case CURLE_ABORTED_BY_CALLBACK: return HttpFailure::Cancelled;
        // Receive brings this about by refusing a piece that would take the body past the limit.
        case CURLE_WRITE_ERROR: return HttpFailure::TooLarge;
        default: return HttpFailure::Receive;
    }
}

/// Null, with the reason in `error`, when the library or one of its functions can't be found.
std::shared_ptr<const CurlFunctions> LoadCurl(const std::string& library, std::string& error) {
    // Never closed: the library keeps state of its own until the process ends.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = dlerror();
        return nullptr;
    }
    auto curl = std::make_shared<CurlFunctions>();
    const auto resolve = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (!function) error = library + " has no " + name;
        return function != nullptr;
    };
// Expands to `true && resolve(curl->global_init, "curl_global_init") && ...`, so the search stops
// at the first function not found and `error` names that one.
#define KERFU_CURL_RESOLVE(name) &&resolve(curl->name, "curl_" #name)
    const bool found = true KERFU_CURL_FUNCTIONS(KERFU_CURL_RESOLVE);
#undef KERFU_CURL_RESOLVE
    if (!found) return nullptr;
    // Runs inside Start's `call_once`, so two first requests can't start the library at the same
    // time.
    if (const CURLcode code = curl->global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = library + " could not start: " + curl->easy_strerror(code);
        return nullptr;
    }
    return curl;
}

/// What a request gets when there is no library to make it with.
class FailedTransfer final : public HttpTransfer {
public:
    // The result is there from the start, so the caller learns of the failure at its first look,
    // just as after a real transfer.
    explicit FailedTransfer(std::string message) {
        result.failure = HttpFailure::Connect;
        result.message = std::move(message);
    }

    HttpResult* Result() override { return &result; }
    void Abort() override {}

private:
    HttpResult result;
};

class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<const CurlFunctions> functions, HttpRequest given,
                 const std::filesystem::path& authorities)
        : functions(std::move(functions)), request(std::move(given)) {
        Configure();
        if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
        // Comes last, as the worker uses the handles and options set up above.
        worker = std::thread([this] { Finish(Perform()); });
    }

    // The abort keeps the join short. The handles and the result are members, so they are
    // destroyed only after the worker has ended.
    ~CurlTransfer() override {
        Abort();
        worker.join();
    }

    // `done` is atomic and set after the last write to `result`, so a caller that sees it true
    // also sees the whole result.
    HttpResult* Result() override { return done ? &result : nullptr; }

    void Abort() override {
        // The flag must be set before the wake-up. The other way round, the worker could wake,
        // find no abort and poll again for up to a second. `multi_wakeup` is made to be called
        // from another thread.
        aborted = true;
        curl.multi_wakeup(multi.get());
    }

private:
    // `easy_setopt` is variadic and converts nothing, so the value must already have the type that
    // the option expects. That is why the numbers are written as `1L` or cast, and not passed as
    // int.
    void Set(CURLoption option, auto value) { curl.easy_setopt(easy.get(), option, value); }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl.easy_getinfo(easy.get(), info, &value);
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
        // Signals concern the whole process, so libcurl must not use them for timeouts on a worker
        // thread.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abort would wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, &result.body);
        // A request with a body is a POST, even if the body is empty. One without stays a GET.
        if (request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            // libcurl keeps this pointer and makes no copy, so the body must stay unchanged in
            // `request` while the transfer runs. An empty body may have a null data pointer, hence
            // the "".
            Set(CURLOPT_POSTFIELDS, request.body->empty() ? "" : AsText(*request.body).data());
        }
        for (const auto& [name, value] : request.headers) {
            // Some values were stored from an earlier answer, and must not add lines of their own.
            const std::string line = name + ": " + value;
            // Drops the whole header and sends the request without it. A tab counts as a control
            // character here.
            if (HasControlCharacter(line)) continue;
            // The append returns the head of the list, so the old pointer is released without
            // being freed and the returned one is owned instead.
            headers.reset(curl.slist_append(headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    // Taking fewer bytes than offered makes libcurl stop with a write error. The room left is
    // found by subtraction, which can't wrap because the body never passes the limit: with a limit
    // of 100 and 90 bytes held, a piece of 10 is taken and one of 11 refused.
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
        curl.multi_add_handle(multi.get(), easy.get());
        int running = 0;
        // The multi interface is used for a single request because its poll can be woken, so an
        // abort needn't wait for the network.
        while (!aborted && curl.multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            curl.multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        int more = 0;
        // A request that had finished before the abort still has its outcome here and keeps it.
        // Without one it counts as cancelled.
        const CURLMsg* outcome = curl.multi_info_read(multi.get(), &more);
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The outcome's memory doesn't outlive this call, which is why the code is copied out
        // first.
        curl.multi_remove_handle(multi.get(), easy.get());
        return code;
    }

    std::optional<HttpResponse> ReadResponse() const {
        HttpResponse response;
        response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        // No status means that no answer arrived, as when the connection was refused. After a
        // transfer that broke off midway there is one, and it is kept with its headers.
        if (response.status == 0) return std::nullopt;
        response.contentLength = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        response.uri = Info<const char*>(CURLINFO_EFFECTIVE_URL);
        // After redirects only the headers of the last answer are wanted.
        constexpr int LAST_REQUEST = -1;
        for (curl_header* header = nullptr;
             (header = curl.easy_nextheader(easy.get(), CURLH_HEADER, LAST_REQUEST, header));) {
            std::string name = header->name;
            for (char& letter : name) letter = static_cast<char>(std::tolower(uint8_t(letter)));
            // Names are in lower case, so `ETag` is found as `etag`. A header sent twice is
            // joined: "a" and "b" become "a,b".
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
            result.message = curl.easy_strerror(code);
        } else if (const int status = result.response ? result.response->status : 0;
                   status / 100 != 2) {
            result.failure = HttpFailure::Protocol;
            result.message = "the server answered " + std::to_string(status);
        }
        // Only the body goes. The status and headers of a refused answer stay for the caller.
        if (result.failure != HttpFailure::None) result.body.clear();
        // Must stay the last step, as the caller may read the result from here on.
        done = true;
    }

    template <auto Release>
    struct Releaser {
        // The deleter carries the function table, since libcurl's functions can be reached only
        // through it.
        const CurlFunctions* curl;
        void operator()(auto* resource) const { (curl->*Release)(resource); }
    };

    /// Shared with the client, which may be replaced while a transfer runs.
    std::shared_ptr<const CurlFunctions> functions;
    // In a default initializer `functions` is the member. In the constructor's list it would be
    // the parameter, which has been moved from.
    const CurlFunctions& curl = *functions;
    HttpRequest request;
    /// The worker's alone until `done`.
    HttpResult result;
    // Members are destroyed from the last to the first: the easy handle goes before the multi
    // handle and the header list that it uses, and the function table goes after them all.
    std::unique_ptr<curl_slist, Releaser<&CurlFunctions::slist_free_all>> headers{nullptr, {&curl}};
    std::unique_ptr<CURLM, Releaser<&CurlFunctions::multi_cleanup>> multi{curl.multi_init(),
                                                                          {&curl}};
    std::unique_ptr<CURL, Releaser<&CurlFunctions::easy_cleanup>> easy{curl.easy_init(), {&curl}};
    std::atomic<bool> aborted = false;
    std::atomic<bool> done = false;
    std::thread worker;
};

}  // namespace

CurlHttpClient::CurlHttpClient(std::string library) : library(std::move(library)) {}

std::unique_ptr<HttpTransfer> CurlHttpClient::Start(HttpRequest request) {
    // Not before it is needed: by default the game never goes online, and the library and all it
    // loads in turn take some 4 MB.
    std::call_once(loading, [this] {
        std::string error;
        curl = LoadCurl(library, error);
        if (curl) return;
        loadError = "the HTTP library could not be loaded: " + error;
        Log::Warning("no request can be made: {}", loadError);
    });
    // A failed load isn't tried again, so every later request gets the same message.
    if (!curl) return std::make_unique<FailedTransfer>(loadError);
    return std::make_unique<CurlTransfer>(curl, std::move(request), authorities);
}

}  // namespace kerfu
