#include "support/web/secure_web_server.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr long kValidSeconds = 24 * 60 * 60;

using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using Certificate = std::unique_ptr<X509, void (*)(X509*)>;

void require(bool done, const char* what) {
    if (!done) {
        throw std::runtime_error(std::string("cannot make the test certificates: ") + what);
    }
}

Key makeKey() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    require(key != nullptr, "key");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    // `X509_add_ext` stores a copy, so the extension made here still has to be freed below.
    require(extension && X509_add_ext(certificate, extension, -1) == 1, "extension");
    X509_EXTENSION_free(extension);
}

// Signed by the issuer, or by itself when there is none.
Certificate makeCertificate(const char* name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Certificate certificate(X509_new(), X509_free);
    X509* const made = certificate.get();
    require(made && X509_set_version(made, X509_VERSION_3) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(made), serial);
    // Valid from a minute ago, so that a small difference between clocks does not make it look not
    // yet valid, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(made), -60);
    X509_gmtime_adj(X509_getm_notAfter(made), kValidSeconds);
    X509_NAME* const subject = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    // A certificate that signs itself names itself as issuer, so the subject has to be filled in
    // before this line.
    require(X509_set_issuer_name(made, issuer ? X509_get_subject_name(issuer) : subject) == 1, "issuer");
    require(X509_set_pubkey(made, key) == 1, "public key");
    X509* const signer = issuer ? issuer : made;
    // A client matches an address in the URL against the subject alternative name, so the server's
    // certificate needs the IP entry; the authority needs the right to sign certificates instead.
    if (issuer) {
        addExtension(made, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(made, signer, NID_subject_alt_name, "IP:127.0.0.1");
    } else {
        addExtension(made, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(made, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers the fields set above. The call returns the
    // signature's size, so success is above zero.
    require(X509_sign(made, issuerKey, EVP_sha256()) > 0, "signature");
    return certificate;
}

void writePem(const std::string& path, X509* certificate, EVP_PKEY* key) {
    std::FILE* const file = std::fopen(path.c_str(), "w");
    require(file != nullptr, "file");
    const bool written = certificate ? PEM_write_X509(file, certificate) == 1
                                     : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closing comes first in the condition, so the file is closed even after a failed write, and
    // an error on the final flush counts too.
    require(std::fclose(file) == 0 && written, "PEM");
}

}  // namespace

LoopbackCertificates::LoopbackCertificates()
    : authority_(folder_.path() + "authority.pem"),
      certificate_(folder_.path() + "server.pem"),
      key_(folder_.path() + "server.key") {
    const Key authorityKey = makeKey();
    const Certificate authority =
        makeCertificate("Loopback test authority", authorityKey.get(), nullptr, authorityKey.get(), 1);
    const Key serverKey = makeKey();
    const Certificate server = makeCertificate("127.0.0.1", serverKey.get(), authority.get(), authorityKey.get(), 2);
    writePem(authority_, authority.get(), nullptr);
    writePem(certificate_, server.get(), nullptr);
    writePem(key_, nullptr, serverKey.get());
}

SecureWebServer::SecureWebServer()
    : httplib::SSLServer(certificate_.c_str(), key_.c_str()),
      root_("https://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1"))) {
    require(is_valid(), "server");
    // Keeps proxy settings in the environment from drawing loopback requests away; it holds for
    // the whole process.
    setenv("no_proxy", "*", 1);
    set_keep_alive_max_count(1);
}

SecureWebServer::~SecureWebServer() {
    stop();
    if (serving_.joinable()) {
        serving_.join();
    }
}

void SecureWebServer::start() {
    serving_ = std::thread([this] { listen_after_bind(); });
    // Returns only once the server runs, so a client may connect at once and `stop` finds a
    // running server.
    while (!is_running()) {
        std::this_thread::yield();
    }
}
