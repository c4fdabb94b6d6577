// Texts are UTF-8 inside the client and GB2312 on the wire and in the table framework. These convert at the edges.
#pragma once

#include <string>
#include <string_view>

// Converts a text up to its first NUL. Empty when a character does not convert or the result passes 2048 bytes.
std::string IConvConvert(const char* fromCharset, const char* toCharset, std::string_view text);

std::string gb2312ToUtf8(std::string_view text);
std::string utf8ToGb2312(std::string_view text);
