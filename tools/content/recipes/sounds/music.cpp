// All of it is in D minor or its relative, F major, so that any piece can fade into any other.
// The game plays music at full volume, so the levels here are what keep it below the effects.

#include "recipes/sounds/score.h"

namespace kerfu::content {
namespace {

// A run down three toms in the second half of the bar, moving from left to right. It is laid over
// whatever else plays there, and each tom's pattern leaves room for the next.
void AddFill(Score& score, int bar) {
    score.Drum(Tom(200), 0.4f, -0.4f, bar, 1, "........xo.x....");
    score.Drum(Tom(150), 0.4f, 0, bar, 1, "............xo..");
    score.Drum(Tom(110), 0.5f, 0.4f, bar, 1, "..............xx");
}

/// The chase: the tune twice, a broad middle, and a drum break that winds it up again.
Stereo MainTheme() {
    // Each word is one eighth: a note starts, "-" holds it and "." is silent. Bar lines need
    // spaces around them, and every bar must hold eight words or Line throws. This phrase ends
    // with its own "| ", so others can be appended directly, while the ones without it are joined
    // by " | " below.
    const std::string opening =
        "D5 . D5 E5 F5 - D5 . | A5 - F5 A5 G5 F5 E5 D5 | C5 . C5 D5 E5 - C5 . | G5 - E5 G5 F5 E5 "
        "D5 C5 | ";
    const std::string question =
        "Bb4 . Bb4 C5 D5 - F5 . | Bb5 - A5 G5 F5 - D5 . | E5 . A4 . C#5 . E5 . | A5 - G5 F5 E5 - . "
        ".";
    const std::string answer =
        "Bb4 . D5 F5 Bb5 - A5 G5 | A5 - E5 G5 F5 E5 C#5 E5 | D5 - . A4 D5 . F5 . | D5 - - . . C5 "
        "D5 E5";
    const std::string middle =
        "F5 - - A5 C6 - A5 - | G5 - - E5 C5 - E5 G5 | F5 - - A5 D6 - A5 - | C6 - - A5 E5 - - . | "
        "D5 - F5 - Bb5 - A5 G5 | A5 - F5 - C5 - F5 A5 | G5 - Bb5 - D6 - Bb5 G5 | A5 - - - C#6 - - "
        ".";
    // The break is a dialogue: the brass rests in its second and fourth bars, and the marimba's
    // responses fill just those.
    const std::string calls =
        "G4 . G4 Bb4 . D5 - . | . . . . . . . . | F4 . F4 A4 . D5 - . | . . . . . . . . | "
        "F4 . F4 Bb4 . D5 - . | F5 - D5 - Bb4 - D5 - | E5 . E5 . E5 . E5 . | A4 B4 C#5 D5 E5 - . .";
    const std::string responses =
        ". . . . . . . . | G5 Bb5 D6 Bb5 G5 D5 G5 . | . . . . . . . . | F5 A5 D6 A5 F5 D5 F5 .";
    const std::string tuneChords = "Dm Dm C C Bb Bb A A  Dm Dm C C Bb A Dm Dm ";
    const std::string middleChords = "F C Dm Am Bb F Gm A ", breakChords = "Gm Gm Dm Dm Bb Bb A A";

    // The plan is 32 bars: the tune in 0 to 7 and again in 8 to 15, the middle in 16 to 23 and the
    // break in 24 to 31. The start bars, bar counts and numbers of chords below have to agree with
    // it.
    Score score(152);
    const Score::Player marimba{Marimba, 0.5f, -0.2f}, brass{Brass, 0.3f, 0.2f, -1};
    score.Melody(marimba, 0, opening + question + " | " + opening + answer);
    // The brass waits for the second time round, then carries on into the middle without a pause;
    // it sounds an octave lower than written.
    score.Melody(brass, 8, opening + answer + " | " + middle);
    score.Melody({Flute, 0.27f, -0.15f}, 16, middle);
    score.Melody({Brass, 0.32f, 0.2f}, 24, calls);
    score.Melody(marimba, 24, responses);

    // Chord roots are voiced from A3 up, so the bass needs to drop two octaves.
    score.Accompany({Bass, 0.5f, 0, -2}, 0, tuneChords + middleChords, "1 . 5 . 8 . 5 1");
    score.Accompany({Bass, 0.5f, 0, -2}, 24, breakChords, "1 - . 1 . 5 8 .");
    score.Accompany({Ukulele, 0.17f, 0.5f}, 0, tuneChords + middleChords, ". x . x . x . x");
    score.Accompany({Strings, 0.08f, -0.5f}, 16, middleChords, "x - - - - - - -");
    score.Accompany({Marimba, 0.16f, -0.6f}, 16, middleChords + breakChords, "1 5 8 5 10 5 8 5");

    score.Drum(Kick(), 0.55f, 0, 0, 32, "x...x...x...x...");
    score.Drum(Snare(), 0.42f, 0.1f, 0, 24, "....x.......x..o");
    score.Drum(Shaker(), 0.3f, -0.4f, 0, 32, "o.xoo.xoo.xoo.xo");
    score.Drum(Woodblock(880), 0.15f, 0.6f, 8, 8, "x..x..x...x.x...");
    score.Drum(Tom(110), 0.42f, 0.3f, 24, 7, "x..x..x.....o...");
    score.Drum(Tom(175), 0.34f, -0.3f, 24, 7, "....o...x.xo..xo");
    // A cymbal opens each group of eight bars and a fill closes it, in bars 7, 15, 23 and 31.
    for (int bar = 0; bar < 32; bar += 8) {
        score.Drum(Cymbal(), 0.2f, -0.3f, bar, 1, "x...............");
        AddFill(score, bar + 7);
    }
    // 32 bars at 152 beats a minute last 256 * 30 / 152, about 50.5 s. The count must match the
    // plan, since Master wraps the mix at that length.
    return score.Master(0.35f, 0.12f, 32);
}

/// Weightless. It opens on its best phrase, since a glide lasts only a few bars.
Stereo GlideTheme() {
    const std::string tune =
        "C5 F5 A5 - C6 - - - | D6 - C6 Bb5 F5 - - - | A5 - G5 F5 C6 - A5 - | G5 - - - - - E5 G5 | "
        "F5 - A5 - D6 - - E6 | F6 - D6 - Bb5 - - C6 | D6 - Bb5 - G5 - A5 Bb5 | C6 - - - - - . . | "
        "D6 - - C6 Bb5 - F5 - | E5 - G5 - C6 - - Bb5 | A5 - C6 - E6 - C6 - | D6 - - - A5 - - - | "
        "Bb5 - A5 G5 D5 - G5 - | F5 - Bb5 - D6 - - - | C6 - - Bb5 G5 - E5 - | G5 - - - - - . .";
    const std::string chords = "F Bb F C Dm Bb Gm C  Bb C Am Dm Gm Bb C C";

    Score score(114);
    score.Melody({Flute, 0.36f, -0.1f}, 0, tune);
    score.Melody({Bell, 0.08f, 0.4f}, 0, tune);
    // An arpeggio up to the twelfth and back: over F it runs F4, C5, F5, A5, C6 and down again.
    score.Accompany({Kalimba, 0.2f, 0.5f}, 0, chords, "1 5 8 10 12 10 8 5");
    score.Accompany({Strings, 0.12f, -0.45f}, 0, chords, "x - - - - - - -");
    score.Accompany({Bass, 0.4f, 0, -2}, 0, chords, "1 - - 5 8 - - -");
    score.Drum(Kick(), 0.35f, 0, 0, 16, "x.....o.x.......");
    score.Drum(Shaker(), 0.2f, 0.3f, 0, 16, "o.o.x.o.o.o.x.oo");
    score.Drum(Cymbal(), 0.13f, -0.3f, 0, 1, "x...............");
    score.Drum(Cymbal(), 0.13f, 0.3f, 8, 1, "x...............");
    return score.Master(0.35f, 0.32f, 16);
}

/// A slow shuffle by the fire.
Stereo CaveTheme() {
    const std::string tune =
        "A4 C5 . F5 - . A5 G5 | F5 - D5 . . A4 D5 F5 | G5 - F5 D5 . Bb4 . D5 | C5 - - . . . G4 Bb4 "
        "| "
        "A4 C5 . F5 - . A5 C6 | A5 - F5 . . D5 F5 A5 | G5 - Bb5 A5 G5 . E5 . | F5 - - . . . . .";
    const std::string bridge =
        "D5 - - F5 Bb5 - A5 - | A5 - - G5 F5 - C5 - | Bb4 - D5 - G5 - F5 - | E5 - - - A4 - - . | "
        "D5 - - F5 Bb5 - D6 - | C6 - - A5 F5 - A5 - | G5 - - F5 D5 - F5 - | E5 - - - - - . .";
    const std::string tuneChords = "F Dm Gm C F Dm C F ", bridgeChords = "Bb F Gm Am Bb F Gm C";
    // The tune's chords come twice because the kalimba and then the marimba play the tune, 8 bars
    // each; the bridge makes it 24.
    const std::string chords = tuneChords + tuneChords + bridgeChords;

    // A swing of 0.28 delays each second eighth by 0.28 * 0.3 s = 84 ms, so a pair lasts 384 and
    // 216 ms.
    Score score(100, 0.28f);
    score.Melody({Kalimba, 0.42f, -0.15f}, 0, tune);
    score.Melody({Marimba, 0.42f, -0.15f}, 8, tune);
    score.Melody({Flute, 0.22f, 0.1f}, 16, bridge);
    score.Accompany({Flute, 0.1f, 0.4f, -1}, 8, tuneChords, "10 - - - 8 - - .");
    score.Accompany({Kalimba, 0.16f, -0.5f}, 16, bridgeChords, "1 5 8 10 . 8 5 .");
    score.Accompany({Ukulele, 0.12f, 0.45f}, 0, chords, ". . x - . x x .");
    score.Accompany({Bass, 0.42f, 0, -2}, 0, chords, "1 - - . 5 - 8 .");
    score.Drum(Tom(98), 0.3f, 0, 0, 24, "x.......o.....o.");
    score.Drum(Tom(220), 0.15f, -0.4f, 8, 16, "......x...o.x...");
    score.Drum(Woodblock(700), 0.13f, 0.5f, 0, 24, "....x.......x...");
    score.Drum(Shaker(), 0.15f, -0.3f, 0, 24, "x.o.x.o.x.o.x.o.");
    return score.Master(0.38f, 0.3f, 24);
}

/// The chase's tune falls down the stairs and lands with a bump.
Stereo Outro() {
    const std::string tumble = "A5 G5 F5 E5 D5 . C#5 . | D5 - - . D4 . . .";
    Score score(132);
    score.Melody({Marimba, 0.5f, -0.2f}, 0, tumble);
    score.Melody({Brass, 0.35f, 0.2f, -1}, 0, tumble);
    score.Accompany({Bass, 0.5f, 0, -2}, 0, "A", "1 . 5 . 8 . 1 .");
    score.Accompany({Bass, 0.5f, 0, -2}, 1, "Dm", "1 - - . 1 . . .");
    score.Accompany({Ukulele, 0.2f, 0.4f}, 1, "Dm", "x - - . x . . .");
    AddFill(score, 0);
    score.Drum(Kick(), 0.6f, 0, 0, 2, "x.......x.......");
    score.Drum(Cymbal(), 0.22f, 0, 1, 1, "x...............");
    return score.Master(0.55f, 0.2f);
}

/// A roll and a ta-da, for a prize or for setting out.
Stereo Flourish() {
    // At this tempo an eighth lasts 30 / 240 = 0.125 s, so the roll's sixteenths are 62.5 ms
    // apart.
    Score score(240);
    score.Drum(Tom(200), 0.4f, -0.3f, 0, 1, "xoxo............");
    score.Drum(Tom(140), 0.45f, 0.3f, 0, 1, "....xoxo........");
    // Drum patterns count sixteenths and melodies eighths, so the kicks at 8 and 12 land with the
    // brass notes at 4 and 6.
    score.Drum(Kick(), 0.6f, 0, 0, 1, "........x...x...");
    score.Drum(Cymbal(), 0.25f, 0, 0, 1, "............x...");
    // A "-" after the bar line still holds the note, so the last chord lasts six eighths.
    score.Melody({Brass, 0.3f, 0.2f}, 0, ". . . . C5 . F5 - | - - - - . . . .");
    score.Melody({Brass, 0.25f, -0.3f}, 0, ". . . . E4 . A4 - | - - - - . . . .");
    score.Melody({Bass, 0.5f}, 0, ". . . . C2 . F2 - | - - - - . . . .");
    score.Melody({Bell, 0.15f, 0.4f}, 0, ". . . . . . F5 A5 | C6 F6 - - . . . .");
    return score.Master(0.55f, 0.25f);
}

// The three under Loops pass Master their length in bars; the other two pass none.
const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Music/Loops/Main", MainTheme);
    book.Add("Music/Loops/Glide", GlideTheme);
    book.Add("Music/Loops/Cave", CaveTheme);
    book.Add("Music/Outro", Outro);
    book.Add("Music/Flourish", Flourish);
});

}  // namespace
}  // namespace kerfu::content
