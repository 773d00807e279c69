/*
 * Answers questions about the machine through SDL and the list of network interfaces, and passes
 * wishes about the window, the cursor and web addresses on to SDL and the window.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"
#include "engine/window/window.h"

namespace kerfu {

// The list comes in order of preference, and only its first entry is read. Brazilian Portuguese
// gives "pt_BR", or "pt" if no country is set.
std::string DesktopDevice::Language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(),
                                                                 SDL_free);
    if (!first || !first->language) return "en";
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

std::string DesktopDevice::Model() const {
    return "Desktop";
}

std::string DesktopDevice::OperatingSystem() const {
    return SDL_GetPlatform();
}

int DesktopDevice::MemorySize() const {
    return SDL_GetSystemRAM();
}

int DesktopDevice::ProcessorCount() const {
    return SDL_GetCPUCount();
}

NetworkReach DesktopDevice::Reachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return NetworkReach::None;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // True only if the interface is running and isn't the loopback, which is up without any
        // network.
        const bool isLinked = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An interface may have no address at all, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (isLinked && (family == AF_INET || family == AF_INET6)) return NetworkReach::LocalArea;
    }
    return NetworkReach::None;
}

void DesktopDevice::OpenAddress(const std::string& address) {
    if (!IsOpenableAddress(address)) {
        Log::Warning("refused to open \"{}\"", address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("could not open \"{}\": {}", address, SDL_GetError());
    }
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    Window::SetKeepAwake(keepAwake);
}

void DesktopDevice::SetBusy(bool busy) {
    if (!Window::HasContext()) return;
    // Made once and kept. The check above has to come first, or a cursor that failed for want of a
    // window would stay null for good.
    static SDL_Cursor* waiting = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    SDL_SetCursor(busy ? waiting : SDL_GetDefaultCursor());
}

}  // namespace kerfu
