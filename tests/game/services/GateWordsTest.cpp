// The gate's numbers in each language's own words, checked against known
// spellings (each language's irregular ones included), and its sentences.
#include "game/services/GateTask.h"
#include "game/services/GateWords.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Compares the number words of six languages with spellings written out by hand, then checks that
// whole gate tasks built from such words ask for the same digits in each language. The table of
// spellings drives the first two tests, which look up a language by its code and ask it for
// numbers. The last test draws tasks from the shared random generator, so it depends on seeding
// again before each draw.
struct Spelling {
    int number;
    const char* words;
};

// The code must be the plain language code, as it is both the key for the lookup and the value the
// found entry must report.
struct LanguageCase {
    const char* code;
    std::vector<Spelling> spellings;
};

// Built on the first call and shared by reference afterwards. The spellings favour numbers where
// simply joining a ten and a unit goes wrong: French 71 is "soixante et onze", 80 loses its final
// s in 81, and Italian 21 drops a vowel to become "ventuno". A language added here joins the first
// two tests, but the task test has its own tables of openings and sentences.
const std::vector<LanguageCase>& Cases() {
    static const std::vector<LanguageCase> cases = {
        {"en", {{10, "ten"}, {11, "eleven"}, {12, "twelve"}, {13, "thirteen"}, {15, "fifteen"}, {18, "eighteen"},
                {20, "twenty"}, {21, "twenty-one"}, {30, "thirty"}, {40, "forty"}, {47, "forty-seven"},
                {50, "fifty"}, {80, "eighty"}, {83, "eighty-three"}, {99, "ninety-nine"}}},
        {"de", {{10, "zehn"}, {11, "elf"}, {12, "zwölf"}, {13, "dreizehn"}, {16, "sechzehn"}, {17, "siebzehn"},
                {20, "zwanzig"}, {21, "einundzwanzig"}, {30, "dreißig"}, {31, "einunddreißig"}, {46, "sechsundvierzig"},
                {52, "zweiundfünfzig"}, {60, "sechzig"}, {66, "sechsundsechzig"}, {70, "siebzig"},
                {77, "siebenundsiebzig"}, {88, "achtundachtzig"}, {99, "neunundneunzig"}}},
        {"fr", {{10, "dix"}, {11, "onze"}, {16, "seize"}, {17, "dix-sept"}, {19, "dix-neuf"}, {20, "vingt"},
                {21, "vingt et un"}, {22, "vingt-deux"}, {31, "trente et un"}, {41, "quarante et un"},
                {52, "cinquante-deux"}, {61, "soixante et un"}, {69, "soixante-neuf"}, {70, "soixante-dix"},
                {71, "soixante et onze"}, {72, "soixante-douze"}, {77, "soixante-dix-sept"}, {79, "soixante-dix-neuf"},
                {80, "quatre-vingts"}, {81, "quatre-vingt-un"}, {88, "quatre-vingt-huit"}, {90, "quatre-vingt-dix"},
                {91, "quatre-vingt-onze"}, {97, "quatre-vingt-dix-sept"}, {99, "quatre-vingt-dix-neuf"}}},
        {"es", {{10, "diez"}, {11, "once"}, {15, "quince"}, {16, "dieciséis"}, {17, "diecisiete"}, {19, "diecinueve"},
                {20, "veinte"}, {21, "veintiuno"}, {22, "veintidós"}, {23, "veintitrés"}, {26, "veintiséis"},
                {29, "veintinueve"}, {30, "treinta"}, {31, "treinta y uno"}, {46, "cuarenta y seis"},
                {52, "cincuenta y dos"}, {60, "sesenta"}, {70, "setenta"}, {88, "ochenta y ocho"}, {99, "noventa y nueve"}}},
        {"pt", {{10, "dez"}, {11, "onze"}, {14, "catorze"}, {16, "dezesseis"}, {17, "dezessete"}, {18, "dezoito"},
                {19, "dezenove"}, {20, "vinte"}, {21, "vinte e um"}, {23, "vinte e três"}, {32, "trinta e dois"},
                {50, "cinquenta"}, {60, "sessenta"}, {66, "sessenta e seis"}, {70, "setenta"}, {80, "oitenta"},
                {99, "noventa e nove"}}},
        {"it", {{10, "dieci"}, {11, "undici"}, {14, "quattordici"}, {16, "sedici"}, {17, "diciassette"}, {18, "diciotto"},
                {19, "diciannove"}, {20, "venti"}, {21, "ventuno"}, {23, "ventitré"}, {28, "ventotto"}, {30, "trenta"},
                {31, "trentuno"}, {33, "trentatré"}, {38, "trentotto"}, {46, "quarantasei"}, {52, "cinquantadue"},
                {81, "ottantuno"}, {88, "ottantotto"}, {91, "novantuno"}, {98, "novantotto"}, {99, "novantanove"}}},
    };
    return cases;
}

TEST(GateWordsTest, NumbersAreSpelledAsEachLanguageWritesThem) {
    for (const LanguageCase& language : Cases()) {
        const GateWords& words = GateWords::For(language.code);
        EXPECT_EQ(words.code, language.code);
        for (const Spelling& s : language.spellings) {
            EXPECT_EQ(words.Number(s.number), s.words) << language.code << " " << s.number;
        }
    }
}

// Goes through all 90 two-digit numbers, including those without a listed spelling. Inserting into
// the set fails on a repeat, so two numbers sharing the same words are caught; a grown-up reading
// such a task could not tell which digits to type.
TEST(GateWordsTest, EveryNumberFromTenToNinetyNineHasItsOwnWordsWithoutADigit) {
    for (const LanguageCase& language : Cases()) {
        const GateWords& words = GateWords::For(language.code);
        std::set<std::string> seen;
        for (int n = 10; n <= 99; ++n) {
            const std::string w = words.Number(n);
            EXPECT_EQ(w.find_first_of("0123456789"), std::string::npos) << language.code << " " << n;
            EXPECT_TRUE(seen.insert(w).second) << language.code << " " << n << " " << w;
        }
    }
}

// Both the hyphen and the underscore before a region must lead to the language itself.
TEST(GateWordsTest, ARegionOrAnUnknownCodeFindsItsLanguageOrEnglish) {
    const std::pair<const char*, const char*> codes[] = {{"pt-BR", "pt"}, {"de_AT", "de"}, {"xx", "en"}, {"", "en"}};
    for (const auto& [code, found] : codes) EXPECT_EQ(GateWords::For(code).code, found) << code;
}

// With the same seed and the same first argument, only the language code differs between draws, so
// equal answers show that the language changes the wording and not the numbers drawn.
TEST(GateWordsTest, TheTasksSentenceIsTheLanguagesAndAsksForTheSameDigitsInEveryLanguage) {
    const std::pair<const char*, const char*> starts[] = {
        {"en", "Tap "}, {"de", "Tippen Sie "}, {"fr", "Touchez "}, {"es", "Toque "}, {"pt", "Toque "}, {"it", "Tocchi "}};
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        const GateTask english = GateTask::Draw({}, "en");
        for (const auto& [code, start] : starts) {
            // Without this, each draw would carry on from the generator state the previous one
            // left, and the answers would differ for that reason alone.
            engine::Random::Seed(static_cast<std::uint64_t>(seed));
            const GateTask task = GateTask::Draw({}, code);
            EXPECT_EQ(task.text.rfind(start, 0), 0u) << task.text;
            EXPECT_EQ(task.answer, english.answer) << task.text;
        }
    }
    // One products task spelled out, in each language.
    const std::pair<const char*, const char*> products[] = {
        {"de", "Tippen Sie acht mal sieben, dann sechs mal acht, dann vier mal acht"},
        {"fr", "Touchez huit fois sept, puis six fois huit, puis quatre fois huit"},
        {"es", "Toque ocho por siete, luego seis por ocho, luego cuatro por ocho"},
        {"pt", "Toque oito vezes sete, depois seis vezes oito, depois quatro vezes oito"},
        {"it", "Tocchi otto per sette, poi sei per otto, poi quattro per otto"},
    };
    // The default seed's first task is "Tap eight times seven, then six times eight, then four times eight".
    for (const auto& [code, text] : products) {
        // These sentences hang on this seed and on the order in which Draw takes its random
        // numbers, so a change to either means new expected texts. The products here are 56, 48
        // and 32, two digits each.
        engine::Random::Seed(20261223);
        EXPECT_EQ(GateTask::Draw({}, code).text, text);
    }
}

}  // namespace
