// What binds a secret that is kept on this device to it, besides the device's identity that the Java side gives. A
// phone's Java side names the device itself, and nothing is added. The desktop's device identity is made up and kept
// in the data folder, so its host adds the ids of its machine and user, which a copied folder does not carry.
#pragma once

#include <string>

namespace device_binding {

// The host sets it before the game starts and takes it back when it ends. Any thread may ask.
void set(std::string binding);
// Empty until a host sets one.
std::string current();

}  // namespace device_binding
