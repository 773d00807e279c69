/*
 * Tests the download cache from request to disk and back, using a local server whose answers each
 * test sets. An entry is a pair of files, a .data body and an .info description, and recreating
 * the cache on the same folder shows what survives a restart. Expiry is tested by skipping the
 * clock past the max-age, and the server's list of requests tells whether an answer came from the
 * cache. The header and range parsers are also tested directly, with both chosen and randomly
 * changed input.
 */
#include "online/cache/download_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/date_text.h"
#include "engine/base/files.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"
#include "online/cache/cache_headers.h"
#include "platform/http/http_client.h"
#include "support/online_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A copy stored with these headers is fresh for 60 s, so a skip of 61 s expires it. The last two
// give the cache something to send when it revalidates.
const LoopbackServer::Headers ONE_MINUTE = {{"Cache-Control", "max-age=60"},
                                            {"ETag", "\"v1\""},
                                            {"Last-Modified", "Mon, 01 Mar 2027 00:00:00 GMT"}};

class DownloadCacheTest : public OnlineTest {
protected:
    DownloadCacheTest() { Restart(); }

    // emplace destroys the old cache before it builds the new one, so the two never share the
    // folder. The 10 is the largest number of entries kept.
    void Restart() { cache.emplace("test", false, 10, false); }

    std::optional<std::string> Text(const std::string& name) {
        // The outer optional says whether an answer has come, the inner one whether it holds text.
        // A failed download is thus told apart from one still under way.
        std::optional<std::optional<std::string>> text;
        cache->FetchText(name, server.Address("/" + name), [&](auto given) { text = given; });
        EXPECT_TRUE(Await([&] { return text.has_value(); }));
        return text.value_or(std::nullopt);
    }

    // A failed ASSERT leaves only the function it is in, and that function must return void. The
    // calling test carries on, with the failure recorded.
    void Put(const std::string& file, const std::string& content) {
        ASSERT_TRUE(WriteFile(folder / file, AsBytes(content)));
    }

    // Must match the name that Restart gives to the cache.
    const std::filesystem::path folder = Storage::dataFolder / "test";
    std::optional<DownloadCache> cache;
};

TEST_F(DownloadCacheTest, SimultaneousFetchesMakeOneRequestAndAFreshCopyNone) {
    const auto address = server.Serve("/a", {"text", ONE_MINUTE});
    std::string heard;
    cache->FetchText(address, [&](auto text) { heard += "1" + text.value(); });
    // This joins the request already under way, and the callbacks run in the order they were
    // added.
    cache->FetchText(address, [&](auto text) { heard += "2" + text.value(); });
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    Restart();
    // The new cache has only the files on disk to go by, and two frames are enough for it to
    // answer without a request.
    cache->FetchText(address, [&](auto text) { heard += "3" + text.value(); });
    Frames(2);
    EXPECT_EQ(heard, "1text2text3text");
    EXPECT_EQ(server.Requests("/a").size(), 1u);
}

TEST_F(DownloadCacheTest, AnExpiredCopyIsRevalidatedAndServesWhenTheServerIsDead) {
    server.Serve("/a", {"stored", ONE_MINUTE});
    Text("a");
    Time::Skip(61s);
    // A 304 has no body, so the text has to come from the stored copy.
    server.Serve("/a", {.status = 304});
    EXPECT_EQ(Text("a"), "stored");
    auto headers = server.Requests("/a").at(1).headers;
    EXPECT_EQ(headers["If-None-Match"], "\"v1\"");
    EXPECT_EQ(headers["If-Modified-Since"], ONE_MINUTE.at("Last-Modified"));

    // This 304 brings a new max-age, which is written to the entry and makes it fresh again.
    server.Serve("/a", {"", {{"Cache-Control", "max-age=60"}}, 304});
    EXPECT_EQ(Text("a"), "stored");
    EXPECT_FALSE(cache->GetFileInfo("a", false)->HasExpired());

    Time::Skip(61s);
    server.Stop();
    Restart();
    // The copy has expired and cannot be checked, but an old answer is preferred to none. An
    // address without a copy gives nullopt.
    EXPECT_EQ(Text("a"), "stored");
    EXPECT_EQ(Text("never"), std::nullopt);
}

TEST_F(DownloadCacheTest, TheLeastRecentlyUsedEntryGoes) {
    const auto store = [&](int number) {
        server.Serve(fmt::format("/{}", number), {"x", ONE_MINUTE});
        Text(std::to_string(number));
    };
    // Asking for 1 again moves it behind 10, which leaves 2 as the oldest entry when 11 needs a
    // place.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11}) store(number);
    EXPECT_THAT(cache->FileNames(),
                ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "1", "11"));
    EXPECT_FALSE(exists(folder / "2.data") || exists(folder / "2.info"));

    // A body without a description still counts as an entry, so the next start finds eleven and
    // has to remove one.
    Put("extra.data", "x");
    // Zero times mean the start of 1970. After a restart the order of use is taken from the file
    // times, so 7 becomes the oldest.
    const timespec longAgo[2] = {};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / "7.data").c_str(), longAgo, 0), 0);
    Restart();
    EXPECT_EQ(cache->FileCount(), 10u);
    EXPECT_FALSE(exists(folder / "7.data"));
}

TEST_F(DownloadCacheTest, WhatCannotOrMayNotBeStoredIsDeliveredAndDropped) {
    server.Serve("/a", {"old", ONE_MINUTE});
    Text("a");
    Time::Skip(61s);
    // no-store also removes the copy that was stored earlier, not just the new answer.
    server.Serve("/a", {"new", {{"Cache-Control", "no-store"}}});
    EXPECT_EQ(Text("a"), "new");

    // Turns b.data into a directory with a file in it, so the body cannot be written under that
    // name. The caller must still get the text, and no description may be left behind.
    Put("b.data/in-the-way", "");
    server.Serve("/b", {"unwritable", ONE_MINUTE});
    EXPECT_EQ(Text("b"), "unwritable");
    EXPECT_EQ(cache->FileCount(), 0u);
    EXPECT_FALSE(exists(folder / "a.data") || exists(folder / "b.info"));
}

TEST_F(DownloadCacheTest, OnlyAReadableDescriptionKeepsABodyFresh) {
    // An object without an expiry never expires. A description that cannot be read, or has a value
    // of the wrong type, counts as expired, so the body is checked with the server before it is
    // used as fresh.
    const std::pair<const char*, bool> cases[] = {
        {"{}", false},
        {R"({"expires": 9223372036854775807})", false},
        {R"({"expires": "Fri, 01 Jan 2100 00:00:00 GMT"})", false},
        {R"({"expires": 130000000000000000})", true},
        {R"({"expires": "later"})", true},
        {R"({"length": "3"})", true},
        {"[]", true},
        {"", true},
    };
    Put("a.data", "body");
    for (const auto& [description, expired] : cases) {
        Put("a.info", description);
        // Descriptions are read from disk by a new cache, so each case needs its own restart.
        Restart();
        EXPECT_EQ(cache->GetFileInfo("a", false)->HasExpired(), expired) << description;
    }
}

TEST_F(DownloadCacheTest, HeadersDecideHowLongAnAnswerIsGood) {
    const DateTime now = Time::UtcNow();
    const auto at = [&](TimeSpan offset) { return Rfc1123Date(now + offset); };
    const auto verdict = [&](LoopbackServer::Headers headers) -> std::string {
        HttpResponse response;
        response.headers = std::move(headers);
        const auto freshness = ReadFreshness(response);
        // No result means the answer may not be stored, while a result without an expiry is good
        // for ever. Both must be ruled out before the expiry is read.
        if (!freshness || !freshness->expires) return freshness ? "forever" : "unstored";
        if (freshness->expiry == DateTime::Max()) return "end of time";
        return freshness->expiry <= now ? "expired"
                                        : fmt::to_string(ToSeconds(freshness->expiry - now));
    };
    // Some cases depend on how headers combine. Of two max-age values the later one wins, quoted
    // or not, and beats Expires. 600 s counted from a Date ten minutes ago end exactly now, which
    // is already expired. A max-age too large for the clock stops at the latest date instead of
    // wrapping round.
    const std::pair<LoopbackServer::Headers, const char*> cases[] = {
        {{}, "unstored"},
        {{{"cache-control", "max-age=60, Must-Revalidate"}}, "unstored"},
        {{{"cache-control", "immutable"}, {"expires", at(1h)}}, "unstored"},
        {{{"cache-control", "max-age=5,\tMAX-AGE=\"60\""}, {"expires", at(1h)}}, "60"},
        {{{"cache-control", "public, max-age=600"}, {"date", at(-10min)}}, "expired"},
        {{{"cache-control", "max-age=soon"}}, "expired"},
        {{{"cache-control", "max-age=18446744073709551615"}}, "end of time"},
        {{{"cache-control", "private"}}, "expired"},
        {{{"cache-control", "immutable, public"}}, "forever"},
        {{{"expires", at(1h)}}, "3600"},
        {{{"expires", at(std::chrono::years(2))}}, "forever"},
        {{{"expires", "0"}}, "expired"},
    };
    for (const auto& [headers, expected] : cases) {
        EXPECT_EQ(verdict(headers), expected) << testing::PrintToString(headers);
    }
}

TEST_F(DownloadCacheTest, APartialEntryAnswersOnlyWhatItCovers) {
    const auto address = server.Serve("/a", {std::string(2048, 'x'), ONE_MINUTE, 206});
    bool done = false;
    // An end of 0 stands for the end of the file, so this asks for everything from byte 1024 on.
    cache->FetchToCache("a", address, 1024, 0, [&](auto*, bool) { done = true; });
    ASSERT_TRUE(Await([&] { return done; }));
    Restart();
    const CacheFileInfo* entry = cache->GetFileInfo("a", false);
    ASSERT_TRUE(entry);
    // The entry runs to the end of the file, so a range that reaches beyond it, such as 1500 to
    // 9000, is covered too. Ranges from 0 need bytes that were not fetched.
    EXPECT_TRUE(entry->CanSatisfyRange(1024, 0) && entry->CanSatisfyRange(1500, 9000));
    EXPECT_FALSE(entry->CanSatisfyRange(0, 100) || entry->CanSatisfyRange(0, 0));

    // A star means that the total is unknown, which is stored as length 0.
    EXPECT_EQ(ParseContentRange("bytes 0-99/*").value().length, 0);
    // In turn: an end beyond the total, an end before the start, a negative end, an end that would
    // wrap to 1 in 32 bits, and a missing total.
    for (const char* range :
         {"bytes 100-199/150", "bytes 9-8/10", "bytes 0--0/1", "bytes 0-4294967297/*", "bytes 0"}) {
        EXPECT_FALSE(ParseContentRange(range)) << range;
    }
}

TEST_F(DownloadCacheTest, PicturesAreDecodedOnceAndPackagedAddressesStayInside) {
    const std::string png(AsText(Texture(3, 2).EncodePng()));
    const auto address = server.Serve("/a", {.body = png, .type = "image/png"});
    std::vector<std::shared_ptr<Sprite>> sprites;
    const auto keep = [&](auto sprite) { sprites.push_back(sprite); };
    cache->FetchSprite(address, keep);
    ASSERT_TRUE(Await([&] { return !sprites.empty(); }));
    cache->FetchSprite(address, keep);
    EXPECT_EQ(sprites.at(0)->texture->width, 3);
    // No frame runs between the second fetch and this line, so the sprite must arrive during the
    // call, sharing the texture that was decoded first.
    EXPECT_EQ(sprites.at(1)->texture, sprites[0]->texture);

    std::string heard;
    for (const char* packaged :
         {"res:ResourceRoot", "res:../resources/layers.json", "res:/etc/passwd"}) {
        // "none" has four letters, so the cut leaves it whole, and each address adds exactly four
        // characters.
        cache->FetchText(packaged, [&](auto text) { heard += text.value_or("none").substr(0, 4); });
    }
    cache->FetchSprite("res:Images/Missing", keep);
    cache->FetchSprite("res:settings.json", keep);
    Frames(2);
    EXPECT_EQ(heard, "Gamenonenone");
    EXPECT_THAT(sprites, ElementsAre(testing::_, testing::_, nullptr));
}

TEST_F(DownloadCacheTest, MutatedHeadersAndDescriptionsDoNoHarm) {
    const std::string date = "Wed, 10 Mar 2027 12:00:00 GMT";
    const std::string description = R"({"uri": "u", "expires": 1, "etag": "e", "lastModified": ")" +
                                    date +
                                    R"(", "length": 20, "partialStart": 1, "partialEnd": 9})";
    // The result of ReadFreshness is ignored: it only has to return. A range that is accepted must
    // still be in order.
    for (int round = 0; round < 3000; ++round) {
        HttpResponse response;
        response.headers = {{"cache-control", Mutated("public, max-age=\"60\"")},
                            {"date", Mutated(date)},
                            {"expires", Mutated(date)}};
        ReadFreshness(response);
        if (const auto range = ParseContentRange(Mutated("bytes 10-19/100"))) {
            ASSERT_TRUE(range->start >= 0 && range->end >= range->start);
        }
        // One round in twenty, 150 in all, also goes through the disk and a restart.
        if (round % 20 != 0) continue;
        Put("a.data", "body");
        Put("a.info", Mutated(description));
        Restart();
        // The entry must exist however badly its description is damaged, because the body is
        // there.
        cache->GetFileInfo("a", false)->CanSatisfyRange(0, 0);
    }
}

}  // namespace
}  // namespace kerfu
