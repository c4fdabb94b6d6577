/*
 * Answers the services' requests with what the desktop offers: SDL for the browser and the
 * battery, the system's interface list for the address, and the game's own view for message boxes.
 * Failures do not throw here; they end in a log line, an empty address or a default Battery.
 */
#include "desktop/window/real_surroundings.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <array>
#include <memory>

#include "base/log.h"
#include "bridge/timer_invoke.h"
#include "desktop/window/message_box_view.h"

namespace desktop {
namespace {

// The first address of that family on an interface that leads somewhere.
std::string firstAddress(const ifaddrs* interfaces, int family, socklen_t length) {
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Loopback and interfaces that are not running are passed over, as their addresses are no
        // use to another machine.
        const bool leadsOut = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        std::array<char, NI_MAXHOST> text{};
        // An interface may have no address at all, so the pointer is tested before the family.
        // NI_NUMERICHOST gives the digits without asking a name server.
        if (leadsOut && entry->ifa_addr && entry->ifa_addr->sa_family == family &&
            getnameinfo(entry->ifa_addr, length, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            return text.data();
        }
    }
    return "";
}

}  // namespace

RealSurroundings::RealSurroundings(MessageBoxView& messageBoxes)
    : messageBoxes_(messageBoxes), heartbeat_(TimerInvoke::sendHeartBeat) {}

void RealSurroundings::showMessageBox(MessageBox box) {
    messageBoxes_.show(std::move(box));
}

// SDL hands the address to xdg-open as one argument, without a shell.
void RealSurroundings::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        WriteLog(0, "Cannot start the browser: %s", SDL_GetError());
    }
}

std::string RealSurroundings::ipAddress() {
    ifaddrs* found = nullptr;
    if (getifaddrs(&found) != 0) {
        return "";
    }
    // Frees the list on return; the addresses have been copied into strings by then.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(found, freeifaddrs);
    const std::string address = firstAddress(found, AF_INET, sizeof(sockaddr_in));
    // IPv6 is tried when no interface has an IPv4 address.
    return address.empty() ? firstAddress(found, AF_INET6, sizeof(sockaddr_in6)) : address;
}

Battery RealSurroundings::battery() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves -1 when it cannot tell the charge, as on a machine without a battery.
    if (percent < 0) {
        return {};
    }
    return {.percent = percent,
            .charging = state == SDL_POWERSTATE_CHARGING,
            .plugged = state != SDL_POWERSTATE_ON_BATTERY};
}

}  // namespace desktop
