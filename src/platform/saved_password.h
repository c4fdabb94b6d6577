// The form in which a remembered password is kept in the key/value store: enciphered with a key that belongs to
// this device and this installation, so that a copied store or data folder gives nothing away.
//
// The key joins the device's unique id, a random secret that the first protection writes, readable by the owner only,
// into the writable folder, and what the host binds the device with besides (bridge/device_binding.h). A value that
// does not decipher, as on another device, reads as empty: the account shows without its password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace saved_password {

// Empty for an empty password, and when no secret can be written. Each call gives another value.
std::string protect(std::string_view password);
// The password, or empty.
std::string reveal(std::string_view stored);
// A value of the earlier form, whose key the data folder carries, sealed anew in the form that also binds the machine
// and the user. Nothing for a value of the present form, one that does not decipher here, and when it cannot be sealed.
std::optional<std::string> resealed(std::string_view stored);

}  // namespace saved_password
