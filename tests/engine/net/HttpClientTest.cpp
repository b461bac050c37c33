/*
 * Sends real requests to a server on the loopback and checks answers, failures and the client's
 * end. Each request is held by a shared pointer, through which its outcome is read once the client
 * is idle or gone.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;

TEST(HttpClient, PostsTheBodyAsItIsAndReadsTheAnswer) {
    LoopbackServer server;
    server.Answer("ответ");
    HttpClient http;
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string body = std::string("a\0b", 3) + std::string(200'000, 'x');
    const auto request = http.Post(server.Address() + "/p?&q=1", body, "application/json");

    ASSERT_TRUE(http.WaitUntilIdle(30s));
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->Answer(), "ответ");
    const LoopbackServer::Request received = server.Received(1).at(0);
    EXPECT_EQ(received.target, "/p?&q=1");
    EXPECT_EQ(received.contentType, "application/json");
    // Compared inside EXPECT_TRUE so that a mismatch does not print 200,000 characters.
    EXPECT_TRUE(received.body == body);
}

TEST(HttpClient, ReportsEveryKindOfFailure) {
    LoopbackServer broken, endless;
    broken.Answer("oops", 500);
    endless.Answer(std::string(5 << 20, 'x'));
    // The temporary server is gone after this statement, and its address is left with nobody
    // listening.
    const std::string refusing = LoopbackServer().Address();

    HttpClient http;
    for (const std::string& url : {broken.Address(), endless.Address(), refusing, std::string("6/no/base"),
                                   std::string("file:///dev/null")}) {
        const auto request = http.Get(url);
        ASSERT_TRUE(http.WaitUntilIdle(30s)) << url;
        EXPECT_TRUE(request->IsDone() && request->Failed()) << url;
    }
}

TEST(HttpClient, AbandonsAHangingRequestWhenDestroyed) {
    LoopbackServer server;
    server.SetHanging(true);
    std::shared_ptr<const HttpRequest> request;
    {
        HttpClient http;
        request = http.Get(server.Address());
        server.Received(1);
        EXPECT_FALSE(http.WaitUntilIdle(10ms));
        EXPECT_FALSE(request->IsDone());
    }
    EXPECT_TRUE(request->IsDone() && request->Failed());
}

TEST(PercentEncode, LeavesOrdinaryValuesAndDisarmsTheRest) {
    EXPECT_EQ(PercentEncode("1.0.0-a_b~"), "1.0.0-a_b~");
    EXPECT_EQ(PercentEncode(""), "");
    // The last letter is two bytes in UTF-8 and so becomes two escapes.
    EXPECT_EQ(PercentEncode("a&b=c/d #я"), "a%26b%3Dc%2Fd%20%23%D1%8F");
    // Dots pass inside a version number, but a bare ".." would mean the parent folder in a path.
    EXPECT_EQ(PercentEncode(".."), "%2E%2E");
}
