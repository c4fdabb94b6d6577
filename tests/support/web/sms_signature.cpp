/*
 * Rebuilds the signature from the decoded fields, which the multimap yields in name order, and
 * accepts a request that carries exactly one matching signature.
 */
#include "support/web/sms_signature.h"

#include "support/web/guest_args.h"

bool smsSignatureHolds(const WebRequest& request, const std::string& key) {
    std::string signedText;
    for (const auto& [name, value] : request.fields) {
        if (name != "signature") {
            signedText += name + "=" + value;
        }
    }
    return request.fields.count("signature") == 1 && request.field("signature") == md5Hex(signedText + key);
}
