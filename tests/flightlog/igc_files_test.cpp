// File names, versions and failures of the two save entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "fileio/fileio.h"
#include "flightlog/filenames.h"
#include "flightlog/igcrecords.h"
#include "flightlog/utctime.h"
#include "sample_flight.h"
#include "support/files.h"
#include "support/igc_write.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    const char* what;
    const char* id;
    const char* task;
    char version;
    // This one is a std::string because the control character row has a NUL inside its text. Built
    // with an explicit length of 11, it keeps the byte after that NUL, which a const char* would
    // cut off.
    std::string pilots;
    const char* expected;
};

// Expected names are built as id, T, task, V, version, then an underscore and the pilots, then
// .igc. Without pilots the underscore goes too, hence 012T03V1.igc.
TEST(IgcFileNames, SaveRangeNames) {
    const NameCase cases[] = {
        {"blanks become underscores", "012", "03", '1', "Pilot One", "012T03V1_Pilot_One.igc"},
        {"no pilot names", "012", "03", '1', "", "012T03V1.igc"},
        {"letters after nine", "012", "03", 'A', "Pilot One", "012T03VA_Pilot_One.igc"},
        {"path separators cannot leave the folder", "012", "03", '1', "../../etc/passwd",
         "012T03V1_.._.._etc_passwd.igc"},
        {"every character Windows forbids", "0/2", "0\\3", '1', "a:b*c?d\"e<f>g|h",
         "0_2T0_3V1_a_b_c_d_e_f_g_h.igc"},
        {"control characters", "012", "0\t3", '1',
         std::string("a\nb\rc\x01"
                     "d\x7f"
                     "e\0f",
                     11),
         "012T0_3V1_a_b_c_d_e_f.igc"},
        {"text beyond ASCII stays", "012", "03", '1', "Zo\xc3\xab", "012T03V1_Zo\xc3\xab.igc"},
        {"dots alone are a plain name", "..", "..", '1', "..", "..T..V1_...igc"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaveRangeFileName(c.id, c.task, c.version, c.pilots), c.expected);
    }
}

TEST(IgcFileNames, PlainFileNameNeverNamesAFolder) {
    // A name made of dots alone gets one underscore for each dot, and an empty one gets a single
    // underscore, so the result is never empty.
    EXPECT_EQ(PlainFileName(".", true), "_");
    EXPECT_EQ(PlainFileName("..", true), "__");
    EXPECT_EQ(PlainFileName("", true), "_");
    // Windows drops trailing dots and blanks: nothing would be left.
    EXPECT_EQ(PlainFileName("...", true), "___");
    // With false a blank inside a name stays, as in "a b" below, but trailing dots and blanks go
    // whatever the flag. Here dot, blank and dot each become an underscore, which makes three.
    EXPECT_EQ(PlainFileName("a. .", false), "a___");
    EXPECT_EQ(PlainFileName("a.b", false), "a.b");
    EXPECT_EQ(PlainFileName("a b", true), "a_b");
    EXPECT_EQ(PlainFileName("a b", false), "a b");
    EXPECT_EQ(PlainFileName("/", false), "_");
}

// A name is the list's characters in UTF-8, whatever bytes the list holds
// them in: a folder shared with Windows, a USB stick or a network share
// takes no other.
TEST(IgcFileNames, NamesAreTheListsCharactersInUtf8) {
    constexpr TextEncoding eightBit = TextEncoding::EightBit;
    constexpr TextEncoding utf8 = TextEncoding::Utf8;
    const struct {
        const char* what;
        std::string id;
        std::string task;
        std::string pilots;
        // Pilot text follows the first of the two encodings. The bytes C3 AB declared 8-bit are
        // two characters and become C3 83 C2 AB, while C3 A9 declared UTF-8 stays as it is. A lone
        // FC in UTF-8 text is read as its 8-bit character and becomes C3 BC.
        NameEncodings encodings;
        const char* expected;
    } cases[] = {
        {"8-bit list",
         "012",
         "03",
         "Jos\xE9 M\xFCller",
         {eightBit, utf8},
         "012T03V1_Jos\xC3\xA9_M\xC3\xBCller.igc"},
        {"UTF-8 list",
         "012",
         "03",
         "Jos\xC3\xA9 M\xC3\xBCller",
         {utf8, utf8},
         "012T03V1_Jos\xC3\xA9_M\xC3\xBCller.igc"},
        {"8-bit bytes that look like UTF-8 are 8-bit characters",
         "012",
         "03",
         "Zo\xC3\xAB",
         {eightBit, utf8},
         "012T03V1_Zo\xC3\x83\xC2\xAB.igc"},
        {"Windows-1252 beyond Latin-1",
         "012",
         "03",
         "\x80\x8A\x9F",
         {eightBit, utf8},
         "012T03V1_\xE2\x82\xAC\xC5\xA0\xC5\xB8.igc"},
        {"the code page's holes are control characters",
         "012",
         "03",
         "a\x81\x8D\x8F\x90\x9D"
         "b",
         {eightBit, utf8},
         "012T03V1_a_____b.igc"},
        {"a stray byte in a UTF-8 text",
         "012",
         "03",
         "M\xFCller \xC3\xA9",
         {utf8, utf8},
         "012T03V1_M\xC3\xBCller_\xC3\xA9.igc"},
        {"C1 controls in UTF-8",
         "012",
         "03",
         "a\xC2\x85"
         "b",
         {utf8, utf8},
         "012T03V1_a_b.igc"},
        {"each part in its own list's encoding",
         "\xB9\xB2",
         "0\xB3",
         "",
         {eightBit, utf8},
         "\xC2\xB9\xC2\xB2T0\xC2\xB3V1.igc"},
        {"a task list in 8-bit", "012", "0\xB3", "", {utf8, eightBit}, "012T0\xC2\xB3V1.igc"},
        {"Windows' forbidden characters still go",
         "012",
         "03",
         "a:b\xE9?",
         {eightBit, utf8},
         "012T03V1_a_b\xC3\xA9_.igc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaveRangeFileName(c.id, c.task, '1', c.pilots, c.encodings), c.expected);
    }
    // A logger's serial number has no list: UTF-8 when it is valid UTF-8.
    EXPECT_EQ(DownloadCopyFileName("S\xC9-1", transferTime), "MLR-S\xC3\x89-1-20260315-080709.igc");
    // The same name as from the lone byte C9 above: that byte is not valid UTF-8 and is converted,
    // while the pair C3 89 is valid and stays.
    EXPECT_EQ(DownloadCopyFileName("S\xC3\x89-1", transferTime), "MLR-S\xC3\x89-1-20260315-080709.igc");
}

// A name too long for the file system loses the end of its pilot names, at
// a whole character, never its id, task or version.
TEST(IgcFileNames, LongNamesFitTheFileSystem) {
    const struct {
        const char* what;
        std::string character;  // repeated to far past the limit
    } cases[] = {{"ASCII", "a"},
                 {"two bytes", "\xC3\xA9"},
                 {"three bytes", "\xE2\x82\xAC"},
                 {"four bytes", "\xF0\x9F\x98\x80"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string names;
        while (names.size() < 400) names += c.character;
        const std::string name = SaveRangeFileName("042", "01", 'V', names);
        EXPECT_LE(name.size(), maxFileNameBytes);
        EXPECT_GT(name.size(), maxFileNameBytes - c.character.size());
        EXPECT_TRUE(name.starts_with("042T01VV_")) << name;
        EXPECT_TRUE(name.ends_with(c.character + ".igc")) << name;
        EXPECT_TRUE(IsValidUtf8(name));
    }
    // A name that fits is left as it is.
    const std::string fits(255 - 13, 'b');
    EXPECT_EQ(SaveRangeFileName("042", "01", '1', fits), "042T01V1_" + fits + ".igc");
    EXPECT_EQ(SaveRangeFileName("042", "01", '1', fits + "c"), "042T01V1_" + fits + ".igc");
}

TEST(IgcFileNames, DownloadCopyName) {
    EXPECT_EQ(DownloadCopyFileName("012345", transferTime), "MLR-012345-20260315-080709.igc");
    // A serial number keeps its blanks but cannot reach another folder.
    EXPECT_EQ(DownloadCopyFileName("A/B C\\..", transferTime), "MLR-A_B C_..-20260315-080709.igc");
    // An empty serial number leaves two hyphens side by side, with no underscore in its place. The
    // time is 2147483648 seconds after 1970, one more than a signed 32-bit number holds, so a
    // narrowed time would give another date.
    EXPECT_EQ(DownloadCopyFileName("", CalTime{1} << 31), "MLR--20380119-031408.igc");
}

// Each test gets its own empty folder, sample flight and header. The saves go through SaveIn,
// which keeps the whole result in last, so a test can check the file name after a failed save as
// well.
class SaveRangeFiles : public ::testing::Test {
protected:
    SaveRangeFiles() : log(SampleFlight()) {}

    // Covers the track from its first to its last point, so the log must hold at least one.
    bool Save() { return SaveIn(log.trackPoints.front().time, log.trackPoints.back().time, folder.Path()); }
    bool SaveIn(CalTime from, CalTime to, const fs::path& where) {
        last = SaveRangeAt(log, header, from, to, transferTime, where);
        return last.Saved();
    }

    // Spells out the same id, task and pilots as the header below. Change one without the other
    // and the files planted here no longer stand in the way of a save.
    fs::path Version(char v) const { return folder.Path() / SaveRangeFileName("012", "03", v, "Pilot One"); }

    TempFolder folder;
    TMlrLogData log;
    IgcHeader header{"012", "03", "Pilot One"};
    IgcSaveResult last;
};

TEST_F(SaveRangeFiles, TakesTheFirstFreeVersion) {
    // k earlier saves exist: the next one is the k-th version character.
    for (std::size_t k : {0u, 1u, 8u, 9u, 34u}) {
        // k is both the number of names taken and the index of the first free one. With k = 9,
        // saveVersions[0] to saveVersions[8] exist and the save must take saveVersions[9], the A
        // of NinthThenA.
        SCOPED_TRACE(k);
        TempFolder fresh;
        for (std::size_t v = 0; v < k; ++v)
            WriteFile(fresh.Path() / SaveRangeFileName("012", "03", saveVersions[v], "Pilot One"), "earlier");
        // The range is the first second of 1970, far from the March flight. A save without track
        // points still writes a file, so this test is about names alone.
        ASSERT_TRUE(SaveIn(0, 1, fresh.Path()));
        const std::string expected = SaveRangeFileName("012", "03", saveVersions[k], "Pilot One");
        EXPECT_EQ(last.fileName, expected);
        // One file more than before: no earlier save has gone and no temporary file is left.
        EXPECT_EQ(Entries(fresh.Path()).size(), k + 1);
        EXPECT_NE(ReadFile(fresh.Path() / expected).find("HPCIDCOMPETITIONID:012\r\n"), std::string::npos);
    }
}

TEST_F(SaveRangeFiles, NinthThenA) {
    for (char v : std::string_view("123456789")) {
        ASSERT_TRUE(Save());
        // The std::string on the left makes + v append a character. A plain literal plus a char
        // would move a pointer instead.
        EXPECT_EQ(last.fileName, std::string("012T03V") + v + "_Pilot_One.igc");
    }
    ASSERT_TRUE(Save());
    EXPECT_EQ(last.fileName, "012T03VA_Pilot_One.igc");
}

TEST_F(SaveRangeFiles, AllVersionsTakenFailsWithoutTouchingAny) {
    // Each file holds its own version character, so the check at the end would also notice two
    // files exchanged.
    for (char v : saveVersions) WriteFile(Version(v), std::string("earlier ") + v);
    EXPECT_FALSE(Save());
    // A failed save still reports a name, here that of the last version tried.
    EXPECT_EQ(last.fileName, "012T03VZ_Pilot_One.igc");
    EXPECT_EQ(Entries(folder.Path()).size(), saveVersions.size());
    for (char v : saveVersions) EXPECT_EQ(ReadFile(Version(v)), std::string("earlier ") + v);
}

TEST_F(SaveRangeFiles, AnEarlierSaveIsNeverTouched) {
    WriteFile(Version('1'), "earlier save");
    // Set two days back, so that any later write to the file would visibly move its time.
    fs::last_write_time(Version('1'), fs::file_time_type::clock::now() - std::chrono::hours(48));
    // As the file system keeps it (Windows to 100 ns).
    const auto past = fs::last_write_time(Version('1'));
    ASSERT_TRUE(Save());
    EXPECT_EQ(last.fileName, "012T03V2_Pilot_One.igc");
    EXPECT_EQ(ReadFile(Version('1')), "earlier save");
    EXPECT_EQ(fs::last_write_time(Version('1')), past);
    EXPECT_TRUE(fs::exists(Version('2')));
}

TEST_F(SaveRangeFiles, AFolderOfTheSameNameCountsAsTaken) {
    fs::create_directory(Version('1'));
    ASSERT_TRUE(Save());
    EXPECT_EQ(last.fileName, "012T03V2_Pilot_One.igc");
}

TEST_F(SaveRangeFiles, UnsafeNamesStayInTheFolder) {
    // A nested folder, so that a file climbing one level up would show in the outer folder, which
    // must hold nothing but this one.
    const fs::path inside = folder.Path() / "inside";
    fs::create_directory(inside);
    // The slashes and the line feed become underscores and the dots stay: "/.." gives "_..", and
    // the pilots give ".._.._escaped_".
    header = {"..", "/..", "../../escaped\n"};
    ASSERT_TRUE(SaveIn(0, 1, inside));
    EXPECT_EQ(last.fileName, "..T_..V1_.._.._escaped_.igc");
    EXPECT_EQ(Entries(inside), std::vector<std::string>{last.fileName});
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"inside"});
}

// The file takes a name the file system accepts; the header keeps the
// names whole, and the next version is found under the same shortening.
TEST_F(SaveRangeFiles, ALongNameIsSavedWhole) {
    std::string names;
    for (int i = 0; i < 30; ++i) names += "Zo\xC3\xAB Pilot-";
    header.pilotNames = names;
    ASSERT_TRUE(Save()) << last.error.message();
    EXPECT_LE(last.fileName.size(), maxFileNameBytes);
    EXPECT_TRUE(last.fileName.starts_with("012T03V1_Zo")) << last.fileName;
    // The name is UTF-8: a path's narrow text is not on Windows.
    EXPECT_NE(ReadFile(folder.Path() / Utf8Path(last.fileName)).find(names), std::string::npos);
    const std::string first = last.fileName;
    ASSERT_TRUE(Save()) << last.error.message();
    EXPECT_EQ(last.fileName, "012T03V2" + first.substr(8));
    EXPECT_EQ(Entries(folder.Path()).size(), 2u);
}

TEST_F(SaveRangeFiles, AFolderThatCannotTakeFilesEndsTheSave) {
    EXPECT_FALSE(SaveIn(0, 1, folder.Path() / "missing"));
    // Failure other than a taken name does not walk through the versions.
    EXPECT_EQ(last.fileName, "012T03V1_Pilot_One.igc");
}

#ifndef _WIN32  // a file size limit is POSIX's way to fill the disk at a given byte
// Makes every write past `limit` bytes of a file fail (EFBIG), for one test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
        // so this has to come before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        // Only the soft limit goes down. An ordinary process may raise it again up to the hard
        // limit, but could not undo a lowered hard limit.
        lowered.rlim_cur = limit;
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // The limit goes back first and the handler second, so the default action is never in force
    // together with the lowered limit. The limit binds the whole process, which is why tests hold
    // this object in an inner block and check the results after it.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(SaveRangeFiles, AFailedWriteReportsFalseAndLeavesNoFile) {
    // A full disk mid-save: nothing cut off passes for a save, and no
    // temporary file stays behind.
    bool saved = true;
    {
        // The saved file has to be longer than this limit, or the write would succeed and the test
        // would fail.
        FileSizeLimit limit(300);
        ASSERT_TRUE(limit.Ok());
        saved = Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(last.fileName, "012T03V1_Pilot_One.igc");
    EXPECT_TRUE(Entries(folder.Path()).empty());
}
#endif

TEST(DownloadCopy, WritesTheWholeTrackAndNamesIt) {
    TempFolder folder;
    TMlrLogData log = SampleFlight();
    const IgcSaveResult copy = SaveDownloadCopy(log, transferTime, folder.Path());
    ASSERT_TRUE(copy.Saved());
    EXPECT_EQ(copy.fileName, "MLR-012345-20260315-080709.igc");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"MLR-012345-20260315-080709.igc"});
}

TEST(DownloadCopy, ReplacesACopyOfTheSameName) {
    TempFolder folder;
    TMlrLogData log = SampleFlight();
    const fs::path copy = folder.Path() / "MLR-012345-20260315-080709.igc";
    // Lower case x appears nowhere in the new copy. Were the old file overwritten in place without
    // being cut, its tail would be found below.
    WriteFile(copy, std::string(100000, 'x'));
    ASSERT_TRUE(SaveDownloadCopy(log, transferTime, folder.Path()).Saved());
    const std::string text = ReadFile(copy);
    EXPECT_EQ(text.rfind("AXXXXXX", 0), 0u);
    EXPECT_EQ(text.find('x'), std::string::npos);
}

TEST(DownloadCopy, NoTrackPointNoFile) {
    TempFolder folder;
    TMlrLogData log;
    log.serialNumber = "012345";
    // An event alone is not enough for a copy. SaveRange differs here: it writes a file even for a
    // range without track points.
    log.wayPoints.push_back(Event(transferTime - 100, 1, 1, 1, "EV"));
    log.CloseTrack();
    EXPECT_FALSE(SaveDownloadCopy(log, transferTime, folder.Path()).Saved());
    EXPECT_TRUE(Entries(folder.Path()).empty());
}

#ifndef _WIN32
TEST(DownloadCopy, AFailedWriteLeavesNoCutOffCopy) {
    // A full disk mid-copy: false, and no file under the copy's name (nor
    // its temporary), so nothing incomplete passes for a whole track.
    TempFolder folder;
    TMlrLogData log = SampleFlight();
    bool saved = true;
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.Ok());
        saved = SaveDownloadCopy(log, transferTime, folder.Path()).Saved();
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Entries(folder.Path()).empty());
}
#endif

// A stream that takes `room` bytes and then refuses everything.
class ShortBuffer : public std::streambuf {
public:
    explicit ShortBuffer(std::size_t room) : room_(room) {}
    std::string taken;

protected:
    // No put area is ever set, so a character put singly arrives here. Called with eof there is
    // nothing to store, and the answer must be something other than eof to count as success.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    // Takes what still fits and returns that count. A count below n is how the stream learns of
    // the failure. Because taken never grows beyond room_, the subtraction cannot wrap.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const auto take = std::min<std::size_t>(room_ - taken.size(), static_cast<std::size_t>(n));
        taken.append(s, take);
        return static_cast<std::streamsize>(take);
    }

private:
    std::size_t room_;
};

TEST(WriteIgc, ReportsAStreamThatStopsTakingBytes) {
    const TMlrLogData log = SampleFlight();
    std::ostringstream whole;
    ASSERT_TRUE(WriteIgcAt(whole, log, {}, 0, march15 * 2, transferTime));
    // The stream refuses the first byte, stops within the opening lines, or lacks only the very
    // last byte. The last is the easiest to miss, as all but one byte has arrived.
    for (std::size_t room : {std::size_t{0}, std::size_t{10}, whole.str().size() - 1}) {
        SCOPED_TRACE(room);
        ShortBuffer buffer(room);
        std::ostream out(&buffer);
        EXPECT_FALSE(WriteIgcAt(out, log, {}, 0, march15 * 2, transferTime));
        // What did arrive must be an exact beginning of the whole file, with nothing skipped or
        // repeated.
        EXPECT_EQ(buffer.taken, whole.str().substr(0, room));
    }
}

// A long flight, with a header line longer than the writer's first block or
// than any block: every line comes out whole and in order across the seams
// of its buffer.
TEST(WriteIgc, ALongFlightComesOutWholeAcrossTheBufferBlocks) {
    constexpr int points = 40'000;  // about 1.4 MB of B records
    for (const std::size_t nameLength : {std::size_t{70'000}, std::size_t{1'100'000}}) {
        SCOPED_TRACE(nameLength);
        TMlrLogData log;
        const IgcHeader header{"", "", std::string(nameLength, 'p')};
        // One point a second makes about eleven hours, which stays within the day from march14 to
        // march15. Neighbouring records differ in their time, so a lost or exchanged line cannot
        // go unnoticed.
        for (int i = 0; i < points; ++i)
            log.AddTrackPoint(Track(march14 + i, 46.0 + i * 1e-5, 7.0 - i * 1e-5, i % 5000, i == 0));
        log.CloseTrack();
        std::ostringstream out;
        ASSERT_TRUE(WriteIgcAt(out, log, header, march14, march15, transferTime));

        std::vector<std::string> lines;
        const std::string text = out.str();
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            // Has to stop the test here: npos plus 2 wraps round to 1, and the loop would start
            // over near the beginning.
            ASSERT_NE(end, std::string::npos) << "a line without CR LF at byte " << at;
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        // 19 header lines, GCN, the points with GDC before the last, G.
        ASSERT_EQ(lines.size(), std::size_t{19 + 1 + points + 1 + 1});
        EXPECT_EQ(lines[3], "HSPLTPILOT:" + header.pilotNames);
        std::size_t line = 20;
        for (int i = 0; i < points; ++i, ++line) {
            // Steps over GDC just before the last point. Point 39,999 is then at 20 + 39,999 + 1 =
            // 40,020, and G follows at 40,021, the last of 40,022 lines.
            if (i == points - 1) ++line;  // the GDC record
            const MlrTrackPoint& p = log.trackPoints[static_cast<std::size_t>(i)];
            // The expected line comes from FormatBRecord itself, so this checks order and
            // wholeness and leaves the record's format to the golden files. ASSERT ends at the
            // first mismatch, since one shifted line would make thousands of others fail.
            ASSERT_EQ(lines[line], FormatBRecord(p, *BreakDownUtc(p.time))) << "point " << i;
        }
        EXPECT_EQ(lines.back(), "G_THIS_WILL_BE_THE_SECURITY_RECORD...");
    }
}

}  // namespace
}  // namespace quorvel::test
