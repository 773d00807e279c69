#pragma once

#include "recipes/sounds/instruments.h"

// The layers that noises are built from.
namespace kerfu::content {

/// Something soft and heavy landing.
Sound Thump(float hertz, float seconds, int seed = 0);
/// Air rushing past, its pitch following the curve.
Sound Whoosh(float seconds, const Curve& hertz, int seed = 0);
/// Deep noise at about full scale.
Sound Rumble(float seconds, const Curve& hertz, int seed = 0);
Sound Bubble(float hertz);
/// The tick of a twig, a pebble or a spark.
Sound Crackle(float hertz);
Sound Clink(float hertz);
/// `count` grains at random times, pitches and strengths.
Sound Scatter(Sound (*grain)(float hertz), int count, float seconds, Vec2 hertzRange, int seed = 0);

/// Adds "Sounds/<name>", levelled and with clean ends.
void AddSound(Cookbook& book, const std::string& name, std::function<Sound()> make);
/// Adds "Sounds/<name>0" and so on.
void AddVariants(Cookbook& book, const std::string& name, int count, Sound (*make)(int variant));

}  // namespace kerfu::content
