/*
 * Follows a hub answer from JSON text to a filled record, then the form body and address of a
 * request, and finally whole exchanges with a local test server. RequestText blocks and returns
 * text that FetchRecord parses, while RequestContent works in the background and calls back
 * through the run loop. The HubRequests tests hold the server's answer until a known state is
 * reached, which fixes the order of events between the two threads.
 */
#include "JsonManager.h"

#include <gtest/gtest.h>

#include "Dispatcher.h"
#include "HttpTestServer.h"
#include "HubAnswer.h"
#include "MultipartHttpClient.h"
#include "RunLoop.h"
#include "Utf.h"

namespace {

std::string Utf8(const CString& text) {
    return utf::ToUtf8(text);
}

// Member names play no part: the nth value of the object goes to the field numbered n, to nValue
// for some positions and strValue for others. A miscounted value would shift everything after it.
TEST(HubJson, ValuesGoToTheirPositions) {
    structHubContent record;
    CJsonManager::ParseJsonObject(
        record, CString(utf::ToUtf16(R"( { "a": 7, "b" : -3, "c": "say \"hi\"\n<b>bold</b>, a:b [x]",
              "d": {"inner": 1, "deeper": [1, 2]}, "e": "\u00e9\ud83d\ude00", "f": null, "g": 2.5,
              "h": "last" } )")
                            .c_str()));
    EXPECT_EQ(record.nValue01, 7);
    EXPECT_EQ(record.nValue02, -3);
    // The commas, colons and brackets inside this string must not be counted as structure, and its
    // escapes arrive decoded, so \n is a real line break.
    EXPECT_EQ(Utf8(record.strValue03), "say \"hi\"\n<b>bold</b>, a:b [x]");
    // A nested object is one position, whatever it holds.
    EXPECT_EQ(Utf8(record.strValue04), R"({"inner":1,"deeper":[1,2]})");
    EXPECT_EQ(Utf8(record.strValue05), "\xC3\xA9\xF0\x9F\x98\x80");
    // A null still takes up its position: it leaves the sixth field empty, and 2.5 lands in the
    // seventh.
    EXPECT_EQ(Utf8(record.strValue06), "");
    EXPECT_EQ(Utf8(record.strValue07), "2.5");
    EXPECT_EQ(Utf8(record.strValue08), "last");
    EXPECT_EQ(Utf8(record.strValue09), "");
}

TEST(HubJson, AnUnquotedLastValueAndTheStarsArrive) {
    structHubContent record;
    CJsonManager::ParseJsonObject(record, CString(utf::ToUtf16(R"({"x":"y","n":1})").c_str()));
    // The number is ended by the closing brace alone, with no quote or comma after it.
    EXPECT_EQ(record.nValue02, 1);
    const auto full = CJsonManager::FetchRecord(CString(utf::ToUtf16(HubAnswer(4)).c_str()));
    EXPECT_EQ(full->nValue27, 4);
    EXPECT_EQ(Utf8(full->strValue32), "v32");
    EXPECT_EQ(Utf8(full->strValue03), "v3");
}

TEST(HubJson, AnArrayAssignsEachObjectAndNonJsonAssignsNothing) {
    structHubContent record;
    CJsonManager::ParseJsonObject(record, u"[{\"a\":1,\"b\":2},{\"a\":5}]");
    EXPECT_EQ(record.nValue01, 5);
    // The second object has just one member, so it overwrites the first position with 5 and leaves
    // the 2 from the first object in place.
    EXPECT_EQ(record.nValue02, 2);
    // The unclosed object has a readable first member, yet nothing of it may be assigned; 42 is
    // valid JSON but holds no members.
    for (const char16_t* text : {u"", u"<html>error</html>", u"{\"a\":1", u"42"}) {
        structHubContent untouched;
        CJsonManager::ParseJsonObject(untouched, text);
        EXPECT_EQ(untouched.nValue01, 0) << Utf8(text);
    }
}

TEST(HubHttp, TheFormBodyIsExactAndEscaped) {
    std::string body;
    ASSERT_TRUE(BuildMultipartBody({{"1", "1"}}, body));
    EXPECT_EQ(body,
              "----HC-MPFD-BOUNDARY\r\nContent-Disposition: form-data; name=\"1\"\r\n\r\n1\r\n"
              "----HC-MPFD-BOUNDARY--\r\n");
    // 22 bytes of opening boundary line, 44 of header with its blank line, 3 of value and 24 of
    // closing boundary. The request test below expects the same 93 bytes at the server.
    EXPECT_EQ(body.size(), 93u);
    // Quotes and line breaks in a field name are percent-encoded, since raw ones would end the
    // name or begin a new header line. A value that contains the boundary cannot be sent
    // unambiguously, so the last call refuses it.
    ASSERT_TRUE(BuildMultipartBody({{"a\"; filename=\"x\r\nX: y", "v"}}, body));
    EXPECT_NE(body.find("name=\"a%22; filename=%22x%0D%0AX: y\""), std::string::npos);
    EXPECT_FALSE(BuildMultipartBody({{"a", "x\r\n----HC-MPFD-BOUNDARY--\r\n"}}, body));
}

TEST(HubHttp, AddressesWithAndWithoutScheme) {
    struct Case {
        const char16_t* url;
        const char* server;
        const char* object;
        int port;
        DWORD service;
    } cases[] = {
        {u"hub.example.com/api/content_item/?a=1", "hub.example.com", "/api/content_item/?a=1", 80,
         kInternetServiceHttp},
        {u"http://127.0.0.1:8081/api/x", "127.0.0.1", "/api/x", 8081, kInternetServiceHttp},
        {u"https://hub.example.com", "hub.example.com", "/", 443, kInternetServiceHttps},
        {u"localhost:9000/api", "localhost", "/api", 9000, kInternetServiceHttp},
    };
    // Without a scheme the address counts as http, and "localhost:9000" must be read as host and
    // port, not as a scheme. A missing port comes from the scheme, 80 or 443, and a missing path
    // becomes "/".
    for (const Case& c : cases) {
        DWORD service = 0;
        CString server, object;
        INTERNET_PORT port = 0;
        ASSERT_TRUE(ParseURLWithDefaultScheme(c.url, service, server, object, port)) << Utf8(c.url);
        EXPECT_EQ(Utf8(server), c.server);
        EXPECT_EQ(Utf8(object), c.object);
        EXPECT_EQ(port, c.port);
        EXPECT_EQ(service, c.service);
    }
    DWORD service = 0;
    CString server, object;
    INTERNET_PORT port = 0;
    EXPECT_FALSE(ParseURLWithDefaultScheme(u"", service, server, object, port));
    EXPECT_EQ(Utf8(GetInternetErrorText(12002)), "The request has timed out. ");
    EXPECT_TRUE(GetInternetErrorText(1).IsEmpty());
}

// What the "/api/" base and content number 7 add up to. The answers are registered under this
// path, so it has to change together with the address the requests build.
constexpr char kPath[] = "/api/content_item/?content_kind=epub&content_seq=7";

TEST(HubHttp, RequestTextPostsTheFormAndReadsAnswers) {
    CHttpTestServer server;
    const CString base(utf::ToUtf16(server.Url("/api/")).c_str());
    const CString path = u"content_item/?content_kind=epub&content_seq=7";

    server.Set(kPath, {.body = HubAnswer(3), .chunked = true});
    EXPECT_EQ(CJsonManager::FetchRecord(CJsonManager::RequestText(base, path))->nValue27, 3);
    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body.size(), 93u);
    // The boundary here has two dashes fewer than the lines in the body, because multipart puts
    // "--" before each delimiter.
    EXPECT_EQ(sent[0].headers.at("content-type"), "multipart/form-data; boundary=--HC-MPFD-BOUNDARY");

    // An error page, and an answer that announces more than any hub record needs, give nothing.
    server.Set(kPath, {.status = 500, .body = HubAnswer(5)});
    EXPECT_TRUE(CJsonManager::RequestText(base, path).IsEmpty());
    // The body is as small as before; the announced length of 2^40 bytes alone must get the answer
    // rejected.
    server.Set(kPath, {.body = HubAnswer(5), .contentLength = 1ull << 40});
    EXPECT_TRUE(CJsonManager::RequestText(base, path).IsEmpty());
}

TEST(HubHttp, AServerThatNeverAnswersTimesOut) {
    CHttpTestServer server;
    // Nothing releases this answer, so the post can come back only by giving up.
    server.Set(kPath, {.body = HubAnswer(3), .held = true});
    CMultipartHttpClient client;
    client.m_dwConnectTimeout = 1000;
    ASSERT_EQ(client.CreateSession(u"127.0.0.1", INTERNET_PORT(server.Port())), 0u);
    client.AddField(u"1", u"1");
    // Starts at a value no outcome here leaves, so the 0 expected below shows that the client
    // reset it.
    DWORD status = 7;
    CString text;
    EXPECT_NE(client.PostMultipart(CString(utf::ToUtf16(kPath).c_str()), &status, &text, nullptr, nullptr),
              0u);
    EXPECT_EQ(status, 0u);
    EXPECT_TRUE(text.IsEmpty());
}

class HubRequests : public ::testing::Test {
protected:
    void SetUp() override {
        // The test body runs on this same thread, which lets the callback compare itself with
        // ui::IsUiThread.
        ui::MarkUiThread();
        m_base = CString(utf::ToUtf16(m_server.Url("/api/")).c_str());
    }
    CHttpTestServer m_server;
    CString m_base;
};

TEST_F(HubRequests, TheCallbackArrivesOnTheUiThreadWhileTheLoopRuns) {
    m_server.Set(kPath, {.body = HubAnswer(4), .held = true});
    int stars = -1;
    bool onUiThread = false;
    // The handle has to be kept until the answer is in, as letting it go drops the callback.
    auto handle = CJsonManager::RequestContent(m_base, 7, [&](const structHubContent& record) {
        stars = record.nValue27;
        onUiThread = ui::IsUiThread();
    });
    // The UI thread goes on with its work while the hub takes its time.
    int ticks = 0;
    g_timeout_add(
        5, [](gpointer data) { return ++*static_cast<int*>(data) < 3 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE; },
        &ticks);
    // Three timer ticks show that the loop kept turning, and the count shows that the request had
    // reached the server. Only with both does the untouched -1 below mean that the answer was
    // still pending.
    ASSERT_TRUE(RunLoopUntil([&] { return ticks >= 3 && m_server.RequestCount() == 1; }));
    EXPECT_EQ(stars, -1);
    m_server.Release();
    ASSERT_TRUE(RunLoopUntil([&] { return stars != -1; }));
    EXPECT_EQ(stars, 4);
    EXPECT_TRUE(onUiThread);
}

TEST_F(HubRequests, AReleasedRequestIsNeitherAnsweredNorMade) {
    m_server.Set(kPath, {.body = HubAnswer(2), .held = true});
    int answered = 0;
    // Four requests keep every hub worker waiting on the server.
    std::vector<CJsonManager::HubRequest> busy;
    for (int i = 0; i < 4; ++i)
        busy.push_back(CJsonManager::RequestContent(m_base, 7, [&](const structHubContent&) { ++answered; }));
    // All four must be at the server first. Otherwise a free worker could pick up the fifth
    // request, or the handle reset below could cancel a request before it was sent.
    ASSERT_TRUE(RunLoopUntil([&] { return m_server.RequestCount() == 4; }));
    bool thrownAwayAnswered = false;
    auto thrownAway =
        CJsonManager::RequestContent(m_base, 7, [&](const structHubContent&) { thrownAwayAnswered = true; });
    thrownAway.reset();
    // One in flight whose handle goes: its answer is dropped.
    busy[0].reset();
    m_server.Release();
    // Three of the four, because the answer to busy[0] is dropped.
    ASSERT_TRUE(RunLoopUntil([&] { return answered == 3; }));

    bool lastAnswered = false;
    // Made after the discarded request, so its answer shows the workers are taking new work again.
    // The server then counts five requests, the first four and this one; a sixth would mean the
    // discarded one was sent.
    auto last =
        CJsonManager::RequestContent(m_base, 7, [&](const structHubContent&) { lastAnswered = true; });
    ASSERT_TRUE(RunLoopUntil([&] { return lastAnswered; }));
    EXPECT_FALSE(thrownAwayAnswered);
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(m_server.RequestCount(), 5u);
}

TEST_F(HubRequests, NoHubGivesTheEmptyRecord) {
    // Needed because the check inside the callback proves nothing if the callback never runs: even
    // without a hub address the caller must get its answer.
    bool called = false;
    auto handle = CJsonManager::RequestContent(u"", 7, [&](const structHubContent& record) {
        called = true;
        EXPECT_EQ(record.nValue27, 0);
    });
    ASSERT_TRUE(RunLoopUntil([&] { return called; }));
}

}  // namespace
