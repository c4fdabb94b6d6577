// The signature of the packet cipher: seeded random bodies encrypted and decrypted under each kind of key the link
// uses, the deployment's default key and session keys of each length.
#pragma once

#include <cstdint>

// Puts the test link's settings in force.
uint64_t cipherSignature();
