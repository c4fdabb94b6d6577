// How the readers refuse a length or a count that is out of bounds.

#include <gtest/gtest.h>

#include "lobby/net/protocol/tool.h"
#include "support/link/server_wire.h"

namespace {

using namespace Protocol;
using server_wire::Body;

// Reads one message from the body and turns the outcome into text. The two exception types keep
// apart a refusal by the stream and one by the message's own format check, each with its code.
template <typename Message>
std::string refusalOf(const std::string& body) {
    bistream stream(body.data(), body.size());
    Message message;
    try {
        stream >> message;
    } catch (const biosexception& error) {
        return "stream " + std::to_string(error.code);
    } catch (const agproexception& error) {
        return "format " + std::to_string(error.code);
    }
    return "none";
}

TEST(LobbyReaders, EachBoundHasItsOwnRefusal) {
    // Each pair tries the largest size allowed and then one more. The bodies really contain the
    // bytes they announce, so the refusal comes from the bound and not from the data running out.
    EXPECT_EQ(refusalOf<V10::Encrypt::RespKey>(Body().u8(32).zeros(32)), "none");
    EXPECT_EQ(refusalOf<V10::Encrypt::RespKey>(Body().u8(33).zeros(33)), "stream 3");
    EXPECT_EQ(refusalOf<V20::Tool::PlayerData>(Body().zeros(13).u16(1000).zeros(1000)), "none");
    EXPECT_EQ(refusalOf<V20::Tool::PlayerData>(Body().zeros(13).u16(1001).zeros(1001)), "stream 1");
    EXPECT_EQ(refusalOf<V20::Tool::RespPlayerCnt>(Body().u8(0).u32(300).zeros(300 * 8)), "none");
    EXPECT_EQ(refusalOf<V20::Tool::RespPlayerCnt>(Body().u8(0).u32(301).zeros(301 * 8)), "stream 1");
    EXPECT_EQ(refusalOf<V20::Tool::RespFileVer>(Body().zeros(8).u16(50).zeros(50 * 27)), "none");
    EXPECT_EQ(refusalOf<V20::Tool::RespFileVer>(Body().zeros(8).u16(51).zeros(51 * 27)), "format 2");
}

}  // namespace
