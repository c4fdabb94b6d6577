#include "lobby/net/protocol/wire.h"

#include "base/charset.h"
#include "base/text.h"

namespace Protocol {

void WireReader::read(ChineseText field) {
    field.value = gb2312ToUtf8(text(field.bound));
}

std::string_view WireReader::text(uint32_t bound) {
    // A field that the one-byte length can fill takes no other form.
    constexpr uint32_t kLongForm = 0xFF;
    return fieldText(bound < kLongForm ? bytes(count<uint8_t>(bound)) : stream_.readTextView(bound));
}

void WireWriter::write(CutText field) {
    stream_ << cutGb2312(fieldText(field.value), field.bound);
}

}  // namespace Protocol
