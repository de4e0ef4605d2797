// ConsentChoice: the grown-up's answer to whether advertisements may be
// picked for the player, kept in the store as "ConsentSet" (1 yes, 0 no;
// no entry: not asked yet, which counts as no). The consent question gives
// the first answer; the grown-ups' corner changes it later, as easily as it
// was given. Every answer is stored at once and the ads manager is told, so
// the next ad request carries it; a withdrawal also replaces the ads loaded
// under the old answer at once.
//   ConsentChoice::Change(false);   // the corner's switch: withdrawn
#pragma once

class ConsentChoice {
public:
    static constexpr const char* kKey = "ConsentSet";

    // Whether consent is given now ("ConsentSet" holds 1).
    static bool Given();
    // The consent question's answer.
    static void Answer(bool given);
    // A later change of the answer; also reports it (MainMenu /
    // ConsentChanged / "1" or "0"). Nothing when the answer stays the same.
    static void Change(bool given);
    // What the ads manager must know after the stored answer went from
    // `wasGiven` to whatever the store holds now (also after the store was
    // cleared).
    static void TellTheAds(bool wasGiven);
};
