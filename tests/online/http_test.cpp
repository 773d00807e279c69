/*
 * Tests web requests against a local server, along with the remote settings and the clock check
 * that are built on them. A request runs outside the game thread and its answer is handed back on
 * it, so the tests run frames until the answer arrives. Success and failure come as the same kind
 * of record, with either a body or an error. The last test covers the date parsers alone and needs
 * no server.
 */
#include <thread>

#include "core/brasken_global.h"
#include "core/remote/cloud_settings.h"
#include "engine/base/date_text.h"
#include "engine/base/files.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "online/cloud/time_checker.h"
#include "online/http/marlok_http.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/settings.h"
#include "support/online_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Reply::Manner;

class HttpTest : public OnlineTest {
protected:
    void Start(const std::string& address, std::optional<Bytes> data = {}) {
        // Clears the previous answer, which Await would otherwise take for the new one.
        answer.reset();
        // The handler is attached after the request has been made, which works because answers are
        // delivered in a later frame. It also checks that this happens on the thread that made the
        // request.
        MarlokHttp::Request({address}, std::move(data))->onResponse =
            [this, mainThread = std::this_thread::get_id()](const MarlokHttp& http) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                answer = http;
            };
    }

    MarlokHttp Fetch(const std::string& address, std::optional<Bytes> data = {}) {
        Start(address, std::move(data));
        EXPECT_TRUE(Await([&] { return answer.has_value(); })) << address;
        // After a timeout the test goes on with an empty record, so a missing answer is reported
        // as a failure and does not end in an exception.
        return answer.value_or(MarlokHttp());
    }

    void StartSilentRequest() {
        Start(server.Serve("/silent", {.manner = Manner::Silent}));
        // Waits until the server has the request, so that the tests start from one that is really
        // in progress.
        ASSERT_TRUE(Await([&] { return !server.Requests("/silent").empty(); }));
    }

    std::optional<MarlokHttp> answer;
};

TEST_F(HttpTest, TheContentTypeDecidesBetweenTextAndBytes) {
    device.language = "fr";
    for (const char* type : {"text/html", "application/json", "application/json; charset=utf-8"}) {
        // The three bytes before the letter are the UTF-8 byte order mark, which must not reach
        // the text.
        EXPECT_EQ(Fetch(server.Serve("/a", {.body = "\xEF\xBB\xBFé", .type = type})).text, "é")
            << type;
    }
    for (const Manner manner : {Manner::Whole, Manner::Chunked}) {
        const auto http =
            Fetch(server.Serve("/b", {.body = "AB", .type = "image/png", .manner = manner}));
        EXPECT_EQ(http.bytes, Bytes({'A', 'B'}));
        EXPECT_FALSE(http.text || http.errorMessage);
    }
    auto headers = server.Requests("/a").at(0).headers;
    EXPECT_EQ(headers["User-Agent"], "KerfuBrasken/1.0.0 (Linux)");
    EXPECT_EQ(headers["Accept-Language"], "fr");
}

TEST_F(HttpTest, UploadsAndFollowsRedirects) {
    Fetch(server.Serve("/up", {}), Bytes{'h', 0, 'i'});
    // The length has to be given, since the string would otherwise end at the zero byte.
    EXPECT_EQ(server.Requests("/up").at(0).body, std::string("h\0i", 3));
    EXPECT_EQ(server.Requests("/up").at(0).headers["Content-Type"], "application/binary");

    const auto target = server.Serve("/new", {"moved"});
    const auto http = Fetch(server.Serve("/old", {"", {{"Location", target}, {"ETag", "x"}}, 302}));
    EXPECT_EQ(http.text, "moved");
    EXPECT_EQ(http.response->uri, target);
    // The ETag belonged to the redirect. Only the headers of the final answer are kept.
    EXPECT_FALSE(http.response->Header("etag"));
}

TEST_F(HttpTest, EveryFailureArrivesAsARecordWithoutABody) {
    LoopbackServer dead;
    dead.Stop();
    // One byte over the limit. Sent in chunks, the body does not announce its size, so the limit
    // has to be applied while it arrives.
    const std::string tooMuch(HttpClient::MAX_BODY_BYTES + 1, 'x');
    const std::pair<std::string, HttpFailure> cases[] = {
        {server.Serve("/gone", {.body = "sorry", .status = 404}), HttpFailure::Protocol},
        {server.Serve("/cut", {.body = "half", .manner = Manner::CutShort}), HttpFailure::Receive},
        {server.Serve("/huge", {.body = tooMuch, .manner = Manner::Chunked}),
         HttpFailure::TooLarge},
        {server.Serve("/sly", {"", {{"Location", "file:///etc/passwd"}}, 302}),
         HttpFailure::InvalidAddress},
        {"file:///etc/passwd", HttpFailure::InvalidAddress},
        {"http://[", HttpFailure::InvalidAddress},
        {"", HttpFailure::InvalidAddress},
        {dead.Address(), HttpFailure::Connect},
    };
    for (const auto& [address, failure] : cases) {
        const MarlokHttp http = Fetch(address);
        EXPECT_EQ(http.webException, failure) << address;
        EXPECT_TRUE(http.errorMessage && !http.text && !http.bytes) << address;
    }
    // The body of an error page is dropped, but the response is kept, so callers can still read
    // the status.
    EXPECT_EQ(Fetch(server.Address("/gone")).response->status, 404);
    EXPECT_EQ(Fetch(server.Address("/cut")).errorMessage, "stream too short");
}

TEST_F(HttpTest, WithoutTheLibraryEveryRequestFailsToConnect) {
    HttpClient::Install<CurlHttpClient>("libkerfu-absent.so.1");
    const std::string address = server.Serve("/a", {"never"});
    // The second attempt shows that a failed load of the library gives the same error again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const MarlokHttp http = Fetch(address);
        EXPECT_EQ(http.webException, HttpFailure::Connect);
        EXPECT_THAT(http.errorMessage.value_or(""), testing::HasSubstr("libkerfu-absent.so.1"));
        EXPECT_FALSE(http.text || http.bytes || http.response);
    }
    EXPECT_TRUE(server.Requests("/a").empty());
}

TEST_F(HttpTest, ASilentServerTimesOutAfter20SecondsWhileTheGameStandsStill) {
    // The timeout must run on unscaled time, because scaled time stands still here.
    Time::SetScale(0);
    StartSilentRequest();
    const float start = Time::UnscaledNow();
    // Covers most of the 20 seconds, and Await runs the rest. An answer that came too early would
    // fail the check on the elapsed time.
    RunFor(18);
    EXPECT_TRUE(Await([&] { return answer.has_value(); }));
    EXPECT_NEAR(Time::UnscaledNow() - start, 20, 1);
    EXPECT_EQ(answer->webException, HttpFailure::Cancelled);
}

TEST_F(HttpTest, QuittingDoesNotWaitForTheNetwork) {
    StartSilentRequest();
    BraskenGlobal::Create();
    Start(server.Address("/silent"));
    const auto threads = [] {
        // Linux lists one directory here for each thread of the process.
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
    };
    const auto before = threads();
    Engine::Shutdown();
    // Two requests are open, so at least two threads have to end, although the server never
    // answers either of them.
    EXPECT_TRUE(Await([&] { return threads() <= before - 2; }));
    EXPECT_FALSE(answer);
}

TEST_F(HttpTest, ACertificateMustBeTrustedAndNameTheHost) {
    const std::string pem = profile.Path() / "server.pem";
    Shell(fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
        "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout '{0}' -out '{0}' 2>&1",
        pem));
    LoopbackServer secure(pem);
    std::string address = secure.Serve("/", {"secret"});
    EXPECT_EQ(Fetch(address).webException, HttpFailure::Trust);

    // The certificate signed itself, so naming it as an authority is enough to make it trusted.
    Settings::Override(R"({"online": {"certificateAuthorities": ")" + pem + "\"}}");
    EXPECT_EQ(Fetch(address).text, "secret");
    // The same server under another name: the certificate is now trusted but does not cover
    // localhost. The 9 is the length of the old address.
    address.replace(address.find("127.0.0.1"), 9, "localhost");
    EXPECT_EQ(Fetch(address).webException, HttpFailure::Trust);
}

TEST_F(HttpTest, RemoteSettingsComeFromAnAddress) {
    const auto address = server.Serve("/values", {R"({"cost_spin": 7})"});
    // The source has to be set before the global object is created, as that is what starts the
    // download.
    Settings::Override(R"({"remoteSettings": {"source": ")" + address + "\"}}");
    BraskenGlobal::Create();
    EXPECT_TRUE(Await([] { return CloudSettings::GetInt("cost_spin", 0) == 7; }));
}

TEST_F(HttpTest, TheClockCheckIgnoresSmallDifferencesAndKeepsLargeOnes) {
    const auto serveTime = [&](TimeSpan ahead) {
        return server.Serve("/time", {"", {{"Date", Rfc1123Date(Time::UtcNow() + ahead)}}});
    };
    const auto file = Storage::cacheFolder / "time.dat";
    Settings::Override(R"({"online": {"timeServer": ")" + serveTime(90s) + "\"}}");
    BraskenGlobal::Create();
    TimeChecker::Create();
    ASSERT_TRUE(Await([&] { return exists(file); }));
    // 90 seconds are within the tolerance, so the stored difference is zero, written as eight
    // bytes.
    EXPECT_EQ(ReadFile(file), Bytes(8, 0));

    // An hour later the clock is checked again without being asked to, which makes the second
    // request.
    Time::Skip(1h);
    serveTime(-3min);
    ASSERT_TRUE(Await([] { return TimeChecker::GetDifference() != 0s; }));
    EXPECT_EQ(server.Requests("/time").size(), 2u);
    // No frame runs after this, so the difference must come from the file and not from a third
    // request.
    TimeChecker::Create();
    EXPECT_NEAR(ToSeconds(TimeChecker::GetDifference()), -180, 5);
}

TEST(DateText, ReadsOnlyDatesThatExist) {
    // 2028 is a leap year and its 29 February is a Tuesday, so the same date with "Wed" is
    // refused.
    const DateTime noon = DateTime::FromCivil({2028, 2, 29, 12});
    EXPECT_EQ(ParseRfc1123Date("Tue, 29 Feb 2028 12:00:00 GMT"), noon);
    for (const char* text :
         {"Wed, 29 Feb 2028 12:00:00 GMT", "Tue, 29 Feb 2028 12:00 GMT", "29 Feb 2028", "0", ""}) {
        EXPECT_FALSE(ParseRfc1123Date(text)) << text;
    }
    // The offset is subtracted to get UTC: 14:30 at +02:30 and 07:00 at -05 are both noon.
    for (const char* text : {"2028-02-29T12:00:00Z", "2028-02-29 12:00",
                             "2028-02-29T14:30:00.000+02:30", "2028-02-29T07:00:00-05"}) {
        EXPECT_EQ(ParseIsoDateTime(text), noon) << text;
    }
    for (const char* text : {"2027-02-29", "2028-13-01", "2028-02-29T24:00", "2028-02-29 soon"}) {
        EXPECT_FALSE(ParseIsoDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace kerfu
