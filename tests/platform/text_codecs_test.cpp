/*
 * Pins the exact output of the Base64, URL and MD5 helpers, including on malformed input.
 */
#include "platform/http/text_codecs.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodecs, Base64) {
    for (const auto& [bytes, text] : {std::pair<std::string, std::string>{"", ""},
                                      {"a", "YQ=="},
                                      {"ab", "YWI="},
                                      {"abc", "YWJj"},
                                      {"\xFB\xFF\xFE\x80", "+//+gA=="}}) {
        EXPECT_EQ(base64_encode(bytes.data(), bytes.size()), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Decoding stops at the first foreign character. The two before it carry 12 bits, enough for
    // one whole byte.
    EXPECT_EQ(base64_decode("YW*J"), "a");
}

TEST(TextCodecs, UrlsAndDigests) {
    EXPECT_EQ(url_encode("a b-c._~*\xE4"), "a+b-c._%7E%2A%E4");
    // An escape cut short, such as %4, is left as it stands.
    EXPECT_EQ(url_decode("%e4%B8a+b%4"),
              "\xE4\xB8"
              "a+b%4");
    EXPECT_EQ(escapeQueryValue("a b&#+%\n\xE4:/="), "a%20b%26%23%2B%25%0A%E4:/=");
    EXPECT_EQ(md5_encode(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
