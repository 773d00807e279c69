#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/scene/component.h"
#include "screens/run/game_over/banner.h"

namespace kerfu {

struct BannerRecord;

/// Fills the game-over screen's three slots, which are its first children: one way to earn coins,
/// one to spend them, and promotions for the rest. The candidates wait under "Banners".
class BannerSystem : public Component {
public:
    using Banner = GameOverBanner;
    using BannerGroup = GameOverBannerGroup;
    /// Adds the banner for a remote record, whose object is ready under "Banners".
    using TemplateHandler = std::function<void(const BannerRecord&, BannerSystem&)>;
    enum class BannerType { Earn, Spend, Promo };

    static constexpr int NUM_BANNER_SLOTS = BannerGroup::NUM_BANNER_SLOTS;

    /// False when that template has a handler already.
    static bool AddTemplateHandler(const std::string& key, TemplateHandler func);
    /// Those that are active.
    static std::vector<Button*> GetValidButtons(std::span<Button* const> buttons);

    /// Makes a candidate of the object named `ID`.
    std::shared_ptr<Banner> AddBanner(BannerType type, std::string_view ID,
                                      std::function<void()> onClick, Banner::Check isEligible = {});
    /// Places it in the first free slot.
    void AddBanner(Banner& banner);
    void RemoveBanner(Banner& banner);
    void AddAllBannersFromCloud();
    /// Chooses among the candidates. `onAdded` hears the id of each that is placed.
    void FillComplete(const std::function<void(const std::string&)>& onAdded);
    void SetActive(bool on);
    /// Leads a pad from the top buttons, through the banners, to the bottom ones.
    void RefreshControllerNavigation(std::span<Button* const> topButtonsAll,
                                     std::span<Button* const> bottomButtonsAll);

private:
    std::span<SceneObject* const> BannerSlots() const;
    Routine AnimateEntry();

    /// By type. They outlive the scene, and with them whose turn it is.
    static inline std::array<BannerGroup, 3> groups;
    static inline std::map<std::string, TemplateHandler> templateHandlers;

    /// By type.
    std::array<BannerGroup::Banners, 3> candidates;
    bool filled = false;
    bool entryAnimationComplete = false;
};

}  // namespace kerfu
