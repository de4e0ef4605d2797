/*
 * Writes the numbers 10 to 99 and the factors 3 to 9 as words in six languages. One table ties a
 * language's sentence parts to its number function and its factor words. For picks an entry by
 * language code and returns its GateWords. Number and Factor then find the whole entry again by
 * that code, after a range check that the number functions and word tables rely on.
 */
#include "game/services/GateWords.h"

#include <array>

namespace {

using Words10 = std::array<std::string_view, 10>;

// The index is not checked, so callers must keep it from 0 to 9.
std::string_view At(const Words10& words, int i) { return words[static_cast<std::size_t>(i)]; }

// Takes 10 to 99, as the other number functions do; a smaller n would give a negative index into
// the teens. 47 takes "forty" from tens[4], then a hyphen and "seven" from ones[7].
std::string English(int n) {
    static constexpr Words10 ones = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    static constexpr Words10 teens = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                      "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static constexpr Words10 tens = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 20) return std::string(At(teens, n - 10));
    std::string words(At(tens, n / 10));
    if (n % 10 != 0) (words += '-') += At(ones, n % 10);
    return words;
}

// The unit before the tens, joined by "und": "einundzwanzig".
std::string German(int n) {
    // The unit one is "ein" and not "eins", because this table is read only for units that stand
    // before "und".
    static constexpr Words10 ones = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    static constexpr Words10 teens = {"zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                      "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static constexpr Words10 tens = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (n < 20) return std::string(At(teens, n - 10));
    // Round tens must leave here, or the "und" below would be added without a unit.
    if (n % 10 == 0) return std::string(At(tens, n / 10));
    return std::string(At(ones, n % 10)) + "und" + std::string(At(tens, n / 10));
}

// Twenty to sixty-nine: "vingt et un", "vingt-deux"; seventy counts on from
// sixty ("soixante-dix", "soixante et onze"), eighty is four twenties
// ("quatre-vingts", "quatre-vingt-un", "quatre-vingt-onze"), in the
// traditional spelling (hyphens, no "et" after eighty).
std::string French(int n) {
    static constexpr Words10 ones = {"", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"};
    static constexpr Words10 teens = {"dix",    "onze",  "douze",    "treize",   "quatorze",
                                      "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // The last three places are never read, since 70 to 99 are built from "soixante" and
    // "quatre-vingt" below.
    static constexpr Words10 tens = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante", "", "", ""};
    if (n < 20) return std::string(At(teens, n - 10));
    if (n < 70) {
        std::string words(At(tens, n / 10));
        if (n % 10 == 1) words += " et un";
        else if (n % 10 != 0) (words += '-') += At(ones, n % 10);
        return words;
    }
    // The teens serve again as 10 to 19 on top of sixty: 75 takes teens[5] and gives
    // "soixante-quinze". Only 71 has "et" in place of the hyphen.
    if (n < 80) return n == 71 ? "soixante et onze" : "soixante-" + std::string(At(teens, n - 70));
    // Eighty alone ends in "s"; 81 to 99 use the form without it.
    if (n == 80) return "quatre-vingts";
    if (n < 90) return "quatre-vingt-" + std::string(At(ones, n - 80));
    // Counts on from eighty with the teens: 95 takes teens[5] and gives "quatre-vingt-quinze".
    return "quatre-vingt-" + std::string(At(teens, n - 90));
}

// The twenties in one word ("veintiuno", "veintitrés"), then "treinta y uno".
std::string Spanish(int n) {
    static constexpr Words10 ones = {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
    static constexpr Words10 teens = {"diez",    "once",      "doce",       "trece",     "catorce",
                                      "quince",  "dieciséis", "diecisiete", "dieciocho", "diecinueve"};
    // Whole words, because the twenties join into one word and some take an accent that the plain
    // units lack.
    static constexpr Words10 twenties = {"veinte",      "veintiuno", "veintidós",  "veintitrés", "veinticuatro",
                                         "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    static constexpr Words10 tens = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    if (n < 20) return std::string(At(teens, n - 10));
    if (n < 30) return std::string(At(twenties, n - 20));
    std::string words(At(tens, n / 10));
    // 42 gives "cuarenta y dos"; a round ten stays a single word.
    if (n % 10 != 0) (words += " y ") += At(ones, n % 10);
    return words;
}

// Brazilian spelling ("dezesseis", "dezenove"); the unit joined by "e".
std::string Portuguese(int n) {
    static constexpr Words10 ones = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
    static constexpr Words10 teens = {"dez",    "onze",      "doze",      "treze",  "catorze",
                                      "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    static constexpr Words10 tens = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
    if (n < 20) return std::string(At(teens, n - 10));
    std::string words(At(tens, n / 10));
    // 35 gives "trinta e cinco"; a round ten gets no "e".
    if (n % 10 != 0) (words += " e ") += At(ones, n % 10);
    return words;
}

// One word; the tens lose their last vowel before "uno" and "otto"
// ("ventuno", "trentotto"), and a final "tre" takes its accent ("ventitré").
std::string Italian(int n) {
    // "tré" carries its accent here because these units only end compounds; 13 has its own word in
    // the teens.
    static constexpr Words10 ones = {"", "uno", "due", "tré", "quattro", "cinque", "sei", "sette", "otto", "nove"};
    static constexpr Words10 teens = {"dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                      "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
    static constexpr Words10 tens = {"", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
    if (n < 20) return std::string(At(teens, n - 10));
    std::string words(At(tens, n / 10));
    const int unit = n % 10;
    // Removing one byte is enough, as the Italian tens end in a plain "i" or "a": 28 becomes
    // "vent" and then "ventotto".
    if (unit == 1 || unit == 8) words.pop_back();
    return words + std::string(At(ones, unit));
}

// The factors have a table of their own, as a unit inside a compound can differ from the word
// standing alone: Italian "tré" against "tre".
struct Language {
    GateWords words;
    std::string (*number)(int);
    Words10 factors;  // 3 to 9 used
};

// Built on the first call and kept until the program ends, so references into it stay good.
// English must stay first, because both lookups fall back to entry 0.
const std::array<Language, 6>& Languages() {
    static const std::array<Language, 6> languages = {{
        {{"en", "Tap ", " times ", ", then "}, English,
         {"", "", "", "three", "four", "five", "six", "seven", "eight", "nine"}},
        {{"de", "Tippen Sie ", " mal ", ", dann "}, German,
         {"", "", "", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
        {{"fr", "Touchez ", " fois ", ", puis "}, French,
         {"", "", "", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
        {{"es", "Toque ", " por ", ", luego "}, Spanish,
         {"", "", "", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
        {{"pt", "Toque ", " vezes ", ", depois "}, Portuguese,
         {"", "", "", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"}},
        {{"it", "Tocchi ", " per ", ", poi "}, Italian,
         {"", "", "", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"}},
    }};
    return languages;
}

// Finds the entry by code and not by address, so a copied GateWords still reaches its number
// function and factors.
const Language& LanguageOf(const GateWords& words) {
    for (const Language& l : Languages()) {
        if (l.words.code == words.code) return l;
    }
    return Languages()[0];
}

}  // namespace

const GateWords& GateWords::For(std::string_view code) {
    // Keeps what comes before the first separator: "pt-BR" gives "pt". Without a separator
    // find_first_of returns npos, and substr keeps the whole code. The comparison is
    // case-sensitive, so "PT" falls back to English.
    const std::string_view part = code.substr(0, code.find_first_of("-_."));
    for (const Language& l : Languages()) {
        if (l.words.code == part) return l.words;
    }
    return Languages()[0].words;
}

std::string GateWords::Number(int number) const {
    // Keeps the number functions within the range their tables cover; 7 comes back as "7".
    if (number < 10 || number > 99) return std::to_string(number);
    return LanguageOf(*this).number(number);
}

std::string GateWords::Factor(int factor) const {
    if (factor < 3 || factor > 9) return std::to_string(factor);
    return std::string(At(LanguageOf(*this).factors, factor));
}
