// Reading back a download copy: the header, the name, then the body record
// by record, and last the proof that the log rebuilt writes the same bytes.
#include "flightlog/igcread.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>
#include <variant>
#include <vector>

#include "fileio/fileio.h"
#include "fileio/freshread.h"
#include "flightlog/filenames.h"
#include "flightlog/igcbody.h"
#include "flightlog/igcparse.h"

namespace quorvel {

namespace {

// Compared as a whole line: it ends the body loop in ReadDownloadCopy, and nothing may follow it.
constexpr std::string_view gRecord = "G_THIS_WILL_BE_THE_SECURITY_RECORD...";

// The header's lines in the writer's order: the fixed text each begins with,
// and whether that text is the whole line.
struct HeaderLine {
    std::string_view tag;
    bool whole;
};
// Entry i is line i + 1 of the file. Where the tag is not the whole line, what follows it becomes
// that line's value.
constexpr std::array<HeaderLine, 19> headerLines{{
    {"AXXXXXX", false},
    {"HFDTE", false},
    {"HSFXA020", true},
    {"HSPLTPILOT:", false},
    {"HFDTM100GPSDATUM:WGS84", true},
    {"HFRFWFIRMWAREVERSION:", false},
    {"HSRHWHARDWAREVERSION:UNKNOWN", true},
    {"HFFTYFRTYPE:", false},
    {"HSFTYFRTYPE:", false},
    {"HFPRS:NOTFITTED", true},
    {"HSDFSFILESPECIFICATION:VASK,2007", true},
    {"HPCIDCOMPETITIONID:", false},
    {"LVSKSTSNDATATRANSFERSOFTWARENAME:QUORVEL", true},
    {"LVSKSTSVDATATRANSFERSOFTWAREVERSION:", false},
    {"LVSKSTSDDATATRANSFERDATE:", false},
    {"LVSKSTSTDATATRANSFERTIME:", false},
    {"LVSKOTSKTASKNUMBER:00", false},
    {"LVSKSPRSPRESSALTFILL:GNSSALT", true},
    {"LVSKSTZNTIMEZONEOFFSET:+0000", true},
}};
// Line numbers (from 1) of the header's values.
enum HeaderIndex : std::size_t {
    lineA = 1,
    lineFlightDate = 2,
    linePilot = 4,
    lineFirmware = 6,
    lineFrType = 8,
    lineFrTypeSecondary = 9,
    lineCompetitor = 12,
    lineVersion = 14,
    lineTransferDate = 15,
    lineTransferTime = 16,
    lineTask = 17,
};
constexpr std::string_view typeSuffix = ",12,99999";

// The failing side of the variants below, a type of its own so that get_if tells it from any
// result.
struct Refusal {
    CopyRefusal refusal;
};
Refusal Refuse(std::size_t line, std::string reason, CopyRefusal::Kind kind = CopyRefusal::Kind::NotCopy) {
    return {{line, std::move(reason), kind, {}}};
}

// The text's lines without their CR LF. Every line the writer gives ends in
// CR LF and holds no other CR or LF.
std::variant<std::vector<std::string_view>, Refusal> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Without this an empty text would pass the loop and come back as no lines at all.
    if (text.empty()) return Refuse(1, "the file is empty", CopyRefusal::Kind::Empty);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t number = lines.size() + 1;
        const std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            return Refuse(number, "the line is cut off: it has no line end", CopyRefusal::Kind::LineEnds);
        std::string_view line = text.substr(pos, end - pos);
        // A lone LF gives an empty view, so the test for empty must come before back().
        if (line.empty() || line.back() != '\r')
            return Refuse(number, "the line ends in LF without CR", CopyRefusal::Kind::LineEnds);
        line.remove_suffix(1);
        if (line.find('\r') != std::string_view::npos)
            return Refuse(number, "a CR stands inside the line", CopyRefusal::Kind::LineEnds);
        lines.push_back(line);
        // After the last LF pos equals the size and the loop ends, so "A", CR LF, "B", CR LF gives
        // two lines and no empty third.
        pos = end + 1;
    }
    return lines;
}

// The copy's name, taken apart.
struct CopyName {
    // Holds the same year as date.year, which keeps only the last two digits.
    int year = 0;  // with century
    IgcDate date;
    IgcClock clock;
    bool partial = false;
};

std::optional<CopyName> ParseCopyName(std::string_view name) {
    constexpr std::string_view prefix = "MLR-";
    constexpr std::string_view extension = ".igc";
    constexpr std::string_view partialMark = "-partial";
    if (!name.starts_with(prefix) || !name.ends_with(extension)) return std::nullopt;
    // The extension goes first, because "-partial" stands just before it and can only then be
    // found at the end.
    name.remove_suffix(extension.size());
    CopyName parsed;
    parsed.partial = name.ends_with(partialMark);
    if (parsed.partial) name.remove_suffix(partialMark.size());
    // "-YYYYMMDD-hhmmss" after the serial number.
    constexpr std::size_t stampLength = 16;
    // The stamp is taken from the end, so the serial number may have any length and hold hyphens.
    // At least 4 + 16 = 20 characters keep the stamp from reaching into "MLR-".
    if (name.size() < prefix.size() + stampLength) return std::nullopt;
    const std::string_view stamp = name.substr(name.size() - stampLength);
    if (stamp[0] != '-' || stamp[9] != '-') return std::nullopt;
    // The date as the files write it, "ddmmyy", and the century apart.
    std::string ddmmyy(stamp.substr(7, 2));
    // From "-20240709-101500" this gathers "09", "07" and "24" into "090724", which ParseIgcDate
    // takes.
    ddmmyy += stamp.substr(5, 2);
    ddmmyy += stamp.substr(3, 2);
    const std::optional<IgcDate> date = ParseIgcDate(ddmmyy);
    const std::optional<IgcClock> clock = ParseIgcClock(stamp.substr(10, 6));
    const std::string_view century = stamp.substr(1, 2);
    if (!date || !clock || century.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Century "20" and year 24 give (2 * 10 + 0) * 100 + 24 = 2024. Both characters are known to
    // be digits by now.
    parsed.year = ((century[0] - '0') * 10 + (century[1] - '0')) * 100 + date->year;
    parsed.date = *date;
    parsed.clock = *clock;
    return parsed;
}

// The header's values, each line checked against the writer's text.
struct CopyHeader {
    // Views into the file's text, valid only as long as that text is.
    std::array<std::string_view, headerLines.size()> values;
    IgcDate flightDate;
    IgcHeader header;
};

std::variant<CopyHeader, Refusal> ReadHeader(const std::vector<std::string_view>& lines) {
    CopyHeader read;
    for (std::size_t i = 0; i < headerLines.size(); ++i) {
        if (i == lines.size()) return Refuse(i + 1, "the file ends inside the header");
        const auto [tag, whole] = headerLines[i];
        if (!lines[i].starts_with(tag) || (whole && lines[i].size() != tag.size()))
            return Refuse(i + 1, "not the header line a download copy holds here: \"" + std::string(tag) +
                                     (whole ? "\"" : "...\""));
        read.values[i] = lines[i].substr(tag.size());
    }
    const auto value = [&](std::size_t line) { return read.values[line - 1]; };
    const std::optional<IgcDate> flightDate = ParseIgcDate(value(lineFlightDate));
    if (!flightDate) return Refuse(lineFlightDate, "the flight date is not a date ddmmyy");
    read.flightDate = *flightDate;
    // A download copy is written before anyone is named for it.
    for (const std::size_t line : {linePilot, lineCompetitor, lineTask}) {
        if (!value(line).empty()) return Refuse(line, "a download copy names no pilot, competitor or task");
    }
    IgcLogger& logger = read.header.logger;
    const std::string_view secondary = value(lineFrTypeSecondary);
    if (!secondary.ends_with(typeSuffix))
        return Refuse(lineFrTypeSecondary, "the logger type line is not ours");
    logger.loggerType = secondary.substr(0, secondary.size() - typeSuffix.size());
    const std::string typeComma = logger.loggerType + ",";
    if (!value(lineFrType).starts_with(typeComma))
        return Refuse(lineFrType, "the logger type differs from line 9's");
    logger.serialNumber = value(lineFrType).substr(typeComma.size());
    if (value(lineA) != typeComma + logger.serialNumber)
        return Refuse(lineA, "the logger differs from the one of line 8");
    logger.firmwareVersion = value(lineFirmware);
    read.header.softwareVersion = value(lineVersion);
    return read;
}

// The transfer time the header and the name agree on, and whether the name
// is the one the copy of this logger at that time has.
std::variant<CalTime, Refusal> TransferTime(const CopyHeader& read, std::string_view fileName,
                                            bool& partial) {
    const std::optional<CopyName> name = ParseCopyName(fileName);
    if (!name)
        return Refuse(0,
                      "the name is not a download copy's (MLR-<serial>-<YYYYMMDD>-<hhmmss>.igc): \"" +
                          std::string(fileName) + "\"",
                      CopyRefusal::Kind::Name);
    const std::optional<IgcDate> date = ParseIgcDate(read.values[lineTransferDate - 1]);
    if (!date) return Refuse(lineTransferDate, "the transfer date is not a date ddmmyy");
    const std::optional<IgcClock> clock = ParseIgcClock(read.values[lineTransferTime - 1]);
    if (!clock) return Refuse(lineTransferTime, "the transfer time is not a time hhmmss");
    if (*date != name->date)
        return Refuse(lineTransferDate, "the transfer date differs from the name's", CopyRefusal::Kind::Name);
    if (*clock != name->clock)
        return Refuse(lineTransferTime, "the transfer time differs from the name's", CopyRefusal::Kind::Name);
    // The two-digit years are already known to be equal, so IgcCalTime lands exactly on the name's
    // year, with its century.
    const std::optional<CalTime> transfer = IgcCalTime(*date, *clock, name->year);
    if (!transfer) return Refuse(lineTransferDate, "the transfer date is no day of the calendar");
    const std::string& serial = read.header.logger.serialNumber;
    // ParseCopyName gives back no serial number. Building the whole name again and comparing it
    // ties the serial number to the header's too.
    const std::optional<std::string> expected =
        name->partial ? PartialCopyFileName(serial, *transfer) : DownloadCopyFileName(serial, *transfer);
    if (!expected || *expected != fileName)
        return Refuse(0,
                      "the name is not the one of this logger's copy at this transfer time (\"" +
                          expected.value_or("") + "\")",
                      CopyRefusal::Kind::Name);
    partial = name->partial;
    return *transfer;
}

// Writing the log again must give the file's bytes: whatever the checks
// above let through that the writer would not have written shows here.
std::optional<Refusal> Rewrite(const ReopenedCopy& copy, std::string_view text) {
    std::ostringstream out;
    const std::optional<IgcRange> whole = WholeTrack(copy.log);
    if (!whole || !IgcWriter(copy.header).Write(out, copy.log, *whole))
        return Refuse(0, "the flight it holds cannot be written again", CopyRefusal::Kind::Rewritten);
    const std::string again = std::move(out).str();
    if (again == text) return std::nullopt;
    std::size_t same = 0;
    while (same < again.size() && same < text.size() && again[same] == text[same]) ++same;
    const auto line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + same, '\n')) + 1;
    return Refuse(line, "not what Quorvel writes for the flight the file holds",
                  CopyRefusal::Kind::Rewritten);
}

}  // namespace

std::string CopyRefusal::Text() const {
    if (line == 0) return reason;
    return "line " + std::to_string(line) + ": " + reason;
}

CopyReading ReadDownloadCopy(std::string_view fileName, std::string_view text) {
    CopyReading reading;
    // Moves reading out, so a call must be the last thing done with it; the callers below return
    // its result at once.
    const auto refused = [&](Refusal r) {
        reading.refusal = std::move(r.refusal);
        return std::move(reading);
    };
    // Comes before the split, so the size of the text also bounds the number of lines kept. A file
    // of exactly maxCopyBytes still passes.
    if (text.size() > maxCopyBytes)
        return refused(Refuse(0, "the file is larger than any download copy", CopyRefusal::Kind::TooLarge));
    auto split = SplitLines(text);
    if (auto* r = std::get_if<Refusal>(&split)) return refused(std::move(*r));
    const auto& lines = std::get<std::vector<std::string_view>>(split);
    auto header = ReadHeader(lines);
    if (auto* r = std::get_if<Refusal>(&header)) return refused(std::move(*r));
    CopyHeader& read = std::get<CopyHeader>(header);
    bool partial = false;
    auto transfer = TransferTime(read, fileName, partial);
    if (auto* r = std::get_if<Refusal>(&transfer)) return refused(std::move(*r));
    read.header.transferTime = std::get<CalTime>(transfer);

    ReopenedCopy copy;
    // TransferTime has already accepted this name, so parsing it again gives a value.
    copy.partial = partial;
    // The file's two-digit years lie nearest to the year of transfer.
    const int nearYear = ParseCopyName(fileName)->year;
    IgcBodyReader body(read.flightDate, nearYear);
    std::size_t number = headerLines.size();
    for (; number < lines.size() && lines[number] != gRecord; ++number) {
        if (std::optional<CopyRefusal> r = body.Line(number + 1, lines[number]))
            return refused({std::move(*r)});
    }
    if (number == lines.size()) return refused(Refuse(number + 1, "the file ends without its G record"));
    // The G record is line number + 1, so the first line too many is number + 2.
    if (number + 1 != lines.size()) return refused(Refuse(number + 2, "a line follows the G record"));
    if (std::optional<CopyRefusal> r = body.End(number + 1, copy.log)) return refused({std::move(*r)});

    copy.header = std::move(read.header);
    TMlrLogData& log = copy.log;
    log.serialNumber = copy.header.logger.serialNumber;
    log.loggerType = copy.header.logger.loggerType;
    log.firmwareVersion = copy.header.logger.firmwareVersion;
    log.trackComplete = !partial;
    // Must come after the header, the transfer time and the log's fields are set, since the file
    // is written again from them. It compares every byte, so it also covers rules that no check
    // above states.
    if (std::optional<Refusal> r = Rewrite(copy, text)) return refused(std::move(*r));
    // The copy is handed over only here, so a refused reading carries no half-built flight.
    reading.copy = std::move(copy);
    return reading;
}

CopyReading ReadDownloadCopyFile(const std::filesystem::path& path) {
    std::string bytes;
    if (const std::error_code error = ReadFreshFile(path, bytes, maxCopyBytes)) {
        CopyReading reading;
        reading.refusal = {0, WithCause("the file cannot be read", error), CopyRefusal::Kind::Unreadable,
                           error};
        return reading;
    }
    // Only the bare file name goes on, without its folder, because TransferTime compares it whole
    // with the name it builds.
    return ReadDownloadCopy(PathText(path.filename()), bytes);
}

}  // namespace quorvel
