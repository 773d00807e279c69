#pragma once

#include <string_view>

#include "library/cookbook.h"

// The band, which plays both the music and the tuneful effects.
namespace kerfu::content {

/// Plays a pitch held for `seconds`. The sound may ring on after that.
using Instrument = Sound (*)(float hertz, float seconds);

Sound Marimba(float hertz, float seconds);
Sound Bell(float hertz, float seconds);
Sound Kalimba(float hertz, float seconds);
Sound Ukulele(float hertz, float seconds);
Sound Bass(float hertz, float seconds);
Sound Flute(float hertz, float seconds);
Sound Brass(float hertz, float seconds);
Sound Strings(float hertz, float seconds);

Sound Kick();
Sound Snare();
Sound Shaker();
Sound Cymbal();
Sound Tom(float hertz);
Sound Woodblock(float hertz);

/// A sine that dies away.
Sound Ping(float hertz, float seconds);
/// A pitch that wavers by the share `depth`, `rate` times a second.
Curve Vibrato(const Curve& hertz, float depth, float rate);

/// The number of a note such as "C4", "F#5" or "Bb3", in semitones; A4 is 69.
int NoteNumber(std::string_view name);
float Hertz(int noteNumber);
/// Notes one after another, `gap` seconds apart.
Sound Arpeggio(Instrument instrument, std::initializer_list<const char*> notes, float gap);

}  // namespace kerfu::content
