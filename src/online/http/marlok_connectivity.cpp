/*
 * Builds addresses below the configured storage root, and tests the connection by fetching a small
 * document whose exact text is known.
 */
#include "online/http/marlok_connectivity.h"

#include "online/http/marlok_http.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

/// A hotel's login page answers every request too, but not with this.
constexpr std::string_view PING_REPLY = "{}";

}  // namespace

void MarlokConnectivity::PingTest(std::function<void(bool)> onResult) {
    const std::string address = StorageAddress("common/Test.json");
    if (address.empty()) return onResult(false);
    MarlokHttp::Request({address})->onResponse = [onResult](const MarlokHttp& http) {
        // After a failure `text` is unset, and an unset optional never equals the reply.
        onResult(http.text == PING_REPLY);
    };
}

std::string MarlokConnectivity::StorageAddress(std::string_view document) {
    std::string root = Settings::GetString("online.storageRoot");
    if (root.empty()) return root;
    // The roots "store" and "store/" both give "store/common/Test.json".
    return root.append(root.ends_with('/') ? "" : "/").append(document);
}

}  // namespace kerfu
