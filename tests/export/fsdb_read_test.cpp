// The competition program's file read with Qt's XML reader: the
// competition's participants (not a task's results), its tasks with their
// folders, character references and declared encodings, and what is no
// such file.
#include <gtest/gtest.h>

#include <string>

#include "competition.h"
#include "platform/fsdbread.h"
#include "support/files.h"

namespace quorvel::test {
namespace {

const std::filesystem::path fsdbFile =
    std::filesystem::path(QUORVEL_TEST_DATA) / "export" / "competition.fsdb";

TEST(FsdbRead, TakesTheCompetitionsParticipantsAndTasks) {
    std::string error;
    const std::optional<FsdbCompetition> read = ReadFsdb(fsdbFile, error);
    ASSERT_TRUE(read) << error;
    const FsdbCompetition expected = TestCompetition();
    EXPECT_EQ(read->participants, expected.participants);
    EXPECT_EQ(read->tasks, expected.tasks);
}

TEST(FsdbRead, ReadsTheDeclaredEncoding) {
    // "Zoë" in Windows-1252, as an older file may declare it.
    const std::string latin1 =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Fs><FsCompetition>"
        "<FsParticipants><FsParticipant id=\"1\" name=\"Zo\xEB\"/></FsParticipants>"
        "</FsCompetition></Fs>";
    std::string error;
    const std::optional<FsdbCompetition> read = ParseFsdb(latin1, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->participants.size(), 1u);
    EXPECT_EQ(read->participants[0].name, "Zo\xC3\xAB");
}

TEST(FsdbRead, ReadsTheEightBitEncodingsWhateverTheQtBuild) {
    // Windows-1252 differs from ISO-8859-1 from 0x80 to 0x9F; a Qt without
    // ICU knows neither name's table for those bytes.
    const struct {
        const char* encoding;
        const char* name;
        const char* expected;
    } rows[] = {
        {"windows-1252", "\x93M\xFCller\x94 \x80", "\xE2\x80\x9CM\xC3\xBCller\xE2\x80\x9D \xE2\x82\xAC"},
        {"Windows-1252",
         "\x8A\x9E"
         "elj",
         "\xC5\xA0\xC5\xBE"
         "elj"},
        {"ISO-8859-1", "Jos\xE9", "Jos\xC3\xA9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.encoding);
        const std::string bytes = std::string("<?xml version='1.0' encoding='") + row.encoding +
                                  "'?>\r\n<Fs><FsCompetition><FsParticipants><FsParticipant id=\"1\" "
                                  "name=\"" +
                                  row.name + "\"/></FsParticipants></FsCompetition></Fs>";
        std::string error;
        const std::optional<FsdbCompetition> read = ParseFsdb(bytes, error);
        ASSERT_TRUE(read) << error;
        ASSERT_EQ(read->participants.size(), 1u);
        EXPECT_EQ(read->participants[0].name, row.expected);
    }
}

TEST(FsdbRead, RefusesWhatIsNoFsdb) {
    const struct {
        const char* bytes;
        const char* error;
    } rows[] = {
        {"", "not an .fsdb file"},
        {"<Fs><FsCompetition><FsParticipants>", "not an .fsdb file"},
        {"<Fs><FsCompetition></Fs>", "at line 1"},
        {"<other/>", "no FsCompetition"},
        {"IGC\r\nB1234", "not an .fsdb file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        std::string error;
        EXPECT_FALSE(ParseFsdb(row.bytes, error));
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ReadFsdb(fsdbFile.parent_path() / "none.fsdb", error));
    EXPECT_NE(error.find("Can't read"), std::string::npos) << error;
}

}  // namespace
}  // namespace quorvel::test
