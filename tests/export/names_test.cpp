// Names as the scoring programs match them: pilots in ASCII, the tracks in
// the competition program's form, and every one of them a form the web
// program's matching accepts.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "export/asciiname.h"
#include "export/fsdb.h"
#include "export/scorenames.h"

namespace quorvel::test {
namespace {

constexpr CalTime launch = 1781518502;  // 2026-06-15 10:15:02 UTC

TEST(AsciiName, TransliteratesLettersAndTurnsTheRestIntoUnderscores) {
    const struct {
        const char* utf8;
        const char* ascii;
    } rows[] = {
        {"David \xC5\xA0iljeg", "David_Siljeg"},     // Š
        {"Zo\xC3\xAB Bront\xC3\xAB", "Zoe_Bronte"},  // ë
        {"\xC3\x98rjan \xC3\x98"
         "deg\xC3\xA5rd",
         "Orjan_Odegard"},
        {"J\xC3\xBCrgen Stra\xC3\x9F"
         "e",
         "Jurgen_Strasse"},  // ü ß
        {"\xC3\x86sa \xC3\x86"
         "r\xC3\xB8",
         "AEsa_AEro"},  // Æ ø
        {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82w", "Lukasz_Zolw"},
        {"Fran\xC3\xA7ois L\xC3\xA9vy-Cr\xC3\xA8ve", "Francois_Levy-Creve"},
        {"\xC8\x98tefan \xC8\x9A"
         "epe\xC8\x99",
         "Stefan_Tepes"},  // comma below
        {"\xC5\x92uvre \xC3\x9E\x6Fr", "OEuvre_Thor"},
        {"Rene\xCC\x81 Fe\xCC\x81lix", "Rene_Felix"},  // letters with combining marks
        {"O'Brien, J. R.", "O_Brien__J__R_"},
        {"  Ann  ", "Ann"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD Ann", "Ann"},  // Cyrillic first: no leading '_'
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", ""},
        {"a/b\\c:d*e?f\"g<h>i|j.k", "a_b_c_d_e_f_g_h_i_j_k"},
        {"Ann\xE9", "Ann_"},         // not UTF-8
        {"\xC3\x97\xC3\xB7x", "x"},  // × ÷ are no letters
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(AsciiName(row.utf8), row.ascii);
    }
}

TEST(ScoreTrackName, IsTheCompetitionProgramsForm) {
    EXPECT_EQ(ScoreTrackName("David \xC5\xA0iljeg", launch, "", "023"),
              "David_Siljeg.20260615-101502.[CIVLID].23.igc");
    EXPECT_EQ(ScoreTrackName("Zo\xC3\xAB Bront\xC3\xAB", launch, " 4567 ", "7"),
              "Zoe_Bronte.20260615-101502.4567.7.igc");
    EXPECT_EQ(ScoreTrackName("", launch, "x1", "100"), "Pilot_100.20260615-101502.[CIVLID].100.igc");
    EXPECT_EQ(ScoreTrackName("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD 42", launch, "", "5"),
              "Pilot_5.20260615-101502.[CIVLID].5.igc");
    EXPECT_EQ(ScoreTrackName("Ann", launch, "", "12a"), std::nullopt);
    EXPECT_EQ(ScoreTrackName("Ann", launch, "", ""), std::nullopt);
    EXPECT_EQ(AirScoreZipName("3"), "task03-airscore.zip");
    EXPECT_EQ(AirScoreZipName("03"), "task03-airscore.zip");
    EXPECT_EQ(AirScoreZipName("../x"), "task0x-airscore.zip");
}

// The web program's matching of a bulk upload's files, as its code states
// it (FAI-CIVL/FAI-Airscore: airscore/core/Defines.py `filename_formats`,
// airscore/core/trackUtils.py `get_tracks` and `get_pilot_from_list`):
// files whose name starts with '_' or '.' are skipped; a stem whose last
// dot-separated field is all digits finds the pilot of that ID; otherwise
// the stem's runs of digits and of letters (with ') must match one of the
// formats field by field.
struct AirScoreMatch {
    bool listed = false;     // get_tracks takes the file
    long id = -1;            // the ID after the last dot, when digits
    bool formMatch = false;  // one of filename_formats matches
};

AirScoreMatch MatchAirScore(const std::string& file) {
    static const std::vector<std::string> formats = {"id",
                                                     "other name name.live.other-other.other.id",
                                                     "fai_name",
                                                     "name_name",
                                                     "other name name name.live.other-other.other.id",
                                                     "other name name name name.live.other-other.other.id",
                                                     "name_name.other-other.other.id",
                                                     "name_name.other-other.other.other",
                                                     "name_name_name.other-other.other.id",
                                                     "name_name_name_name.other-other.other.id",
                                                     "other name name.live.other-other.other.other"};
    static const std::map<std::string, std::regex> check = {
        {"name", std::regex("[a-zA-Z']+")},   {"id", std::regex("[\\d]+")},
        {"fai", std::regex("[\\da-zA-Z]+")},  {"civl", std::regex("[\\d]+")},
        {"live", std::regex("[\\da-zA-Z]+")}, {"other", std::regex("[a-zA-Z0-9']+")}};
    auto findall = [](const std::string& text, const std::regex& pattern) {
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
             ++it)
            found.push_back(it->str());
        return found;
    };
    AirScoreMatch match;
    match.listed = !file.starts_with('_') && !file.starts_with('.') && file.ends_with(".igc");
    const std::string stem = file.substr(0, file.rfind('.'));
    const std::string last = stem.substr(stem.rfind('.') + 1);
    if (!last.empty() && last.find_first_not_of("0123456789") == std::string::npos)
        match.id = std::stol(last);
    const std::vector<std::string> elements = findall(stem, std::regex("[\\d]+|[a-zA-Z']+"));
    for (const std::string& format : formats) {
        const std::vector<std::string> fields = findall(format, std::regex("[\\da-zA-Z]+"));
        if (fields.size() != elements.size()) continue;
        bool all = true;
        for (std::size_t i = 0; i < fields.size() && all; ++i) {
            std::smatch m;
            all = std::regex_search(elements[i], m, check.at(fields[i]),
                                    std::regex_constants::match_continuous);
        }
        match.formMatch = match.formMatch || all;
    }
    return match;
}

// The competition program's form, "<pilot name>.<YYYYMMDD-HHMMSS>.<CIVL
// id>.<competitor id>.igc", "[CIVLID]" when the id is not known, as its
// tracklogs are named (a real one: "David__iljeg.20180527-113456.[CIVLID].23.igc",
// GlideAngle/flare-timing issue 123).
bool FsForm(const std::string& file) {
    static const std::regex form(R"(^[A-Za-z0-9_-]+\.\d{8}-\d{6}\.(\d+|\[CIVLID\])\.\d+\.igc$)");
    return std::regex_match(file, form);
}

TEST(ScoreTrackName, EveryNameIsAFormBothProgramsAccept) {
    EXPECT_TRUE(FsForm("David__iljeg.20180527-113456.[CIVLID].23.igc"));
    const AirScoreMatch real = MatchAirScore("David__iljeg.20180527-113456.[CIVLID].23.igc");
    EXPECT_TRUE(real.listed && real.formMatch);
    EXPECT_EQ(real.id, 23);

    const struct {
        const char* pilot;
        const char* civl;
        const char* id;
        bool nameForm;  // also found by the name forms, not by the id alone
    } rows[] = {
        {"David \xC5\xA0iljeg", "", "023", true},
        {"Zo\xC3\xAB Bront\xC3\xAB", "4567", "7", true},
        {"Jean-Pierre de Br\xC3\xA9", "1", "999", true},
        {"Ana Mar\xC3\xAD"
         "a de la Cruz",
         "", "12", false},  // five names: the id finds her
        {"Madonna", "", "1", false},
        {"O'Brien, J. R.", "", "44", false},
        {"", "", "5", false},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "77", "6", false},
        {"_leading . dots", "", "8", true},
    };
    for (const auto& row : rows) {
        const std::optional<std::string> name = ScoreTrackName(row.pilot, launch, row.civl, row.id);
        ASSERT_TRUE(name) << row.pilot;
        SCOPED_TRACE(*name);
        EXPECT_TRUE(FsForm(*name));
        const AirScoreMatch match = MatchAirScore(*name);
        EXPECT_TRUE(match.listed);
        EXPECT_EQ(match.id, std::stol(row.id));
        if (row.nameForm) {
            EXPECT_TRUE(match.formMatch);
        }
    }
}

TEST(TracklogFolder, StaysInsideTheFsdbsFolder) {
    const std::filesystem::path base = "/comp";
    const struct {
        const char* folder;
        const char* resolved;  // nullptr: refused
    } rows[] = {
        {"Tracklogs\\Day 3\\igc", "/comp/Tracklogs/Day 3/igc"},
        {"Tracklogs/Day 3", "/comp/Tracklogs/Day 3"},
        {".\\Tracklogs\\\\day1\\", "/comp/Tracklogs/day1"},
        {"Tracklogs\\day 8 ", "/comp/Tracklogs/day 8"},
        {"..\\..\\outside", nullptr},
        {"Tracklogs\\..\\..\\x", nullptr},
        {"Tracklogs/.../x", nullptr},
        {"C:\\Scoring\\Task 5", nullptr},
        {"\\\\server\\share", nullptr},
        {"/etc", nullptr},
        {"a\tb", nullptr},
        {"Tracklogs\\CON", nullptr},
        {"Tracklogs\\com1.txt", nullptr},
        {"Tracklogs\\Console", "/comp/Tracklogs/Console"},
        {"", nullptr},
        {".\\.", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.folder);
        const std::optional<std::filesystem::path> folder = TracklogFolder(base, row.folder);
        if (row.resolved == nullptr) {
            EXPECT_FALSE(folder) << *folder;
        } else {
            ASSERT_TRUE(folder);
            EXPECT_EQ(folder->generic_string(), row.resolved);
        }
    }
}

TEST(Fsdb, ParticipantsAndTasksAreFoundByNumber) {
    FsdbCompetition c;
    c.participants = {{"7", "Ann", "1"}, {"12", "Bob", ""}};
    c.tasks = {{"", "first", "a"}, {"", "second", "b"}};
    EXPECT_EQ(FindParticipant(c, "007")->name, "Ann");
    EXPECT_EQ(FindParticipant(c, "13"), nullptr);
    EXPECT_EQ(FindTask(c, "02")->name, "second");
    c.tasks[1].id = "9";
    EXPECT_EQ(FindTask(c, "9")->name, "second");
    EXPECT_EQ(FindTask(c, "2"), nullptr);
}

}  // namespace
}  // namespace quorvel::test
