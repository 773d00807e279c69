#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/window/window.h"

namespace kerfu {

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
    static SDL_Cursor* waiting = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    SDL_SetCursor(busy ? waiting : SDL_GetDefaultCursor());
}

}  // namespace kerfu
