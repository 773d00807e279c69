#pragma once

#include <string>

#include "recipes/sounds/instruments.h"

namespace kerfu::content {

/// A piece in four-four time, mixed as it is written down. Lines are written in eighth notes,
/// with "-" to hold a note, "." for a rest and "|" between bars. Bars count from 0.
class Score {
public:
    struct Player {
        Instrument instrument;
        float gain;
        /// From -1, left, to 1.
        float pan = 0;
        int octaves = 0;
    };

    /// `swing` delays every second eighth by that share of its length.
    explicit Score(float beatsPerMinute, float swing = 0);

    /// A line of notes such as "D5 . F5 - A5 - - . | ...".
    void Melody(const Player& player, int bar, const std::string& notes);
    /// Plays a bar's `figure` on each of the chords ("Dm C Bb A", one to a bar). In the figure 1,
    /// 3, 5, 8, 10 and 12 are steps above the root, and "x" is the whole chord.
    void Accompany(const Player& player, int bar, const std::string& chords,
                   const std::string& figure);
    /// Repeats a bar of sixteenths in which "x" is a hit and "o" a soft one.
    void Drum(const Sound& drum, float gain, float pan, int bar, int bars,
              std::string_view pattern);

    /// The finished piece in a room, peaking at `level`. With `loopBars`, what rings on after
    /// them wraps to the start.
    Stereo Master(float level, float reverb, int loopBars = 0);

private:
    using Pitches = std::function<std::vector<int>(const std::string& word)>;

    void Line(const Player& player, int bar, const std::string& line, const Pitches& pitchesOf);
    void Place(const Sound& sound, float gain, float pan, float eighths);

    float eighthSeconds;
    float swing;
    Stereo mix{Sound(), Sound()};
    Random touch{1};
};

}  // namespace kerfu::content
