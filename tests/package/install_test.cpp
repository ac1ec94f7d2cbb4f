// An installation into a scratch root, laid out as the Debian package lays it
// out under /usr: the programs run from there, and each file is where the
// desktop, man and dpkg look for it and passes the desktop's own checks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "quorvel/version.h"
#include "tools.h"

namespace quorvel::test {
namespace {

// The desktop entry, metainfo and icons are named by this id, and the first two also refer to it
// in their text, so all of them have to change together.
constexpr const char* appId = "org.quorvel.Quorvel";
// One PNG is expected for each size; the size names the folder and must be the picture's real
// width and height.
constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Each of these needs a binary, a man page and a mention in the metainfo.
const char* const programs[] = {"quorvel", "quorvel-download", "quorvel-sim"};

// For 48 this gives the "48x48" folder. The path has no leading slash because it is joined to the
// scratch root, and joining an absolute path would replace that root.
std::string IconPath(int size) {
    const std::string s = std::to_string(size);
    return "usr/share/icons/hicolor/" + s + "x" + s + "/apps/" + appId + ".png";
}

// Every file an installation must hold, and nothing else.
std::set<std::string> ExpectedFiles() {
    // Four single files, seven icons and two files for each of the three programs: 17 in all.
    std::set<std::string> files = {
        std::string("usr/share/applications/") + appId + ".desktop",
        std::string("usr/share/metainfo/") + appId + ".metainfo.xml",
        std::string("usr/share/icons/hicolor/scalable/apps/") + appId + ".svg",
        "usr/share/doc/quorvel/copyright",
    };
    for (const int size : iconSizes) files.insert(IconPath(size));
    for (const char* program : programs) {
        files.insert(std::string("usr/bin/") + program);
        files.insert(std::string("usr/share/man/man1/") + program + ".1.gz");
    }
    return files;
}

// Width and height from a PNG's header chunk; 0, 0 when it is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // A PNG starts with 8 signature bytes, then the first chunk's length in bytes 8 to 11 and its
    // type in 12 to 15. Width and height follow at 16 and 20, so 24 bytes are needed, and the size
    // is tested before anything is read.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        return {0, 0};
    }
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // PNG numbers have the high byte first: 0, 0, 1, 0 is 256. Without the cast a byte from
        // 0x80 up could turn negative and spoil the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// The value of `key=` in a desktop entry, empty when absent.
std::string DesktopValue(const std::string& entry, const std::string& key) {
    // The key must begin a line, so "Exec" does not match inside "TryExec=". It goes into the
    // pattern as it is and must hold no regex characters. The first match in the file counts,
    // whatever group it is in.
    const std::regex line("(^|\n)" + key + "=([^\n]*)");
    std::smatch m;
    return std::regex_search(entry, m, line) ? m[2].str() : std::string();
}

// Holds one installed tree that the tests share. The install runs before the first test and its
// folder goes after the last, so no test may change the tree.
class InstalledTree : public ::testing::Test {
protected:
    // One installation for the suite: each test only reads it.
    static void SetUpTestSuite() {
        scratch_ = new ScratchDir;
        // A folder of its own below the scratch folder, so that other files put there do not count
        // as installed.
        root_ = scratch_->Path() / "root";
        // DESTDIR is put in front of the prefix, so the files land in root/usr while the install
        // itself still works with /usr, as a package build does. env sets the variable for this
        // one command.
        install_ = RunProgram({"/usr/bin/env", "DESTDIR=" + root_.string(), QUORVEL_CMAKE, "--install",
                               QUORVEL_BUILD_DIR, "--prefix", "/usr"},
                              scratch_->Path());
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    // A failed install stops each test here with the installer's output, instead of as a row of
    // missing files.
    void SetUp() override { ASSERT_EQ(install_.exitCode, 0) << install_.out << install_.err; }

    static fs::path Root() { return root_; }
    static std::string Installed(const std::string& relative) { return ReadFile(root_ / relative); }
    // Runs a tool from PATH; nothing when it is not installed.
    static std::optional<ProgramRun> Tool(const std::string& name, std::vector<std::string> args) {
        // Having no such tool is an answer and not a failure; each test decides whether to skip or
        // to fail.
        const auto tool = FindTool(name);
        if (!tool) return std::nullopt;
        // The program's full path goes first, in front of its arguments.
        args.insert(args.begin(), tool->string());
        return RunProgram(args, scratch_->Path());
    }

private:
    // Static, since the suite's setup is static and each test gets a new fixture object. A pointer
    // lets the folder be made and removed at the suite's start and end.
    static inline ScratchDir* scratch_ = nullptr;
    static inline fs::path root_;
    static inline ProgramRun install_;
};

TEST_F(InstalledTree, HoldsExactlyThePackagesFiles) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(Root())) {
        // Directories are left out because the expected set lists files only; the paths are made
        // relative to the root to be comparable with it.
        if (!entry.is_directory()) found.insert(fs::relative(entry.path(), Root()).string());
    }
    // Comparing whole sets finds a file too many as well as one missing.
    EXPECT_EQ(found, ExpectedFiles());
    for (const char* program : programs) {
        struct stat st {};
        ASSERT_EQ(::stat((Root() / "usr/bin" / program).c_str(), &st), 0) << program;
        // Owner, group and others must all be able to run it: mode 0744 leaves only 0100 under the
        // mask and fails.
        EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & 0111) == 0111) << program;
    }
}

TEST_F(InstalledTree, ProgramsRunFromTheInstalledTree) {
    ScratchDir scratch;
    const ProgramRun version =
        RunProgram({(Root() / "usr/bin/quorvel-download").string(), "--version"}, scratch.Path());
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, std::string("quorvel-download ") + programVersion + "\n");

    const ProgramRun help = RunProgram({(Root() / "usr/bin/quorvel-sim").string(), "--help"}, scratch.Path());
    EXPECT_EQ(help.exitCode, 0) << help.err;
    // rfind from position 0 can match only at the very start, so this tests how the help text
    // begins.
    EXPECT_EQ(help.out.rfind("usage: quorvel-sim", 0), 0u) << help.out;
}

TEST_F(InstalledTree, IconsHaveTheSizesTheirFoldersName) {
    for (const int size : iconSizes) {
        SCOPED_TRACE(size);
        // Data that is no PNG gives 0 and 0 and fails both checks.
        const auto [width, height] = PngSize(Installed(IconPath(size)));
        EXPECT_EQ(width, static_cast<std::uint32_t>(size));
        EXPECT_EQ(height, static_cast<std::uint32_t>(size));
    }
    const std::string svg = Installed(std::string("usr/share/icons/hicolor/scalable/apps/") + appId + ".svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
}

TEST_F(InstalledTree, DesktopEntryLaunchesTheWindowWithItsIcon) {
    const std::string path = std::string("usr/share/applications/") + appId + ".desktop";
    const std::string entry = Installed(path);
    // A bare command without path or arguments, so the same value can be looked up in usr/bin on
    // the next line.
    EXPECT_EQ(DesktopValue(entry, "Exec"), "quorvel");
    EXPECT_TRUE(fs::exists(Root() / "usr/bin" / DesktopValue(entry, "Exec")));
    // An icon name without folder or extension; the icon theme finds the files by it, so it has to
    // equal their base name.
    EXPECT_EQ(DesktopValue(entry, "Icon"), appId);
    EXPECT_EQ(DesktopValue(entry, "Terminal"), "false");
    EXPECT_NE(DesktopValue(entry, "Categories"), "");

    const auto check = Tool("desktop-file-validate", {(Root() / path).string()});
    // Skipping leaves the test, so it comes after the checks that need no tool. A failure above
    // still counts.
    if (!check) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(check->exitCode, 0) << check->out << check->err;
    // Hints come with exit status 0.
    EXPECT_EQ(check->out + check->err, "");
}

TEST_F(InstalledTree, MetainfoValidatesAndMatchesTheInstallation) {
    const std::string path = std::string("usr/share/metainfo/") + appId + ".metainfo.xml";
    const std::string metainfo = Installed(path);
    EXPECT_NE(metainfo.find(std::string("<id>") + appId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<project_license>GPL-3.0-or-later</project_license>"), std::string::npos);
    // Ties the metainfo to the desktop entry, by the exact file name under which the entry is
    // installed.
    const std::string launchable =
        std::string("<launchable type=\"desktop-id\">") + appId + ".desktop</launchable>";
    EXPECT_NE(metainfo.find(launchable), std::string::npos);
    for (const char* program : programs)
        EXPECT_NE(metainfo.find(std::string("<binary>") + program + "</binary>"), std::string::npos);
    // The newest release comes first and is the version the programs report.
    const std::regex release(R"re(<release version="([^"]+)")re");
    std::smatch newest;
    // The search stops at the first release in the file. It is fatal because the captured version
    // is read next.
    ASSERT_TRUE(std::regex_search(metainfo, newest, release));
    EXPECT_EQ(newest[1].str(), programVersion);

    // With --no-net the result does not depend on a network or on web pages being reachable.
    const auto check = Tool("appstreamcli", {"validate", "--no-net", (Root() / path).string()});
    if (!check) GTEST_SKIP() << "appstreamcli is not installed";
    EXPECT_EQ(check->exitCode, 0) << check->out << check->err;
}

TEST_F(InstalledTree, ManPagesAndCopyrightAreTheTreesOwn) {
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        const std::string name = std::string(program) + ".1";
        const fs::path gz = Root() / "usr/share/man/man1" / (name + ".gz");
        const auto page = Tool("gzip", {"-dc", gz.string()});
        // No skip here: without gzip the page could not be compared at all, so its absence is a
        // failure.
        ASSERT_TRUE(page.has_value()) << "gzip is not installed";
        ASSERT_EQ(page->exitCode, 0) << page->err;
        // Unpacked, the installed page must equal the source page byte for byte, so a stale or
        // altered copy is noticed.
        EXPECT_EQ(page->out, ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "man" / name));
    }
    const std::string copyright = Installed("usr/share/doc/quorvel/copyright");
    const std::string format = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n";
    // The format line has to be the very first, as that is what marks the file as
    // machine-readable.
    EXPECT_EQ(copyright.rfind(format, 0), 0u);
    EXPECT_NE(copyright.find("\nLicense: GPL-3.0-or-later\n"), std::string::npos);
}

}  // namespace
}  // namespace quorvel::test
