// The status line's words that the window makes from the core's facts, in
// English, are the core's own text to the byte: one wording, two places.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <system_error>
#include <vector>

#include "app/day/findingwords.h"
#include "app/day/statuswords.h"
#include "desk/deskrecord.h"
#include "i18n/language.h"
#include "platform/seriallink.h"

namespace quorvel::test {
namespace {

// Builds the outcomes that the first test compares, one entry per variant of wording. Each status
// starts from its defaults, gets its kind and then just the facts its variant names, so a
// difference in the text can be traced to few fields. The list is written by hand and not derived
// from the enum: a new kind, or a new field that changes the wording, is compared only once it has
// an entry here.
std::vector<DownloadStatus> Outcomes() {
    using Kind = DownloadStatus::Kind;
    std::vector<DownloadStatus> all;
    // The callback runs at once, after the kind is set, and the finished status is copied into the
    // list. That is why the callbacks may capture loop variables by reference.
    const auto add = [&](Kind kind, auto&& fill) {
        DownloadStatus status;
        status.kind = kind;
        fill(status);
        all.push_back(status);
    };
    const auto none = [](DownloadStatus&) {};
    add(Kind::None, none);
    add(Kind::Complete, none);
    add(Kind::Complete, [](DownloadStatus& s) { s.errors = 3; });
    add(Kind::Complete, [](DownloadStatus& s) { s.noTrack = true; });
    // A failed copy comes once with an error and no file name, then with a file name and no error,
    // so both texts must cope with either fact missing.
    add(Kind::Complete, [](DownloadStatus& s) {
        s.copyFailed = true;
        // The system's message for an error code differs between platforms. Both texts are built
        // from the same code and compared with each other, so no message is spelled out.
        s.error = std::make_error_code(std::errc::no_space_on_device);
    });
    add(Kind::Complete, [](DownloadStatus& s) {
        s.copyFailed = true;
        s.fileName = "MLR-1-2.igc";
    });
    add(Kind::Complete, [](DownloadStatus& s) {
        s.logger = "12345";
        s.sameAs = "MLR-12345.igc";
    });
    add(Kind::Cancelled, [](DownloadStatus& s) { s.points = 420; });
    add(Kind::Cancelled, [](DownloadStatus& s) {
        s.points = 420;
        s.fileName = "MLR-p-partial.igc";
    });
    // Three stages of a lost port: no point count given, 9 points with nothing kept, and 9 points
    // with a partial file named.
    add(Kind::PortLost, none);
    add(Kind::PortLost, [](DownloadStatus& s) { s.points = 9; });
    add(Kind::PortLost, [](DownloadStatus& s) {
        s.points = 9;
        s.partialKept = true;
        s.fileName = "x-partial.igc";
    });
    add(Kind::Saved, [](DownloadStatus& s) { s.fileName = "03-007.igc"; });
    add(Kind::Saved, [](DownloadStatus& s) {
        s.fileName = "03-007.igc";
        s.automatic = true;
        s.errors = 2;
    });
    add(Kind::Saved, [](DownloadStatus& s) {
        s.fileName = "03-007.igc";
        s.incompleteTrack = true;
    });
    add(Kind::SavedBefore, [](DownloadStatus& s) { s.fileName = "03-007.igc"; });
    add(Kind::SaveFailed, [](DownloadStatus& s) {
        s.fileName = "03-007.igc";
        s.error = std::make_error_code(std::errc::permission_denied);
    });
    add(Kind::Reopened, [](DownloadStatus& s) {
        s.fileName = "MLR-1.igc";
        s.incompleteTrack = true;
    });
    // SaveRefusal::None is included too, so the wording for an automatic save that gives no reason
    // is compared as well.
    for (const SaveRefusal refusal :
         {SaveRefusal::None, SaveRefusal::AsCompleted, SaveRefusal::NotListed, SaveRefusal::BadCompetitor,
          SaveRefusal::BadTask, SaveRefusal::NoWindow, SaveRefusal::NoSegment, SaveRefusal::NoPoints}) {
        add(Kind::NotAutoSaved, [&](DownloadStatus& s) {
            s.refusal = refusal;
            s.logger = "12345";
        });
    }
    return all;
}

TEST(StatusWords, EnglishIsTheCoresTextForEveryOutcome) {
    for (const DownloadStatus& status : Outcomes()) {
        EXPECT_EQ(StatusWords(status).toStdString(), StatusText(status));
    }
}

TEST(StatusWords, EnglishIsTheCoresTextForEveryPortAndPhase) {
    using PortKind = PortStatus::Kind;
    for (const PortKind kind : {PortKind::Open, PortKind::Waiting, PortKind::Refused, PortKind::Lost,
                                PortKind::Awaiting, PortKind::Back, PortKind::GaveUp}) {
        // Each kind is paired with no limit and with 30, whether or not its text mentions one,
        // which makes 7 x 2 = 14 comparisons.
        for (const int limit : {0, 30}) {
            const PortStatus port{kind, "/dev/ttyUSB0", "Permission denied", limit};
            EXPECT_EQ(PortWords(port).toStdString(), PortText(port));
        }
    }
    using PhaseKind = PhaseStatus::Kind;
    for (const PhaseKind kind : {PhaseKind::Idle, PhaseKind::Identified, PhaseKind::Events,
                                 PhaseKind::RequestingTrack, PhaseKind::Track, PhaseKind::LineError}) {
        // The second value is the notice constant itself, so the comparison stays exactly on the
        // threshold if the constant changes.
        for (const int silent : {0, stallNoticeSeconds}) {
            const PhaseStatus phase{kind, silent, 12, 3400};
            EXPECT_EQ(PhaseWords(phase).toStdString(), PhaseText(phase));
        }
    }
    // The window's caption has a leading ampersand, which Qt reads as the mark of the Alt letter.
    // The core's caption has none, so it is added to the expected text.
    for (const ButtonOffer offer : {ButtonOffer::Force, ButtonOffer::Cancel}) {
        EXPECT_EQ(DownloadButtonWords(offer).toStdString(), "&" + std::string(DownloadButtonCaption(offer)));
    }
}

// One table is filled step by step and compared after each step, so every comparison includes the
// facts set before it. The counts are set directly and the rows stay empty.
TEST(StatusWords, EnglishIsTheCoresTextForTheDay) {
    for (const DayState state :
         {DayState::Missing, DayState::Downloaded, DayState::Saved, DayState::Absent, DayState::DidNotFly}) {
        EXPECT_EQ(DayStateWords(state).toStdString(), DayStateText(state));
    }
    DayTable table;
    table.task = "03";
    table.competitors = 42;
    table.saved = 35;
    EXPECT_EQ(DayCountsWords(table).toStdString(), table.CountsText());
    // With these the counts add up: 35 saved, 2 absent, 1 that did not fly and 4 missing make the
    // 42 competitors.
    table.absent = 2;
    table.didNotFly = 1;
    table.missing = 4;
    EXPECT_EQ(DayCountsWords(table).toStdString(), table.CountsText());

    // Unlisted loggers, saved or not, and journals not taken whole.
    table.unlisted.push_back({"4711", {"2026-06-20T10:15:02Z", "desk-1", "x.igc", false}, 1, ""});
    // Compared here with one unlisted logger and below with three, so that both singular and
    // plural wording are met.
    EXPECT_EQ(DayCountsWords(table).toStdString(), table.CountsText());
    table.unlisted.push_back({"0815", {"2026-06-20T11:00:00Z", "", "y.igc", true}, 3, "03-007.igc"});
    // The time here is a bare "10:00" instead of a full UTC stamp, and the entry before has an
    // empty desk name. Both sides must treat such values alike.
    table.unlisted.push_back({"12", {"10:00", "desk-2", "z.igc", true}, 2, ""});
    EXPECT_EQ(DayCountsWords(table).toStdString(), table.CountsText());
    table.journals.push_back({"journal-desk-1-quorvel.csv", 1, ""});
    table.journals.push_back({"journal-desk-2-quorvel.csv", 7, ""});
    table.journals.push_back({"", 0, "journal-desk-3-quorvel.csv: Permission denied"});
    QStringList expected;
    for (const std::string& note : table.NoteTexts()) expected.append(QString::fromStdString(note));
    EXPECT_EQ(DayNoteWords(table), expected);
    // Three unlisted loggers and three journals give six notes. The fixed number is needed because
    // two empty lists, or two lists lacking the same note, would also compare equal.
    EXPECT_EQ(DayNoteWords(table).size(), 6);
}

TEST(StatusWords, EnglishIsTheTrackChecksTextForEveryFinding) {
    const CalTime noon = 1781956800;  // 2026-06-20 12:00:00 UTC
    // The kinds are walked by number, so this reaches all of them only while they count up from 0
    // without gaps and LateFirstFix is the last. Each kind meets 9 values, 2 counts, 2 segments
    // and both time settings: 72 comparisons.
    for (int k = 0; k <= static_cast<int>(FindingKind::LateFirstFix); ++k) {
        for (const std::int64_t value : {0, 1, 95, -73, 150, 600, 1500, 9000, 12000}) {
            for (const std::int64_t count : {1, 3}) {
                for (const int segment : {0, 2}) {
                    const Finding f{static_cast<FindingKind>(k), noon, segment, count, value, noon + 3600};
                    // No time zone is fixed for the local form. Both texts are made in the same
                    // process and only have to agree with each other.
                    for (const bool local : {false, true}) {
                        EXPECT_EQ(FindingWords(f, local).toStdString(), DescribeFinding(f, local));
                    }
                }
            }
        }
    }
}

TEST(StatusWords, EnglishIsTheCoresTextForEveryCellOfTheDay) {
    // Row 0 keeps its defaults and so covers the cells of a competitor with nothing recorded. The
    // others go from one download and one save up to several of each, and row 5 has saves and a
    // mark but no download.
    std::vector<DayRow> rows(6);
    rows[1].downloads = {{"2026-06-15T10:15:02Z", "desk-1", "a.igc", false, true, "gap of 3 min"}};
    rows[1].saves = {{"03-007.igc", '1', true, false, true}};
    rows[2].downloads = {{"2026-06-15T10:15:02Z", "", "a.igc", true, false, ""},
                         {"2026-06-15T11:00:00Z", "desk-2", "b.igc", true, false, ""}};
    rows[2].saves = {{"03-007.igc", '1', true, true, false}, {"03-007V2.igc", '2', true, true, true}};
    rows[2].saves[1].incomplete = true;
    rows[2].saves[1].checks = "no fix";
    // Rows 3 and 4 are copies of row 2, so everything row 2 needs must be set above this line.
    // They then differ in versionsDiffer, which row 2 leaves at its default, and row 4 gets a
    // third save.
    rows[3] = rows[2];
    rows[3].versionsDiffer = true;
    rows[4] = rows[2];
    rows[4].versionsDiffer = false;
    rows[4].saves.push_back({"03-007V3.igc", '3', false, true, false});
    rows[5].saves = {{"03-007.igc", '1', false, true, false}, {"03-007V2.igc", '2', false, true, false}};
    rows[5].markNote = "absent by Ann";
    rows[5].markTimeUtc = "2026-06-15T09:00:00Z";
    rows[5].state = DayState::Absent;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < dayColumnCount; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            const auto column = static_cast<DayColumn>(c);
            EXPECT_EQ(DayCellWords(rows[r], column).toStdString(), DayCellText(rows[r], column));
        }
    }
    // The downloader's --day prints the whole table so.
    DayTable table;
    table.task = "03";
    // Only the number of competitors, 6, is taken from the rows. The other counts keep their
    // defaults, since the test asks for two equal prints and not for a consistent day.
    table.competitors = rows.size();
    table.rows = rows;
    table.unlisted.push_back({"4711", {"2026-06-20T10:15:02Z", "desk-1", "x.igc", false}, 1, ""});
    EXPECT_EQ(DayTableWords(table).toStdString(), DayTableText(table));
}

// The language of one test, gone with it.
class InLanguage {
public:
    // The language is installed on the application object, which all tests in the process share.
    // That object must exist before this is constructed.
    explicit InLanguage(const char* code) { InstallLanguage(*QCoreApplication::instance(), code); }
    // Removes every translator that is a child of the application, then installs English again,
    // because the other tests here compare English texts. findChildren returns a list of its own,
    // so deleting a child does not disturb the loop.
    ~InLanguage() {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        InstallLanguage(*QCoreApplication::instance(), QStringLiteral("en"));
    }
};

// Why a copy is not read: in English the reader's reason as it stands,
// naming the record at fault; in another language what kind of file it is,
// with no English left in it.
TEST(StatusWords, ACopyRefusalIsTheReadersInEnglishAndItsKindElsewhere) {
    using Kind = CopyRefusal::Kind;
    const CopyRefusal refusals[] = {
        {12, "a bad B record: latitude", Kind::NotCopy, {}},
        {0, "the file cannot be read: No such file or directory", Kind::Unreadable,
         std::make_error_code(std::errc::no_such_file_or_directory)},
        {0, "the file is larger than any download copy", Kind::TooLarge, {}},
        {1, "the file is empty", Kind::Empty, {}},
        {31, "the line is cut off: it has no line end", Kind::LineEnds, {}},
        {0,
         "the name is not a download copy's (MLR-<serial>-<YYYYMMDD>-<hhmmss>.igc): \"x.igc\"",
         Kind::Name,
         {}},
        {7, "not what Quorvel writes for the flight the file holds", Kind::Rewritten, {}},
    };
    // The English comparison has to come before the German object below, which changes the
    // language until the end of the test.
    for (const CopyRefusal& r : refusals) EXPECT_EQ(CopyRefusalWords(r).toStdString(), r.Text());
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // put English back before the loop.
    const InLanguage german("de");
    QStringList seen;
    for (const CopyRefusal& r : refusals) {
        SCOPED_TRACE(r.reason);
        const QString words = CopyRefusalWords(r);
        EXPECT_EQ(words.startsWith(QStringLiteral("Zeile %1: ").arg(r.line)), r.line != 0)
            << words.toStdString();
        EXPECT_FALSE(words.contains(QString::fromStdString(r.reason))) << words.toStdString();
        EXPECT_FALSE(seen.contains(words)) << words.toStdString();
        seen.append(words);
    }
}

TEST(StatusWords, EnglishIsTheSystemsAdviceForARefusedPort) {
    EXPECT_EQ(PortAccessAdviceWords().toStdString(), PortAccessAdvice());
    // The advice also serves as the reason of a refused port, so it is compared both alone and
    // inside a whole port line.
    const PortStatus refused{PortStatus::Kind::Refused, "COM5", PortAccessAdvice(), 0};
    EXPECT_EQ(PortWords(refused).toStdString(), PortText(refused));
}

TEST(StatusWords, EnglishIsTheDesksTextForALedgerLineNotWritten) {
    const std::error_code denied = std::make_error_code(std::errc::permission_denied);
    for (const bool journal : {false, true}) {
        for (const bool exported : {false, true}) {
            for (const std::size_t pending : {0, 1, 4}) {
                SCOPED_TRACE(testing::Message() << journal << exported << pending);
                // A default error code means success, so the loops cover neither write failing,
                // either one and both, each with 0, 1 and 4 lines pending: 12 cases.
                const LedgerWrite write{journal ? denied : std::error_code(),
                                        exported ? denied : std::error_code(), pending};
                EXPECT_EQ(LedgerWriteWords(write).toStdString(), LedgerWriteText(write));
            }
        }
    }
}

// What the board shows is worded from the facts it last showed.
TEST(StatusWords, TheBoardIsWordedFromWhatItShows) {
    // The same board is used throughout and never reset, so each comparison covers the new fact
    // together with those shown before it. The order of the calls is therefore part of the test.
    StatusBoard board;
    board.ShowPhase(PhaseStatus{PhaseStatus::Kind::Track, 0, 1, 2});
    EXPECT_EQ(StatusWords(board).toStdString(), board.Text());
    board.ShowPort(PortStatus{PortStatus::Kind::Lost, "COM5", {}, 0});
    EXPECT_EQ(StatusWords(board).toStdString(), board.Text());
    DownloadStatus saved;
    saved.kind = DownloadStatus::Kind::Saved;
    saved.fileName = "03-007.igc";
    board.SetOutcome(saved);
    EXPECT_EQ(StatusWords(board).toStdString(), board.Text());
    // The refusal is set while the saved outcome is still on the board, so the wording must settle
    // the two together as the board's own text does.
    board.SetRefusal(SaveRefusal::NoWindow);
    EXPECT_EQ(StatusWords(board).toStdString(), board.Text());
}

}  // namespace
}  // namespace quorvel::test
