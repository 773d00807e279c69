#pragma once

#include "engine/render/renderer.h"

namespace kerfu {

/// Shows one of several sets of renderers, by how large the object is on the screen.
class LodGroup : public Component, public Registered<LodGroup> {
public:
    struct Level {
        static void Declare(Fields<Level>& type);

        /// The level shows while the object fills at least this share of the screen's height.
        float screenHeight = 0;
        std::vector<Handle<Renderer>> renderers;
    };

    static void Declare(Fields<LodGroup>& type);

    /// From the finest to the coarsest. Below the last one's height nothing shows.
    const std::vector<Level>& Levels() const { return levels; }
    void SetLevels(std::vector<Level> newLevels);

    /// Hides all levels but the one that suits this camera.
    void ChooseLevel(const Camera& camera);

    void OnEnable() override { Join(); }
    void OnDisable() override;

private:
    /// -1 shows them all.
    void Show(int level);
    void Measure();

    std::vector<Level> levels;
    /// In the object's own space.
    Bounds bounds;
    int shown = -1;
};

}  // namespace kerfu
