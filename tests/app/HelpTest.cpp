// --help: the usage line, then one line for every option the usage line
// names (from one table, so an option added later gets its line there),
// and where the command line is described in full.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

std::set<std::string> OptionsOfTheUsageLine() {
    std::set<std::string> names;
    const std::string usage = app::kUsage;
    const std::regex option("--[a-z-]+");
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
        names.insert(it->str());
    }
    return names;
}

}  // namespace

TEST(HelpTest, EveryOptionOfTheUsageLineHasOneHelpLineThatTheParserTakes) {
    std::set<std::string> helped;
    for (const app::OptionHelp& o : app::kOptionHelp) {
        SCOPED_TRACE(o.option);
        EXPECT_TRUE(helped.insert(o.option).second) << "two lines for one option";
        std::vector<std::string> args{o.option};
        if (*o.example != '\0') args.emplace_back(o.example);
        const app::ParsedOptions parsed = app::ParseOptions(args);
        EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
        EXPECT_NE(std::string(o.what), "");
    }
    EXPECT_EQ(helped, OptionsOfTheUsageLine());
}

TEST(HelpTest, TheProgramPrintsALineAnOptionAndWhereTheRestIs) {
    FILE* out = ::popen(CARMAKEOVER_BIN " --help", "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, out) != nullptr) text += chunk;
    const int status = ::pclose(out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(text.rfind("usage: carmakeover", 0), 0u);
    for (const app::OptionHelp& o : app::kOptionHelp) {
        EXPECT_NE(text.find(std::string("\n  ") + o.option + " "), std::string::npos) << o.option << " has no line";
    }
    EXPECT_NE(text.find("docs/headless.md"), std::string::npos);
}
