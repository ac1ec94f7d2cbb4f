#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/nmea.h"

namespace quorvel {
namespace {

using enum NmeaState;

using namespace std::string_literals;

// One ended sentence as the caller sees it right after the true result.
struct Ended {
    std::size_t at;  // index of the byte that ended it
    NmeaState state;
    std::string text;
    std::string address;
    std::vector<std::string> fields;
};

// Feeds the bytes one at a time, checking after every byte what the caller
// relies on, and collects every ended sentence.
std::vector<Ended> Feed(TNmeaPacket& p, const std::string& bytes) {
    std::vector<Ended> out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool ended = NmeaPutChar(p, static_cast<std::uint8_t>(bytes[i]));
        EXPECT_EQ(ended, p.state == nsDONE || p.state == nsERROR) << "after byte " << i;
        if (ended) out.push_back({i, p.state, p.text, p.address, p.fields});
    }
    return out;
}

std::vector<Ended> Feed(const std::string& bytes) {
    TNmeaPacket p;
    return Feed(p, bytes);
}

TEST(NmeaReceiver, WorkedSentenceEndsOnlyAtTheLineFeed) {
    TNmeaPacket p;
    const auto ended = Feed(p, "$AB,C*6C\r\n");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].at, 9u);
    EXPECT_EQ(ended[0].state, nsDONE);
    EXPECT_EQ(p.text, "$AB,C*6C");
    EXPECT_EQ(p.address, "AB");
    EXPECT_EQ(p.fields, std::vector<std::string>{"C"});
    EXPECT_EQ(p.checksum, 0x6C);
    EXPECT_EQ(p.checksumField, 0x6C);
}

TEST(NmeaReceiver, ChecksumMismatchEndsAtTheCarriageReturn) {
    TNmeaPacket p;
    const auto ended = Feed(p, "$AB,C*00\r");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].at, 8u);
    EXPECT_EQ(ended[0].state, nsERROR);
    EXPECT_EQ(ended[0].text, "$AB,C*00");
    // The line feed after a failed sentence is an ordinary stray byte.
    EXPECT_FALSE(NmeaPutChar(p, '\n'));
    EXPECT_EQ(p.state, nsIDLE);
}

TEST(NmeaReceiver, FieldAccessCountsFromOne) {
    TNmeaPacket p;
    Feed(p, "$PMLR,IDGPS,,X1\r\n");
    ASSERT_EQ(p.state, nsDONE);
    EXPECT_EQ(p.Field(0), "");
    EXPECT_EQ(p.Field(1), "IDGPS");
    EXPECT_EQ(p.Field(2), "");
    EXPECT_EQ(p.Field(3), "X1");
    EXPECT_EQ(p.Field(4), "");
    EXPECT_EQ(p.Field(-1), "");
}

TEST(NmeaReceiver, RecordKeepsItsContentsUntilTheNextDollar) {
    TNmeaPacket p;
    Feed(p, "$GPZDA,1,2*7F\r\n");  // bad sum: ends in nsERROR at the CR
    Feed(p, "\nxyz\r\n");
    EXPECT_EQ(p.text, "$GPZDA,1,2*7F");
    EXPECT_EQ(p.address, "GPZDA");
    EXPECT_EQ(p.fields.size(), 2u);
    NmeaPutChar(p, '$');
    EXPECT_EQ(p.text, "$");
    EXPECT_EQ(p.address, "");
    EXPECT_TRUE(p.fields.empty());
}

struct Case {
    const char* name;
    std::string bytes;
    // Every ended sentence, in order: its state and text.
    std::vector<std::pair<NmeaState, std::string>> ended;
    std::string address;              // of the last sentence
    std::vector<std::string> fields;  // of the last sentence
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class NmeaCases : public ::testing::TestWithParam<Case> {};

TEST_P(NmeaCases, EndsAsDescribed) {
    const Case& c = GetParam();
    TNmeaPacket p;
    const auto ended = Feed(p, c.bytes);
    ASSERT_EQ(ended.size(), c.ended.size());
    for (std::size_t i = 0; i < ended.size(); ++i) {
        SCOPED_TRACE("sentence " + std::to_string(i));
        EXPECT_EQ(ended[i].state, c.ended[i].first);
        EXPECT_EQ(ended[i].text, c.ended[i].second);
    }
    EXPECT_EQ(p.address, c.address);
    EXPECT_EQ(p.fields, c.fields);
}

// The logger's time sentence, whose correct sum is 6C; each near miss below
// changes one thing about it.
const std::string zda = "$GPZDA,123519.00,15,06,2007,00,00";

INSTANTIATE_TEST_SUITE_P(
    Sentences, NmeaCases,
    ::testing::Values(
        Case{"LowerCaseLetterInData", "$AB,c*4C\r\n", {{nsDONE, "$AB,c*4C"}}, "AB", {"c"}},
        Case{"LowerCaseChecksumDigit", "$AB,c*4c\r\n", {{nsERROR, "$AB,c*4c"}}, "AB", {"c"}},
        Case{"NoChecksumIsAccepted", "$AB,C\r\n", {{nsDONE, "$AB,C"}}, "AB", {"C"}},
        Case{"EmptyFieldBetweenCommas", "$X,,Y\r\n", {{nsDONE, "$X,,Y"}}, "X", {"", "Y"}},
        Case{"TrailingCommaOpensEmptyField", "$X,\r\n", {{nsDONE, "$X,"}}, "X", {""}},
        Case{"EmptyAddress", "$,A\r\n", {{nsDONE, "$,A"}}, "", {"A"}},
        Case{"OnlyLastTwoDigitsCount", "$AB,C*126C\r\n", {{nsDONE, "$AB,C*126C"}}, "AB", {"C"}},
        Case{"StarThenCrNeedsZeroXor", "$A,A,*\r\n", {{nsDONE, "$A,A,*"}}, "A", {"A", ""}},
        Case{"StarThenCrFailsOtherwise", "$AB,C*\r\n", {{nsERROR, "$AB,C*"}}, "AB", {"C"}},
        Case{"DollarInsideIsOrdinary", "$A,B$C*48\r\n", {{nsDONE, "$A,B$C*48"}}, "A", {"B$C"}},
        Case{"BytesBeforeDollarDropped",
             "\x8B garbage\r\n*,$AB,C*6C\r\n",
             {{nsDONE, "$AB,C*6C"}},
             "AB",
             {"C"}},
        Case{"NoCommaRunsIntoNextSentence", "$AB\r\n$X,1\r\n", {{nsDONE, "$AB\r\n$X,1"}}, "AB\r\n$X", {"1"}},
        Case{"CrWithoutLfFailsWithNextByte",
             "$AB,C\rQ$AB,C\r\n",
             {{nsERROR, "$AB,C"}, {nsDONE, "$AB,C"}},
             "AB",
             {"C"}},
        // The "$" after a lone CR only reports the failure; its sentence is lost.
        Case{"CrThenDollarLosesNextSentence",
             "$AB,C\r$X,1\r\n$Y,2\r\n",
             {{nsERROR, "$AB,C"}, {nsDONE, "$Y,2"}},
             "Y",
             {"2"}},
        Case{"TimeSentence",
             zda + "*6C\r\n",
             {{nsDONE, zda + "*6C"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Near misses of a good time sentence: one fault per row.
INSTANTIATE_TEST_SUITE_P(
    NearMisses, NmeaCases,
    ::testing::Values(
        Case{"SumOffByOne",
             zda + "*6D\r\n",
             {{nsERROR, zda + "*6D"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "00"}},
        Case{"SumDigitsSwapped",
             zda + "*C6\r\n",
             {{nsERROR, zda + "*C6"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "00"}},
        Case{"OneDataCharacterChanged",
             "$GPZDA,123519.00,15,06,2007,00,01*6C\r\n",
             {{nsERROR, "$GPZDA,123519.00,15,06,2007,00,01*6C"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "01"}},
        Case{"LineFeedMissing",
             zda + "*6C\r$GPZDA,1*55\r\n",
             {{nsERROR, zda + "*6C"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "00"}},
        Case{"SecondCarriageReturn",
             zda + "*6C\r\r\n",
             {{nsERROR, zda + "*6C"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "00"}},
        Case{"LineFeedBeforeCarriageReturn",
             zda + "*6C\n\r\n",
             {{nsERROR, zda + "*6C\n"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "00"}},
        Case{"SumInLowerCaseLetters", "$GPZDA,1,2*4b\r\n", {{nsERROR, "$GPZDA,1,2*4b"}}, "GPZDA", {"1", "2"}},
        Case{"StarMissing",
             zda + "6C\r\n",
             {{nsDONE, zda + "6C"}},
             "GPZDA",
             {"123519.00", "15", "06", "2007", "00", "006C"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A realistic stretch of line: noise, a sentence cut off by the next one, a
// CR without LF, the end of a binary packet, then good sentences again.
TEST(NmeaReceiver, MixedStreamResynchronises) {
    const std::string stream = std::string("\x03\xFF\x8B noise\r\n") +
                               "$GPZDA,120000.00,15,06,2007,00,00*62\r\n" +  // good
                               "$GPZDA,1200" +                               // cut off...
                               "$GPZDA,120001.00,15,06,2007,00,00*63\r\n" +  // ...runs into this
                               "$PMLR,IDGPS,01,X1,0,1234,2.1,B\r" +          // CR without LF
                               "\x8B\x02T\x01"
                               "F\x00\x00\x01\x28\r\n"s +                    // end packet's tail
                               "$GPZDA,120002.00,15,06,2007,00,00*60\r\n" +  // good again
                               "$PMLR,IDGPS,01,X1,0,1234,2.1,B*55\r\n";      // good
    const auto ended = Feed(stream);
    ASSERT_EQ(ended.size(), 5u);
    EXPECT_EQ(ended[0].state, nsDONE);
    EXPECT_EQ(ended[0].text, "$GPZDA,120000.00,15,06,2007,00,00*62");
    EXPECT_EQ(ended[1].state, nsERROR);
    EXPECT_EQ(ended[1].text, "$GPZDA,1200$GPZDA,120001.00,15,06,2007,00,00*63");
    EXPECT_EQ(ended[2].state, nsERROR);
    EXPECT_EQ(ended[2].text, "$PMLR,IDGPS,01,X1,0,1234,2.1,B");
    EXPECT_EQ(ended[3].state, nsDONE);
    EXPECT_EQ(ended[3].text, "$GPZDA,120002.00,15,06,2007,00,00*60");
    EXPECT_EQ(ended[3].fields[0], "120002.00");
    EXPECT_EQ(ended[4].state, nsDONE);
    EXPECT_EQ(ended[4].address, "PMLR");
    EXPECT_EQ(ended[4].fields, (std::vector<std::string>{"IDGPS", "01", "X1", "0", "1234", "2.1", "B"}));
}

// A line that lost its CR must not grow the receiver without end: at the
// limit the sentence ends as a line error, whichever part it is in, and the
// receiver takes the next "$" as usual.
TEST(NmeaReceiver, SentencePastTheLimitIsALineError) {
    const std::size_t limit = 1024;
    ASSERT_EQ(nmeaMaxSentenceLength, limit);
    struct Row {
        const char* part;
        std::string opener;  // puts the receiver in that part
        char filler;
        // A line of exactly the limit, then CR LF: how it ends, and where.
        NmeaState state;
        std::size_t at;
    };
    const Row rows[] = {
        // An address has no end but the comma: the CR is one byte too many.
        {"address", "$", 'A', nsERROR, limit},
        {"fields", "$A,", 'B', nsDONE, limit + 1},
        {"checksum", "$A,B*", '1', nsERROR, limit},  // the sum does not match
    };
    const std::string next = "$GPZDA,120002.00,15,06,2007,00,00*60\r\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part);
        const std::string longest = row.opener + std::string(limit - row.opener.size(), row.filler);
        {
            TNmeaPacket p;
            const auto ended = Feed(p, longest + "\r\n");
            ASSERT_EQ(ended.size(), 1u);
            EXPECT_EQ(ended[0].state, row.state);
            EXPECT_EQ(ended[0].text, longest);
            EXPECT_EQ(ended[0].at, row.at);
        }
        // One byte more ends it there; the rest of the runaway line, however
        // long, is skipped up to the next "$".
        TNmeaPacket p;
        const auto ended = Feed(p, longest + row.filler + std::string(100000, row.filler) + "\r\n" + next);
        ASSERT_EQ(ended.size(), 2u);
        EXPECT_EQ(ended[0].state, nsERROR);
        EXPECT_EQ(ended[0].at, limit);
        EXPECT_EQ(ended[0].text, longest);
        EXPECT_EQ(ended[1].state, nsDONE);
        EXPECT_EQ(ended[1].text, next.substr(0, next.size() - 2));
        EXPECT_LE(p.text.capacity(), 2 * limit);
    }
}

TEST(NmeaReceiver, EveryByteValueIsAcceptedInEveryState) {
    // Opening each state and then feeding all 256 values must never leave the
    // record inconsistent; Feed checks the invariants after every byte.
    const std::string openers[] = {"", "$", "$A,", "$A,B*", "$A,B\r", "$A,B\r\n", "$A,B*00\r"};
    for (const auto& opener : openers) {
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(opener + " then " + std::to_string(b));
            TNmeaPacket p;
            Feed(p, opener);
            const bool ended = NmeaPutChar(p, static_cast<std::uint8_t>(b));
            EXPECT_EQ(ended, p.state == nsDONE || p.state == nsERROR);
            EXPECT_GE(p.state, nsIDLE);
            EXPECT_LE(p.state, nsDONE);
        }
    }
}

}  // namespace
}  // namespace quorvel
