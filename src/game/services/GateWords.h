// GateWords: the numbers of the grown-ups' gate written out in words, by
// each language's own rules (German "einundzwanzig", French "soixante et
// onze" and "quatre-vingts", Spanish "veintiuno" and "treinta y uno",
// Portuguese "vinte e um", Italian "ventuno" and "ventitré"), with the
// gate's sentence around them. Counting words: the masculine forms ("un",
// "uno", "um") a grown-up reads a number aloud with.
//   const GateWords& words = GateWords::For("fr");
//   words.Number(71);   // "soixante et onze"
#pragma once

#include <string>
#include <string_view>

struct GateWords {
    std::string_view code;   // "fr"
    std::string_view tap;    // the sentence's start: "Touchez "
    std::string_view times;  // between two factors: " fois "
    std::string_view then;   // between two products: ", puis "

    // The words of a language code ("de", "pt-BR"); English for one the gate does not know.
    static const GateWords& For(std::string_view code);

    // A number from 10 to 99 in words; others in digits.
    std::string Number(int number) const;
    // A factor from 3 to 9 in words; others in digits.
    std::string Factor(int factor) const;
};
