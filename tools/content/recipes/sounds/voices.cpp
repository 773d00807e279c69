// The doll's small, squeaky voice: a buzz shaped by the resonances of a mouth.

#include "recipes/sounds/foley.h"

namespace kerfu::content {
namespace {

// A vowel is its first three resonances, in hertz. These are a child's.
constexpr Vec3 AH{1030, 1450, 3200};
constexpr Vec3 AA{980, 2150, 3300};
constexpr Vec3 EE{400, 3050, 3700};
constexpr Vec3 EH{700, 2500, 3500};
constexpr Vec3 OH{640, 1050, 3150};
constexpr Vec3 OO{430, 950, 3200};
constexpr Vec3 UH{820, 1550, 3300};

/// Moves through three vowels: quickly to the second, and to the third toward the end.
/// `pitch` is read from 0 to 1 over the cry's length.
Sound Cry(float seconds, const Curve& pitch, std::array<Vec3, 3> vowels, float wobble) {
    // Pitch curves are keyed from 0 to 1 while t runs in seconds, hence the division. The noise
    // term then makes the note waver a little.
    const Curve shaky = [&](float t) {
        return pitch(t / seconds) * (1 + 0.025f * Noise({t * 45, 0, 0}));
    };
    const Sound breath =
        Tone(Wave::Saw, seconds, Vibrato(shaky, wobble, 7.5f)).Add(Hiss(seconds), 0.12f);
    const auto vowelAt = [&](float t) {
        // This first glide takes 0.16 s, or a third of any cry under 0.48 s: 0.1 s for one of 0.3
        // s. It thus ends before the second glide starts at half the length, and the middle vowel
        // is held for a moment.
        const Vec3 open =
            glm::mix(vowels[0], vowels[1], SmoothRamp(0, std::min(0.16f, seconds / 3), t));
        return glm::mix(open, vowels[2], SmoothRamp(seconds * 0.5f, seconds * 0.95f, t));
    };
    constexpr Vec3 STRENGTHS{1, 0.9f, 0.45f};
    Sound voice = breath.Copy().LowPass(600).Gain(0.15f);
    for (int i = 0; i < 3; ++i) {
        // Each band follows one resonance of the moving vowel. The filters work on copies so that
        // the breath stays whole for the next band.
        voice.Add(breath.Copy().BandPass([&](float t) { return vowelAt(t)[i]; }, 4.5f + 2.0f * i),
                  STRENGTHS[i]);
    }
    // Levelling comes first, so that the drive meets each cry at the same peak however much the
    // bands let through.
    return voice.Normalise(1).Drive(1.5f).Fade(0.02f, seconds * 0.35f);
}

Sound Scream(int variant) {
    switch (variant) {
        case 0:
            return Cry(1.3f, {{0, 380}, {0.12f, 620}, {0.6f, 560}, {1, 330}}, {OO, AH, AH}, 0.035f);
        case 1:
            return Cry(1.2f, {{0, 450}, {0.15f, 560}, {0.65f, 760}, {1, 600}}, {UH, AH, EE}, 0.03f);
        case 2:
            return Cry(1.4f, {{0, 340}, {0.15f, 560}, {0.4f, 430}, {0.6f, 540}, {1, 290}},
                       {OO, OH, OO}, 0.06f);
        default: return Cry(1.1f, {{0, 520}, {0.1f, 700}, {1, 380}}, {EE, AA, AH}, 0.045f);
    }
}

Sound ShortScream(int variant) {
    switch (variant) {
        case 0: return Cry(0.42f, {{0, 360}, {0.4f, 560}, {1, 400}}, {OO, OH, AH}, 0.02f);
        case 1: return Cry(0.55f, {{0, 400}, {0.5f, 720}, {1, 640}}, {OO, EE, EE}, 0.02f);
        case 2: return Cry(0.3f, {{0, 520}, {0.3f, 680}, {1, 520}}, {EE, AA, AH}, 0.02f);
        default:
            return Cry(0.2f, {{0, 380}, {1, 520}}, {OO, OO, OO}, 0)
                .Add(Cry(0.36f, {{0, 740}, {1, 520}}, {UH, OO, OO}, 0.02f), 1, 0.23f);
    }
}

Sound Hurt(int variant) {
    switch (variant) {
        case 0:
            // The whoosh comes in at 0.11 s, about when the cry's closing fade starts (0.16 s less
            // 35%, or 0.104 s).
            return Cry(0.16f, {{0, 400}, {1, 240}}, {UH, OO, OO}, 0)
                .Add(Whoosh(0.14f, 2500.0f), 0.2f, 0.11f);
        case 1: return Cry(0.32f, {{0, 440}, {0.2f, 540}, {1, 300}}, {AA, AH, OO}, 0);
        case 2:
            return Cry(0.15f, {{0, 380}, {1, 250}}, {UH, UH, UH}, 0)
                .Add(Crackle(1500), 0.3f, 0.13f);
        default: return Cry(0.2f, {{0, 600}, {0.4f, 820}, {1, 640}}, {EH, EE, EE}, 0);
    }
}

const Chapter CHAPTER([](Cookbook& book) {
    // The counts match the switches: cases 0 to 2 plus the default. A fifth variant without a case
    // of its own would repeat the default's settings.
    AddVariants(book, "Voice/Scream", 4, Scream);
    AddVariants(book, "Voice/ShortScream", 4, ShortScream);
    AddVariants(book, "Voice/Hurt", 4, Hurt);
});

}  // namespace
}  // namespace kerfu::content
