/*
 * Takes the place of an ad SDK in tests: it shows nothing and lists its calls in the order they
 * were made. Full-screen and banner calls share Note, so their entries have one form.
 */
#pragma once

#include <set>
#include <vector>

#include "engine/base/enum_names.h"
#include "platform/ads/ad_sdk.h"

namespace kerfu {

/// An ad SDK that only notes its calls. A test raises the notifications itself.
class ScriptedAdSdk : public AdSdk {
public:
    void Initialize() override {
        calls.emplace_back("Initialize");
        // Raised after the entry is written, so calls made by listeners are listed behind it.
        initialized.Raise();
    }
    void ShowDebugger() override { calls.emplace_back("ShowDebugger"); }

    void Load(AdKind kind, const std::string&) override { Note("Load", kind); }
    bool IsReady(AdKind kind, const std::string&) override {
        Note("IsReady", kind);
        return ready.contains(kind);
    }
    void Show(AdKind kind, const std::string&, const std::string&) override { Note("Show", kind); }

    // Creating a banner is noted as a load, like the other kinds.
    void CreateBanner(const std::string&, int, Color) override { Note("Load", AdKind::Banner); }
    void ShowBanner(const std::string&, int) override { Note("Show", AdKind::Banner); }
    void HideBanner(const std::string&) override { Note("Hide", AdKind::Banner); }

    /// Such as "Load Rewarded".
    std::vector<std::string> calls;
    // Load and Show leave this set alone; a test changes it to decide what IsReady answers.
    std::set<AdKind> ready = {AdKind::Rewarded};

private:
    void Note(const std::string& action, AdKind kind) {
        calls.push_back(action + ' ' + std::string(EnumName(kind)));
    }
};

}  // namespace kerfu
