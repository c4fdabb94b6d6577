#include "platform/saved_password.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "base/files.h"
#include "bridge/device_binding.h"
#include "bridge/sys_func.h"
#include "engine/files/file_system.h"
#include "platform/http/text_codecs.h"

namespace {

// The first letter of a stored value names the key of what follows: nonce, ciphertext and tag, in hexadecimal. The key
// of the first form came from the device id and the folder's secret alone, so that a copy of the data folder on a
// desktop, which keeps its made-up device id in that folder, could read it. Values of that form are still read, and
// are sealed in the second form, whose key also holds the host's binding, as soon as the saved accounts are loaded.
constexpr char kFolderBound = 'a';
constexpr char kDeviceBound = 'b';
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
constexpr size_t kSecretBytes = 32;
constexpr const char* kSecretFile = "saved_accounts.key";
// Sets the second form's key apart from any other digest of the same texts.
constexpr std::string_view kDeviceBoundLabel = "saved password, bound to the device";

using Key = std::array<unsigned char, 32>;

struct DerivedKeys {
    std::string folder;
    std::string device;
    std::string binding;
    Key folderBound{};
    Key deviceBound{};
};

std::string hexOf(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        text += kDigits[static_cast<unsigned char>(byte) >> 4];
        text += kDigits[static_cast<unsigned char>(byte) & 0xf];
    }
    return text;
}

std::optional<std::string> bytesOf(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) {
        const int16_t high = HexChar2Dec(hex[at]);
        const int16_t low = HexChar2Dec(hex[at + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

std::optional<std::string> readSecret(const std::string& path) {
    std::optional<std::string> secret = readFile(path);
    if (!secret || secret->size() != kSecretBytes) {
        return std::nullopt;
    }
    return secret;
}

std::optional<std::string> makeSecret(const std::string& path) {
    std::string secret(kSecretBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), static_cast<int>(secret.size())) != 1 ||
        !replaceFile(path, secret, FileAccess::kOwnerOnly)) {
        return std::nullopt;
    }
    return secret;
}

bool digest(std::string_view material, Key& key) {
    unsigned int length = 0;
    return EVP_Digest(material.data(), material.size(), key.data(), &length, EVP_sha256(), nullptr) == 1;
}

// Each part behind its length, so that no two lists of parts give the same material. The key never leaves the device,
// so the length is in the device's own byte order.
std::string lengthPrefixed(std::initializer_list<std::string_view> parts) {
    std::string material;
    for (const std::string_view part : parts) {
        const auto length = static_cast<uint32_t>(part.size());
        material.append(reinterpret_cast<const char*>(&length), sizeof length).append(part);
    }
    return material;
}

// Derived once for each device, binding and folder: a test, or a restored backup, may change any within a process.
std::optional<DerivedKeys> keysFor(bool mayCreate) {
    static std::optional<DerivedKeys> derived;
    const std::string folder = engine::files::writableFolder();
    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    const std::string binding = device_binding::current();
    if (derived && derived->folder == folder && derived->device == device && derived->binding == binding) {
        return derived;
    }
    const std::string path = folder + kSecretFile;
    std::optional<std::string> secret = readSecret(path);
    if (!secret && mayCreate) {
        secret = makeSecret(path);
    }
    if (!secret) {
        return std::nullopt;
    }
    DerivedKeys made{folder, device, binding, {}, {}};
    if (!digest(device + *secret, made.folderBound) ||
        !digest(lengthPrefixed({kDeviceBoundLabel, device, *secret, binding}), made.deviceBound)) {
        return std::nullopt;
    }
    derived = made;
    return made;
}

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

namespace saved_password {

std::string protect(std::string_view password) {
    const std::optional<DerivedKeys> keys = keysFor(true);
    if (password.empty() || !keys) {
        return {};
    }
    const Key& key = keys->deviceBound;
    std::string nonce(kNonceBytes, '\0');
    std::string sealed(password.size(), '\0');
    std::string tag(kTagBytes, '\0');
    const Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    int last = 0;
    if (!context || RAND_bytes(bytes(nonce), static_cast<int>(nonce.size())) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), bytes(sealed), &length, bytes(password), static_cast<int>(password.size())) !=
            1 ||
        EVP_EncryptFinal_ex(context.get(), bytes(sealed) + length, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1) {
        return {};
    }
    return kDeviceBound + hexOf(nonce) + hexOf(sealed) + hexOf(tag);
}

std::string reveal(std::string_view stored) {
    if (stored.size() < 1 + 2 * (kNonceBytes + kTagBytes) ||
        (stored.front() != kFolderBound && stored.front() != kDeviceBound)) {
        return {};
    }
    const std::optional<std::string> whole = bytesOf(stored.substr(1));
    const std::optional<DerivedKeys> keys = keysFor(false);
    if (!whole || !keys) {
        return {};
    }
    const Key& key = stored.front() == kDeviceBound ? keys->deviceBound : keys->folderBound;
    const std::string_view all(*whole);
    const std::string_view nonce = all.substr(0, kNonceBytes);
    const std::string_view sealed = all.substr(kNonceBytes, all.size() - kNonceBytes - kTagBytes);
    std::string tag(all.substr(all.size() - kTagBytes));
    std::string password(sealed.size(), '\0');
    const Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    int last = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), bytes(password), &length, bytes(sealed), static_cast<int>(sealed.size())) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytes(password) + length, &last) != 1) {
        return {};
    }
    return password;
}

std::optional<std::string> resealed(std::string_view stored) {
    if (!stored.starts_with(kFolderBound)) {
        return std::nullopt;
    }
    const std::string password = reveal(stored);
    std::string sealed = protect(password);
    if (sealed.empty()) {
        return std::nullopt;
    }
    return sealed;
}

}  // namespace saved_password
