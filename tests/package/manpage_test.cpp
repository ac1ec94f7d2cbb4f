// Each program's --help and --version, and its man page: every option that
// --help prints is documented there (the page may document more).
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "quorvel/version.h"
#include "tools.h"

namespace quorvel::test {
namespace {

// The words a reader sees: roff's escaped hyphens and font changes undone.
std::string ManText(std::string roff) {
    // Removes the font changes \fB, \fI, \fR and \fP and the empty \&. Left in, the B of
    // "\fB--utc" would stand right before the hyphens and LongOptions would take the option for
    // part of a word.
    static const std::regex escapes(R"(\\f[BIRP]|\\&)");
    roff = std::regex_replace(roff, escapes, "");
    static const std::regex hyphen(R"(\\-)");
    return std::regex_replace(roff, hyphen, "-");
}

// Long options as whole words: "--task" is not found inside "--save-task".
std::set<std::string> LongOptions(const std::string& text) {
    // The character before the hyphens may not be a letter, a digit or a hyphen. It is part of the
    // match, so only the second group is the option itself.
    static const std::regex option(R"((^|[^A-Za-z0-9-])(--[a-z][a-z0-9-]*))");
    std::set<std::string> found;
    const auto end = std::sregex_iterator();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != end; ++it)
        found.insert((*it)[2]);
    return found;
}

TEST(ManTextTest, FindsOptionsAsWholeWords) {
    // Covers an option in a macro line, one between font changes and one in brackets; "x--bad" is
    // refused because a letter comes right before it.
    EXPECT_EQ(LongOptions(ManText(R"(.BI \-\-save\-task " NN"
\fB\-\-utc\fR, [--once] x--bad)")),
              (std::set<std::string>{"--save-task", "--utc", "--once"}));
}

// Runs each test below once per program, with the program's name as the parameter. It takes the
// binaries from the build and the man pages from the source tree, so nothing needs to be
// installed.
class ProgramTest : public ::testing::TestWithParam<const char*> {
protected:
    std::string Binary() const { return std::string(QUORVEL_BIN_DIR) + "/" + GetParam(); }
    std::string ManPage() const {
        return ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "man" / (std::string(GetParam()) + ".1"));
    }
    ScratchDir scratch;
};

TEST_P(ProgramTest, HelpOptionsAreInTheManPage) {
    const ProgramRun help = RunProgram({Binary(), "--help"}, scratch.Path());
    ASSERT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.err, "");
    const std::set<std::string> helpOptions = LongOptions(help.out);
    // Without this, help text in which no option was recognised would give an empty set, and the
    // loop below would pass without checking anything.
    EXPECT_TRUE(helpOptions.count("--help") && helpOptions.count("--version")) << help.out;

    const std::string page = ManPage();
    // An empty page is reported once here, not as every option missing.
    ASSERT_FALSE(page.empty());
    const std::set<std::string> documented = LongOptions(ManText(page));
    for (const std::string& option : helpOptions) {
        EXPECT_TRUE(documented.count(option)) << option << " is missing from man/" << GetParam() << ".1";
    }
}

TEST_P(ProgramTest, ManPageNamesItsProgram) {
    std::string title = GetParam();
    // The title is the name in capitals, "quorvel-sim" giving "QUORVEL-SIM". toupper is defined
    // only for unsigned char values and EOF, hence the inner cast.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string text = ManText(ManPage());
    // The title line must open the page, so not even a comment may come before it. The blank after
    // the 1 keeps a section such as "1x" from matching.
    EXPECT_EQ(text.rfind(".TH " + title + " 1 ", 0), 0u);
    // The page may write the dash as "\-", since ManText has already made it a plain hyphen.
    EXPECT_NE(text.find(".SH NAME\n" + std::string(GetParam()) + " - "), std::string::npos);
}

// groff's warnings catch a broken macro or an unclosed font before a reader does.
TEST_P(ProgramTest, ManPageFormatsWithoutWarnings) {
    const auto groff = FindTool("groff");
    if (!groff) GTEST_SKIP() << "groff is not installed";
    const fs::path page = fs::path(QUORVEL_SOURCE_DIR) / "man" / (std::string(GetParam()) + ".1");
    // -ww turns on all warnings and -z suppresses the formatted page, which leaves only the
    // messages on stderr.
    const ProgramRun run = RunProgram({groff->string(), "-man", "-ww", "-z", page.string()}, scratch.Path());
    EXPECT_EQ(run.exitCode, 0);
    // The exit status alone is not enough, because a warning need not change it.
    EXPECT_EQ(run.err, "");
}

TEST_P(ProgramTest, VersionIsTheProjectVersion) {
    const ProgramRun run = RunProgram({Binary(), "--version"}, scratch.Path());
    EXPECT_EQ(run.exitCode, 0);
    // Name, version and one line end, and nothing more, so scripts can rely on the form.
    EXPECT_EQ(run.out, std::string(GetParam()) + " " + programVersion + "\n");
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest,
                         ::testing::Values("quorvel", "quorvel-download", "quorvel-sim"),
                         [](const auto& info) {
                             // Names of parameterised tests may not contain hyphens, so
                             // "quorvel-sim" is listed as "quorvel_sim". The results must stay
                             // different from each other.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace quorvel::test
