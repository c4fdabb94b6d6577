/*
 * Checks the scripted web server the other tests rely on, by sending it real requests over HTTP
 * and comparing its answers and its record of them.
 */
#include <gtest/gtest.h>

#include "support/web/scripted_web.h"

namespace {

TEST(ScriptedWeb, AnswersQueuedRepliesFirstAndRecordsDecodedFields) {
    ScriptedWeb web;
    web.answer("/v1/list", "standing");
    // Queued after the standing answer, yet served first, and once.
    web.answerOnce("/v1/list", WebReply{.body = "first", .status = 500});
    httplib::Client client(web.root());

    const auto first = client.Get("/v1/list?a=1&name=%E5%B0%8F%E6%98%8E");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 500);
    EXPECT_EQ(first->body, "first");
    EXPECT_EQ(client.Post("/v1/list?x=y", "b=2&c=A%26B+C", "application/x-www-form-urlencoded")->body, "standing");
    EXPECT_EQ(client.Get("/elsewhere")->status, 404);

    const std::vector<WebRequest> list = web.requestsTo("/v1/list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].method, "GET");
    // The query is kept as sent, while field decodes it.
    EXPECT_EQ(list[0].query, "a=1&name=%E5%B0%8F%E6%98%8E");
    EXPECT_EQ(list[0].field("name"), "小明");
    EXPECT_EQ(list[1].method, "POST");
    EXPECT_EQ(list[1].body, "b=2&c=A%26B+C");
    EXPECT_EQ(list[1].field("c"), "A&B C");
    // A POST's fields come from its address as well as its body.
    EXPECT_EQ(list[1].field("x"), "y");
    EXPECT_EQ(web.requests().size(), 3u);
}

}  // namespace
