#pragma once

#include <string>

#include "library/shapes.h"

namespace kerfu::content {

/// What a region needs to know of a facet of ground to colour it.
struct Facet {
    /// Metres from the track's centre line, to either side.
    float offCentre;
    /// Metres above the track's floor.
    float rise;
    /// Degrees by which it is steeper than the mountainside.
    float steepness;
    /// Smooth noise from -1 to 1, in patches some ten metres wide.
    float patch;
};

/// A landscape that the track runs through.
struct Region {
    /// Prefixes the prop rules' symbols: WoodsTree, WoodsVerge, WoodsCover...
    std::string name;
    /// The ground's rise by distance from the centre line.
    Curve crossSection;
    Colour (*paint)(const Facet&);
    /// Of the worn path along the good line.
    Colour pathColour;
    /// A stone of the kind that lines the tops of the banks.
    Mesh (*crag)(Vec3 radii, int seed);
    /// One piece of distant scenery, for a spot this far from the centre line.
    Mesh (*scenery)(Random&, float offCentre);
    /// Pieces of scenery for each metre of track.
    float sceneryDensity;
    /// What runs down its hillsides: a material's path, or nothing.
    std::string streams = {};
};

const Region& Woods();
const Region& Gorge();
const Region& Ash();
const Region& Vines();
const Region& Frost();
const Region& Springs();

}  // namespace kerfu::content
