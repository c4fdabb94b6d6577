/*
 * Checks the binary streams by writing with bostream into a fixed buffer and reading with
 * bistream, or by reading bytes given in hex. It covers byte order, the growing length prefix of
 * strings, bounded reads into a char array, and overruns. Both streams work on memory that the
 * test owns, so each buffer has to outlive its stream.
 */
#include <gtest/gtest.h>

#include "support/common/hex.h"
#include "table/stream/bistream.h"
#include "table/stream/bostream.h"

namespace {

// The code of the biosexception that the work throws, or 0.
template <typename Work>
int overrunOf(Work work) {
    try {
        work();
    } catch (const biosexception& failure) {
        return failure.code;
    }
    return 0;
}

TEST(Stream, IntegersFollowTheByteOrder) {
    for (const bool bigEndian : {false, true}) {
        // Exactly the 1 + 2 + 4 + 8 bytes written below, so a value stored too wide would overrun.
        std::string buffer(15, '\0');
        bostream out(bigEndian);
        out.attach(buffer.data(), 15);
        out << uint8_t{1} << int16_t{-2} << uint32_t{3} << int64_t{0x0102030405060708};
        EXPECT_EQ(toSpacedHex(buffer), bigEndian ? "01 ff fe 00 00 00 03 01 02 03 04 05 06 07 08"
                                                 : "01 fe ff 03 00 00 00 08 07 06 05 04 03 02 01");

        bistream in(bigEndian);
        in.attach(buffer.data(), out.length());
        EXPECT_EQ(in.get<uint8_t>(), 1);
        EXPECT_EQ(in.get<int16_t>(), -2);
        EXPECT_EQ(in.get<uint32_t>(), 3u);
        EXPECT_EQ(in.get<int64_t>(), 0x0102030405060708);
    }
}

TEST(Stream, ReadsFloatsAndNormalisesFlags) {
    const std::string bytes = fromSpacedHex("00 00 c0 3f 7f 00");
    bistream in(bytes.data(), bytes.size());
    EXPECT_EQ(in.get<float>(), 1.5f);
    // Compared as a number, since a flag that kept its raw byte 7f would also pass as true.
    EXPECT_EQ(static_cast<int>(in.get<bool>()), 1);
    EXPECT_FALSE(in.get<bool>());
}

TEST(Stream, StringPrefixGrowsWithTheLength) {
    // Lengths up to 254 take one byte. From 255 an ff comes first and two bytes follow; from 65534
    // those two are ff ff and four more bytes hold the length.
    const std::pair<size_t, std::string> kCases[] = {
        {0, "00"}, {254, "fe"}, {255, "ff ff 00"}, {65533, "ff fd ff"}, {65534, "ff ff ff fe ff 00 00"},
    };
    for (const auto& [length, prefix] : kCases) {
        const std::string text(length, 'x');
        const std::string expected = fromSpacedHex(prefix) + text;
        std::string buffer(expected.size(), '?');
        bostream(buffer.data(), buffer.size()) << text.c_str();
        EXPECT_TRUE(buffer == expected) << length;

        // One character longer than the text: its question mark has to survive, as reading into a
        // bare pointer adds no terminator.
        std::string copy(length + 1, '?');
        bistream(buffer.data(), buffer.size()) >> copy.data();
        EXPECT_TRUE(copy == text + "?") << length;
    }
    // The reader also takes ff fe ff as the sign that a four-byte length follows, here 1.
    const std::string otherEscape = fromSpacedHex("ff fe ff 01 00 00 00 41");
    EXPECT_EQ(bistream(otherEscape.data(), otherEscape.size()).readTextView(1), "A");
}

TEST(Stream, BoundedStringStepsBackOverItsLastLengthField) {
    // The second value is where the cursor must stand after the refusal: before the length field
    // read last, but past the escape bytes ahead of it. A length of 4 is already too long, as the
    // terminator needs the fourth place.
    const std::pair<const char*, int32_t> kTooLong[] = {{"04", 0}, {"ff 04 00", 1}, {"ff ff ff ff ff ff ff", 3}};
    char field[4] = {'?', '?', '?', '?'};
    for (const auto& [prefix, cursor] : kTooLong) {
        const std::string bytes = fromSpacedHex(prefix) + "abcd";
        bistream in(bytes.data(), bytes.size());
        EXPECT_THROW(in.readcstring(field, sizeof field), agproexception);
        EXPECT_EQ(in.length(), cursor);
    }

    bistream in("\3abc\1z", 6);
    EXPECT_THROW(in.readcstring(field, 0), agproexception);
    // The refusal above left the cursor on the length, so the same string can still be read; abc
    // and its terminator fill the field exactly.
    in.readcstring(field, sizeof field);
    EXPECT_STREQ(field, "abc");
    in.readText(field);
    EXPECT_STREQ(field, "z");
}

TEST(Stream, OverrunsThrowAndChangeNothing) {
    std::string buffer = "abc";
    bostream out(buffer.data(), buffer.size());
    EXPECT_EQ(overrunOf([&] { out << int32_t{1}; }), 2);
    EXPECT_EQ(overrunOf([&] { out.seekp(4, bios::beg); }), 2);
    EXPECT_EQ(buffer, "abc");
    EXPECT_EQ(out.avail(), 3);

    bistream in(buffer.data(), buffer.size());
    // The largest 32-bit count would wrap round if it were added to the position in 32 bits, so it
    // must be refused like a smaller overrun.
    EXPECT_EQ(overrunOf([&] { in.readView(0xFFFFFFFF); }), 1);
    EXPECT_EQ(overrunOf([&] { in.seekg(-1, bios::beg); }), 1);
    EXPECT_EQ(overrunOf([&] { in.seekg(1, bios::end); }), 1);
    // The end itself is a valid position; only the reads that follow it fail.
    EXPECT_EQ(overrunOf([&] { in.seekg(0, bios::end); }), 0);
    EXPECT_EQ(overrunOf([&] { in.get<uint8_t>(); }), 1);
    EXPECT_EQ(overrunOf([&] { in.get<uint16_t>(); }), 2);
}

}  // namespace
