/*
 * Renders written music into a stereo mix. Melody and Accompany hand text to Line, which plays an
 * instrument for each note; Line and Drum both go through Place, which adds to the shared left and
 * right tracks. Place draws from one random source, so adding or reordering parts slightly changes
 * the loudness of later notes. Master alters the mix itself, so it belongs after all the parts,
 * once.
 */
#include "recipes/sounds/score.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace kerfu::content {
namespace {

constexpr int EIGHTHS_IN_BAR = 8;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// A line's eighths, after checking that its bars are full.
std::vector<std::string> Eighths(const std::string& line) {
    std::vector<std::string> eighths;
    // The extra bar line gets the last bar checked too.
    for (const std::string& word : Words(line + " |")) {
        if (word != "|") {
            eighths.push_back(word);
        } else if (eighths.size() % EIGHTHS_IN_BAR != 0) {
            throw std::runtime_error("a bar is not eight eighths long in: " + line);
        }
    }
    return eighths;
}

/// Moves a note into the octave that chords are played in, so that they change by small steps.
int Voiced(int note) {
    // Adding 120 keeps the remainder from going negative. Results run from A3 (57) to G#4 (68):
    // C3, 48, becomes 57 + 111 % 12 = 60.
    const int lowest = NoteNumber("A3");
    return lowest + (note + 120 - lowest) % 12;
}

std::vector<int> ChordPitches(const std::string& chord, const std::string& step) {
    const bool minor = chord.ends_with('m');
    // `minor` counts as 1 here, so "Dm" loses its last letter and becomes D3, while "Bb" stays
    // whole.
    const int root = Voiced(NoteNumber(chord.substr(0, chord.size() - minor) + "3"));
    const int third = minor ? 3 : 4;
    // A strum voices every tone, so F sounds as A3, C4 and F4. A single step instead counts up
    // from the root and may leave that octave; an unknown one throws from at().
    if (step == "x") {
        return {root, Voiced(root + third), Voiced(root + 7)};
    }
    const std::map<std::string, int> steps{{"1", 0},  {"3", third},       {"5", 7},
                                           {"8", 12}, {"10", 12 + third}, {"12", 19}};
    return {root + steps.at(step)};
}

}  // namespace

Score::Score(float beatsPerMinute, float swing)
    : eighthSeconds(30 / beatsPerMinute), swing(swing) {}

void Score::Melody(const Player& player, int bar, const std::string& notes) {
    Line(player, bar, notes, [](const std::string& word) { return std::vector{NoteNumber(word)}; });
}

void Score::Accompany(const Player& player, int bar, const std::string& chords,
                      const std::string& figure) {
    // Each chord plays the whole figure in its own bar, so the figure must be one bar long, and a
    // hold cannot reach into the next chord.
    for (const std::string& chord : Words(chords)) {
        Line(player, bar++, figure,
             [&](const std::string& step) { return ChordPitches(chord, step); });
    }
}

void Score::Drum(const Sound& drum, float gain, float pan, int bar, int bars,
                 std::string_view pattern) {
    const int sixteenths = EIGHTHS_IN_BAR * 2;
    for (int i = bar * sixteenths; i < (bar + bars) * sixteenths; ++i) {
        // The pattern repeats each bar and needs 16 characters; at() throws on a shorter one. Any
        // mark but "x" and "." is a soft hit.
        const char hit = pattern.at(i % sixteenths);
        if (hit != '.') Place(drum, hit == 'x' ? gain : gain / 2, pan, static_cast<float>(i) / 2);
    }
}

void Score::Line(const Player& player, int bar, const std::string& line, const Pitches& pitchesOf) {
    const std::vector<std::string> eighths = Eighths(line);
    for (size_t i = 0; i < eighths.size(); ++i) {
        if (eighths[i] == "." || eighths[i] == "-") continue;
        size_t length = 1;
        while (i + length < eighths.size() && eighths[i + length] == "-") ++length;
        const float seconds = (static_cast<float>(length) - 0.1f) * eighthSeconds;
        for (const int note : pitchesOf(eighths[i])) {
            Place(player.instrument(Hertz(note + 12 * player.octaves), seconds), player.gain,
                  player.pan, static_cast<float>(bar * EIGHTHS_IN_BAR + i));
        }
    }
}

void Score::Place(const Sound& sound, float gain, float pan, float eighths) {
    // This is 0 on even eighths, 1 on odd ones and 0.5 on the sixteenths between, so swing keeps
    // the notes in order.
    const float offbeat = 1 - std::abs(std::fmod(eighths, 2.0f) - 1);
    const float at = (eighths + swing * offbeat) * eighthSeconds;
    // No two notes are struck quite alike.
    const Vec2 sides = Polar(45 + 45 * pan, gain * touch.Range(0.86f, 1));
    mix.left.Add(sound, sides.x, at);
    mix.right.Add(sound, sides.y, at);
}

Stereo Score::Master(float level, float reverb, int loopBars) {
    int room = 0;
    for (Sound* side : {&mix.left, &mix.right}) {
        // Each side gets its own room number. Reverb precedes Wrap so that its tail is wrapped as
        // well.
        side->Reverb(reverb, 1.4f, room++).HighPass(35);
        if (loopBars > 0) side->Wrap(static_cast<float>(loopBars * EIGHTHS_IN_BAR) * eighthSeconds);
    }
    // One peak for both sides keeps their balance. Scaling to 1 before Drive stops the distortion
    // from depending on how loud the parts add up, and `level` then sets the final loudness.
    const float peak = std::max(mix.left.Peak(), mix.right.Peak());
    for (Sound* side : {&mix.left, &mix.right}) side->Gain(1 / peak).Drive(1.2f).Gain(level);
    return mix;
}

}  // namespace kerfu::content
