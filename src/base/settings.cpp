/*
 * Turns the text of a JSON settings file into a checked table of strings, and holds the one table
 * that the process uses. Parsing takes off a byte order mark, refuses comments, has jsoncpp build
 * an object, then looks up each member in kEntries, checks its value against the entry's form and
 * stores it under its setting. The first fault ends the parse with one error text, so a caller
 * gets a whole table or none. Parsing does not touch the table in force; a separate call replaces
 * that.
 */
#include "base/settings.h"

#include <arpa/inet.h>
#include <json/json.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "base/format.h"
#include "base/utf8.h"

namespace {

// A lower-case text goes into a digest as it stands, where its upper-case twin would sign something else.
enum class Form { kText, kBytes, kHexText, kLowerHexText, kDigits, kNumber, kUrl, kFolderUrl };

// Zero stands for no fixed length: unmetDemand then accepts any size.
constexpr size_t kAnyLength = 0;
constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view kLowerHexDigits = "0123456789abcdef";
// An editor may start the file with one.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Far above any service's base address, and short enough that a request built on one stays within what servers read.
constexpr size_t kLongestAddress = 1024;

// One row of the table. For kBytes the length counts decoded bytes, so the file holds twice as
// many digits; for the other forms that check it, it counts the bytes of the value as written.
struct Entry {
    Setting setting;
    const char* name;
    Form form;
    size_t length = kAnyLength;
};

// Rows are found by name or by setting, so their order is free, but each name and each setting
// must stand here once: of two equal ones, a search would find only the first.
constexpr Entry kEntries[] = {
    {Setting::kAesKey, "link.aesKey", Form::kBytes, 32},
    {Setting::kAesIv, "link.aesIv", Form::kBytes, 16},
    {Setting::kTripleDesKey, "link.tripleDesKey", Form::kBytes, 24},
    {Setting::kDesIv, "link.desIv", Form::kBytes, 8},
    {Setting::kMd5Salt, "link.md5Salt", Form::kBytes, 16},
    {Setting::kPartnerPasswordIv, "link.partnerPasswordIv", Form::kBytes, 16},
    {Setting::kBitPositions, "link.bitPositions", Form::kBytes, 144},
    {Setting::kLoginDigestPrefix, "link.loginDigestPrefix", Form::kText, 5},
    {Setting::kPlatformApiUrl, "web.platformApiUrl", Form::kFolderUrl},
    {Setting::kStatisticsUrl, "web.statisticsUrl", Form::kUrl},
    {Setting::kGameInfoUrl, "web.gameInfoUrl", Form::kUrl},
    {Setting::kSmsServiceUrl, "web.smsServiceUrl", Form::kUrl},
    {Setting::kStatisticsSigningText, "web.statisticsSigningText", Form::kText, 27},
    {Setting::kAreaKey30, "web.areaKey30", Form::kHexText, 32},
    {Setting::kAreaKey31, "web.areaKey31", Form::kHexText, 32},
    {Setting::kAreaKey10, "web.areaKey10", Form::kHexText, 32},
    {Setting::kAreaKey1, "web.areaKey1", Form::kHexText, 32},
    {Setting::kAreaKey8, "web.areaKey8", Form::kHexText, 32},
    {Setting::kAreaKeyOther, "web.areaKeyOther", Form::kHexText, 32},
    {Setting::kSmsAppId, "web.smsAppId", Form::kText, 10},
    {Setting::kSmsMerchantName, "web.smsMerchantName", Form::kText, 17},
    {Setting::kSmsSigningKey, "web.smsSigningKey", Form::kText, 15},
    {Setting::kTokenAlphabet, "web.tokenAlphabet", Form::kText, 36},
    {Setting::kTokenFixedText, "web.tokenFixedText", Form::kText, 14},
    {Setting::kTokenMask, "web.tokenMask", Form::kNumber},
    {Setting::kGuestAccountUrl, "web.guestAccountUrl", Form::kUrl},
    {Setting::kRegistrationUrl, "web.registrationUrl", Form::kUrl},
    {Setting::kFamilyNicknameUrl, "web.familyNicknameUrl", Form::kUrl},
    {Setting::kFamilyNicknameSalt, "web.familyNicknameSalt", Form::kText, 16},
    {Setting::kProductRegistrationUrl, "web.productRegistrationUrl", Form::kUrl},
    {Setting::kProductRegistrationSalt, "web.productRegistrationSalt", Form::kText, 15},
    {Setting::kAccountApiUrl, "web.accountApiUrl", Form::kUrl},
    {Setting::kActivityServiceUrl, "web.activityServiceUrl", Form::kUrl},
    {Setting::kAccountKey30, "web.accountKey30", Form::kHexText, 32},
    {Setting::kAccountKey31, "web.accountKey31", Form::kHexText, 32},
    {Setting::kAccountKey10, "web.accountKey10", Form::kHexText, 32},
    {Setting::kAccountKey1, "web.accountKey1", Form::kHexText, 32},
    {Setting::kAccountKeyOther, "web.accountKeyOther", Form::kHexText, 32},
    {Setting::kTtKeyword, "partners.ttKeyword", Form::kText},
    {Setting::kPushKey, "partners.pushKey", Form::kDigits, 3},
    {Setting::kVideoAddress, "table.videoAddress", Form::kText},
    {Setting::kVideoPassword, "table.videoPassword", Form::kText},
    {Setting::kOnlineTimeUrl, "web.onlineTimeUrl", Form::kUrl},
    {Setting::kRealNameUrl, "web.realNameUrl", Form::kUrl},
    {Setting::kNpcKey1, "web.npcKey1", Form::kLowerHexText, 32},
    {Setting::kNpcKey10, "web.npcKey10", Form::kLowerHexText, 32},
    {Setting::kPaymentNotifyUrl, "payment.notifyUrl", Form::kUrl},
    {Setting::kPaymentStorePageUrl, "payment.storePageUrl", Form::kUrl},
    {Setting::kPaymentSmsProviderUrl, "payment.smsProviderUrl", Form::kUrl},
    {Setting::kPaymentSmsMerchantId, "payment.smsMerchantId", Form::kText},
    {Setting::kPaymentSmsSigningKey, "payment.smsSigningKey", Form::kText},
    {Setting::kPaymentAlipayPartnerId, "payment.alipayPartnerId", Form::kDigits, 16},
    {Setting::kPaymentAlipayMd5Key, "payment.alipayMd5Key", Form::kText, 32},
    {Setting::kPaymentAlipaySeller, "payment.alipaySeller", Form::kText},
    {Setting::kPaymentTvLogoUrl, "payment.tvLogoUrl", Form::kUrl},
    {Setting::kPayment360AppName, "payment.appName360", Form::kText},
    {Setting::kPaymentVtionChannelKey, "payment.vtionChannelKey", Form::kHexText, 32},
    {Setting::kPaymentTaishanGameKey, "payment.taishanGameKey", Form::kText, 15},
    {Setting::kPaymentUnipayCpCode, "payment.unipayCpCode", Form::kDigits, 8},
    {Setting::kPaymentUnipayCpId, "payment.unipayCpId", Form::kDigits, 8},
    {Setting::kPaymentCmpayAppId, "payment.cmpayAppId", Form::kDigits, 12},
    {Setting::kPaymentCmpayAppKey, "payment.cmpayAppKey", Form::kHexText, 16},
    {Setting::kPaymentPutaoDeveloperId, "payment.putaoDeveloperId", Form::kText},
    {Setting::kPaymentYstServiceTel, "payment.ystServiceTel", Form::kText},
    {Setting::kPaymentEgameGameId, "payment.egameGameId", Form::kText},
    {Setting::kPaymentEgameGameName, "payment.egameGameName", Form::kText},
    {Setting::kPaymentSkyworthAppCode, "payment.skyworthAppCode", Form::kText},
    {Setting::kPaymentVoginsChannelId, "payment.voginsChannelId", Form::kText},
    {Setting::kFeatureUrl, "web.featureUrl", Form::kUrl},
    {Setting::kFeatureSigningKey, "web.featureSigningKey", Form::kHexText, 32},
    {Setting::kSigninUrl, "web.signinUrl", Form::kUrl},
    {Setting::kRankUrl, "web.rankUrl", Form::kUrl},
    {Setting::kTaskApiUrl, "web.taskApiUrl", Form::kUrl},
    {Setting::kTaskAppKey, "web.taskAppKey", Form::kText},
    {Setting::kTaskAppSecret, "web.taskAppSecret", Form::kHexText, 32},
};
// An enumerator added without a row stops the build here. Only the counts are compared, so the
// rows themselves must name distinct settings.
static_assert(std::size(kEntries) == static_cast<size_t>(Setting::kCount));

// True for an empty text, so a caller to whom that matters must rule it out first.
bool consistsOf(std::string_view text, std::string_view alphabet) {
    return text.find_first_not_of(alphabet) == std::string_view::npos;
}

// What an address may hold besides letters, digits and escapes: the punctuation that addresses are made of.
constexpr std::string_view kAddressPunctuation = "-._~:/?#[]@!$&'()*+,;=";
constexpr int kLastPort = 65535;
// Five digits give at most 99999, which fits an int before it is compared with kLastPort.
constexpr size_t kPortDigits = 5;
// What names allow: 63 bytes a label, 253 a name.
constexpr size_t kLongestLabel = 63;
constexpr size_t kLongestHostName = 253;

// Unlike isalnum, this does not depend on the locale, and it may be given bytes from 0x80 up,
// which can be negative as char.
bool isAsciiLetterOrDigit(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

// Printable ASCII that addresses allow, each "%" before two hexadecimal digits: no blank, control or other text.
bool holdsOnlyAddressCharacters(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            // Both digits must lie within the text. In "a%4" the sign is at 1, and 1 + 2 is not
            // below the size of 3, so the text is refused.
            if (at + 2 >= text.size() || !consistsOf(text.substr(at + 1, 2), kHexDigits)) {
                return false;
            }
            // Moves to the second digit; the loop's own step then leaves the escape.
            at += 2;
        } else if (!isAsciiLetterOrDigit(text[at]) && kAddressPunctuation.find(text[at]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Letters, digits and hyphens, with a letter or digit at each end.
bool isHostLabel(std::string_view label) {
    // Refusing an empty label is what makes isHost refuse "a..b", ".a" and "a.".
    return !label.empty() && label.size() <= kLongestLabel && !label.starts_with('-') && !label.ends_with('-') &&
           std::ranges::all_of(label, [](char byte) { return isAsciiLetterOrDigit(byte) || byte == '-'; });
}

// inet_pton reads a terminated string, hence the copy of the view. The buffer has the size of an
// IPv6 address, the larger of the two kinds, and its content is dropped: only the result 1, a
// well-formed address, matters.
bool isAddressLiteral(int family, std::string_view text) {
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(family, std::string(text).c_str(), address) == 1;
}

// A name of labels between dots, none empty, or a numeric address: dotted IPv4, or IPv6 in brackets. A name's last
// label is never all digits, so one that is must be a whole IPv4 address.
bool isHost(std::string_view host) {
    if (host.starts_with('[')) {
        // The size test rules out "[" and "[]". The brackets are taken off before the check, so
        // "[::1]" is tested as "::1".
        return host.size() > 2 && host.ends_with(']') && isAddressLiteral(AF_INET6, host.substr(1, host.size() - 2));
    }
    if (host.empty() || host.size() > kLongestHostName) {
        return false;
    }
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0: the whole host is then its last
    // label.
    const std::string_view last = host.substr(host.rfind('.') + 1);
    if (!last.empty() && consistsOf(last, kDecimalDigits)) {
        return isAddressLiteral(AF_INET, host);
    }
    // Takes the labels from left to right. Without a further dot, substr(0, npos) is the whole
    // rest, so the last label is checked too before the loop returns.
    for (std::string_view rest = host;;) {
        const size_t dot = rest.find('.');
        if (!isHostLabel(rest.substr(0, dot))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(dot + 1);
    }
}

// A host, then perhaps a port from 1 to 65535. A user name before "@" is not the host.
bool isHostAndPort(std::string_view authority) {
    // Without "@", npos + 1 wraps to 0 and keeps the whole text. With several, the last one
    // counts.
    std::string_view host = authority.substr(authority.rfind('@') + 1);
    // Past the brackets, since a numeric address holds colons of its own. No bracket and no colon give 0 and npos.
    const size_t colon = host.starts_with('[') ? host.find("]:") + 1 : host.rfind(':');
    // In "[::1]:80" the "]:" is found at 4, so the colon is at 5, the host "[::1]" and the port
    // "80". A colon at 0, as in ":80", is not taken for a port's either; isHost then refuses the
    // text, since no label may hold a colon.
    if (colon != 0 && colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.empty() || port.size() > kPortDigits || !consistsOf(port, kDecimalDigits)) {
            return false;
        }
        int number = 0;
        // The text is one to five digits here, so the conversion cannot fail and its result needs
        // no look. Leading zeros are allowed within the five: "00080" is port 80.
        std::from_chars(port.data(), port.data() + port.size(), number);
        if (number < 1 || number > kLastPort) {
            return false;
        }
    }
    return isHost(host);
}

// A segment "." or "..", also written with escapes, which a server would take as a step within or out of the folder.
bool isDotSegment(std::string_view segment) {
    std::string plain;
    for (size_t at = 0; at < segment.size(); ++at) {
        // Only the escaped dot is decoded. Another escape is copied as it stands and so keeps the
        // segment from matching: "%2e." becomes ".." and matches, "%2e%41" becomes ".%41" and does
        // not.
        if (segment.substr(at, 3) == "%2e" || segment.substr(at, 3) == "%2E") {
            plain.push_back('.');
            at += 2;
        } else {
            plain.push_back(segment[at]);
        }
    }
    return plain == "." || plain == "..";
}

// Tests the pieces between slashes. "/a/../b" gives an empty piece, then "a", then "..", where the
// search ends with true. Empty pieces, from a leading or doubled slash, are no dot segments.
bool hasDotSegment(std::string_view path) {
    while (!path.empty()) {
        const size_t slash = path.find('/');
        if (isDotSegment(path.substr(0, slash))) {
            return true;
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return false;
}

// What an address must be that it is not, or empty when it is a well-formed http or https address.
std::string addressDemand(std::string_view text) {
    constexpr std::string_view kSchemes[] = {"http://", "https://"};
    const auto scheme =
        std::ranges::find_if(kSchemes, [&](std::string_view prefix) { return text.starts_with(prefix); });
    if (scheme == std::end(kSchemes)) {
        return "an http or https address";
    }
    if (text.size() > kLongestAddress) {
        return formatText("an http or https address of at most %zu bytes", kLongestAddress);
    }
    // This has to come before the host is examined: a zero byte would end the string that
    // isAddressLiteral hands to inet_pton, and only the part before it would be checked.
    if (!holdsOnlyAddressCharacters(text)) {
        return "an http or https address without blanks, control bytes or characters that addresses do not allow";
    }
    const std::string_view rest = text.substr(scheme->size());
    // The host and port end at the first of these marks, or with the text. Taking the smaller
    // value turns npos into the size, which substr accepts as a start, where it would throw for
    // npos.
    const size_t pathAt = std::min(rest.find_first_of("/?#"), rest.size());
    if (!isHostAndPort(rest.substr(0, pathAt))) {
        return "an http or https address that names a host (labels of letters, digits and hyphens, or a numeric "
               "address), and a port from 1 to 65535 if any";
    }
    // The query and the fragment are left out, so dots in them are free: "h/a?x=/../" has the path
    // "/a". Without either mark the length is npos less pathAt, still more than what remains, and
    // substr stops at the end.
    const std::string_view path = rest.substr(pathAt, rest.find_first_of("?#", pathAt) - pathAt);
    if (hasDotSegment(path)) {
        return "an http or https address without \".\" or \"..\" in its path";
    }
    return {};
}

// What the value would have to be, or empty when it is that.
std::string unmetDemand(const Entry& entry, std::string_view value) {
    // Gives the demand back only when it is not met. The text is built in either case, since
    // arguments are evaluated before the call.
    const auto unless = [](bool met, std::string demand) { return met ? std::string() : std::move(demand); };
    // Two digits make a byte: an entry of 32 bytes needs 64 digits in the file. Twice kAnyLength
    // is still kAnyLength.
    const size_t length = entry.form == Form::kBytes ? 2 * entry.length : entry.length;
    const bool fits = length == kAnyLength || value.size() == length;
    switch (entry.form) {
        case Form::kText:
            if (!isValidUtf8(value)) {
                return "valid UTF-8";
            }
            // What reads the text as a C string would stop there.
            if (value.find('\0') != std::string_view::npos) {
                return "a text without a zero byte";
            }
            return unless(fits, formatText("%zu characters", length));
        case Form::kBytes:
        case Form::kHexText:
            return unless(fits && consistsOf(value, kHexDigits), formatText("%zu hexadecimal digits", length));
        case Form::kLowerHexText:
            return unless(fits && consistsOf(value, kLowerHexDigits),
                          formatText("%zu lower-case hexadecimal digits", length));
        case Form::kDigits:
            return unless(fits && consistsOf(value, kDecimalDigits), formatText("%zu decimal digits", length));
        case Form::kNumber:
            return unless(consistsOf(value, kDecimalDigits), "a decimal number");
        case Form::kUrl:
            return addressDemand(value);
        case Form::kFolderUrl:
            // The general demand goes first, so a malformed address is reported as such and not
            // merely for its last character.
            if (std::string demand = addressDemand(value); !demand.empty()) {
                return demand;
            }
            return unless(value.ends_with('/'), "an http or https address that ends in \"/\"");
    }
    // Each form has returned by now; this only gives the function a result for a value outside the
    // enumeration.
    return {};
}

// Reads pairs of digits, the high half first: "1fA0" gives the bytes 0x1F and 0xA0. It relies on
// unmetDemand having passed the value, as it checks nothing itself: a lone last digit would be
// dropped. The result may hold zero bytes, so its size counts, not a terminator.
std::string decodeHex(std::string_view digits) {
    std::string bytes;
    for (size_t at = 0; at + 1 < digits.size(); at += 2) {
        unsigned byte = 0;
        std::from_chars(digits.data() + at, digits.data() + at + 2, byte, 16);
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

// Outside its texts, JSON has no "/": the reader would skip a comment within the object, although it refuses one
// before it.
bool holdsComment(std::string_view json) {
    bool inText = false;
    for (size_t at = 0; at < json.size(); ++at) {
        // Within a text a backslash takes the next byte with it. In "a\"/b" the escaped quote
        // therefore does not end the text, and the slash after it is not taken for a comment.
        if (inText && json[at] == '\\') {
            ++at;
        } else if (json[at] == '"') {
            inText = !inText;
        } else if (!inText && json[at] == '/') {
            return true;
        }
    }
    // A text that is never closed also ends here; refusing it is left to the parser.
    return false;
}

// The parser's own messages quote the text, which may be a secret, so they are not passed on.
bool parseObject(std::string_view json, Json::Value& root) {
    Json::CharReaderBuilder builder;
    // Strict mode also makes the reader refuse a repeated name and anything after the object. By
    // default the later of two equal names would silently replace the earlier.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // The mark is taken off before, and a second one is not JSON.
    builder.settings_["skipBom"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        // Strict mode accepts an array as the root as well, so the object is asked for separately.
        return reader->parse(json.data(), json.data() + json.size(), &root, nullptr) && root.isObject();
    } catch (const Json::Exception&) {
        // For some input, such as nesting beyond its depth limit, jsoncpp throws instead of
        // returning false. Both count as unreadable.
        return false;
    }
}

// A name from the file, fit for the error's one line: control bytes are written as escapes.
std::string quotedName(std::string_view name) {
    std::string quoted;
    for (const char byte : name) {
        // As a plain char, a byte from 0x80 up could be negative and would count as below 0x20.
        // Here it is copied unchanged, which keeps UTF-8 names readable, while a line feed becomes
        // "\x0a".
        const auto code = static_cast<unsigned char>(byte);
        quoted += code < 0x20 || code == 0x7f ? formatText("\\x%02x", code) : std::string(1, byte);
    }
    return quoted;
}

// The one table of the process, built without any entry on the first call, so there is something
// to read even before settings are set.
DeploymentSettings& settingsInForce() {
    static DeploymentSettings settings;
    return settings;
}

}  // namespace

// The error is written only when nothing is returned; on success it keeps what it held.
std::optional<DeploymentSettings> DeploymentSettings::parse(std::string_view json, std::string& error) {
    if (json.starts_with(kByteOrderMark)) {
        json.remove_prefix(kByteOrderMark.size());
    }
    if (holdsComment(json)) {
        error = "the settings hold a comment, which JSON does not allow";
        return std::nullopt;
    }
    Json::Value root;
    if (!parseObject(json, root)) {
        error = "the settings are not one JSON object with distinct names";
        return std::nullopt;
    }
    DeploymentSettings settings;
    // jsoncpp gives the names in sorted order, not in that of the file, so of two faulty entries
    // the one whose name sorts first is reported.
    for (const std::string& name : root.getMemberNames()) {
        // The comparison is between a std::string and a C string, so it compares characters, not
        // addresses, and heeds case.
        const Entry* entry = std::ranges::find(kEntries, name, &Entry::name);
        if (entry == std::end(kEntries)) {
            // An unknown name fails the whole parse, so a misspelt entry shows at once instead of
            // seeming absent later. The name can hold anything here, hence the quoting.
            error = formatText("there is no setting \"%s\"", quotedName(name).c_str());
            return std::nullopt;
        }
        // The type is asked first because asString would turn a number into a text and throw for
        // an array or object. A bare 123 is thus refused even where digits are wanted.
        const bool isText = root[name].isString();
        const std::string value = isText ? root[name].asString() : "";
        // An empty text counts as an entry not given, so a file may list names with blank values.
        // The checks below therefore meet no empty text.
        if (isText && value.empty()) {
            continue;
        }
        if (const std::string demand = isText ? unmetDemand(*entry, value) : "a text"; !demand.empty()) {
            // The name matched a row of the table, so it needs no quoting here.
            error = formatText("setting \"%s\" must be %s", name.c_str(), demand.c_str());
            return std::nullopt;
        }
        // Only kBytes is decoded. The other hexadecimal forms keep their digits as written, upper
        // or lower case.
        settings.values_[static_cast<size_t>(entry->setting)] = entry->form == Form::kBytes ? decodeHex(value) : value;
    }
    return settings;
}

const char* DeploymentSettings::nameOf(Setting setting) {
    // The result is used without a test, so a row must exist: kCount has none and must not be
    // passed.
    return std::ranges::find(kEntries, setting, &Entry::setting)->name;
}

// The reference is to the very object that setDeploymentSettings assigns to. One kept across that
// call shows the new values, but pointers into the old strings may no longer hold.
const DeploymentSettings& deploymentSettings() {
    return settingsInForce();
}

// Replaces the whole table: entries that the new one lacks become empty and are not kept from the
// old. No lock is taken.
void setDeploymentSettings(DeploymentSettings settings) {
    settingsInForce() = std::move(settings);
}
