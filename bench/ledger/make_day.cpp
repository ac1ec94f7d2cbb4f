// A data folder as a competition day leaves it: TASKS x PILOTS download
// copies and saves, real IGC files of POINTS fixes each, recorded in the
// journals of several stations (windows and downloaders alike) and merged
// into downloads.csv, with the logger and task lists that go with them.
//   make_day DIR RECORDS [PILOTS] [STATIONS] [POINTS]
// RECORDS counts copies and saves (two per pilot and task). Pilot n has
// logger 20000+n and competitor id n; task t flies on 2026-05-01 plus t-1
// days. tasks.tsv also lists task 99 on 2026-06-20, the simulator's day, for
// one more download into the day, and pilots 1 and 2's copies of that day
// (MLR-2000[12]-20260620-170000.igc) are there, not yet recorded, to save
// from.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "flightlog/igc.h"
#include "flightlog/igcfiles.h"
#include "flightlog/logdata.h"
#include "ledger/igcfacts.h"
#include "ledger/journal.h"
#include "ledger/ledger.h"

namespace {

using namespace quorvel;
namespace fs = std::filesystem;

constexpr CalTime firstDay = 1777593600;  // 2026-05-01 00:00:00 UTC

std::string Two(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string Three(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

TMlrLogData Flight(int task, int pilot, std::size_t points) {
    TMlrLogData log;
    log.serialNumber = std::to_string(20000 + pilot);
    log.loggerType = "MLR";
    log.firmwareVersion = "2.41";
    const CalTime start = firstDay + (task - 1) * 86400 + 10 * 3600 + pilot * 7;
    for (std::size_t i = 0; i < points; ++i) {
        MlrTrackPoint p;
        p.time = start + static_cast<CalTime>(i);
        p.latitude = 45.0 + pilot * 1e-3 + static_cast<double>(i) * 1e-5;
        p.longitude = 6.0 + task * 1e-3 + static_cast<double>(i % 5000) * 2e-5;
        p.altitude = 500.0 + static_cast<double>(i % 3000);
        p.number = static_cast<std::uint32_t>(i & 0xFFFF);
        p.startFlag = i == 0;
        log.AddTrackPoint(p);
    }
    log.CloseTrack();
    log.trackComplete = true;
    return log;
}

LedgerRecord Recorded(const fs::path& folder, const std::string& file, LedgerKind kind, CalTime now,
                      const TMlrLogData& log, const std::string& station, const std::string& program) {
    LedgerRecord r;
    r.timeUtc = IsoUtc(now);
    r.station = station;
    r.program = program;
    r.port = "/dev/ttyUSB0";
    r.loggerSerial = log.serialNumber;
    r.loggerType = log.loggerType;
    r.firmware = log.firmwareVersion;
    r.kind = kind;
    r.file = file;
    IgcFacts facts;
    if (!ReadIgcFile(folder / file, facts)) TakeFileFacts(r, facts);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_day DIR RECORDS [PILOTS] [STATIONS] [POINTS]\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const long records = std::atol(argv[2]);
    const int pilots = argc > 3 ? std::atoi(argv[3]) : 150;
    const int stations = argc > 4 ? std::atoi(argv[4]) : 4;
    const std::size_t points = argc > 5 ? static_cast<std::size_t>(std::atol(argv[5])) : 10800;
    fs::create_directories(folder);

    std::string loggers;
    for (int p = 1; p <= pilots; ++p)
        loggers += std::to_string(20000 + p) + "\t" + Three(p) + "\tPilot " + std::to_string(p) + "\r\n";
    std::ofstream(folder / "loggers.tsv", std::ios::binary) << loggers;

    std::map<std::string, std::string> journals;
    std::string tasks;
    long made = 0;
    int task = 0;
    while (made < records) {
        ++task;
        const CalTime day = firstDay + (task - 1) * 86400;
        const std::string date = IsoUtc(day).substr(0, 10);
        tasks += Two(task) + "\t" + date.substr(0, 4) + "/" + date.substr(5, 2) + "/" + date.substr(8, 2) +
                 "\t00:00:00\t23:59:59\r\n";
        for (int p = 1; p <= pilots && made < records; ++p) {
            const TMlrLogData log = Flight(task, p, points);
            const int s = p % stations;
            const std::string station = "desk-" + std::to_string(s + 1);
            const std::string program = s % 2 == 0 ? programWindow : programDownloader;
            std::string& journal = journals[JournalFileName(station, program)];
            const CalTime copied = day + 17 * 3600 + p * 20;
            const IgcSaveResult copy = SaveDownloadCopy(log, copied, folder);
            if (!copy.Saved()) {
                std::fprintf(stderr, "copy: %s\n", copy.error.message().c_str());
                return 1;
            }
            journal += FormatJournalLine(
                Recorded(folder, copy.fileName, LedgerKind::Copy, copied, log, station, program));
            ++made;
            if (made >= records) break;
            IgcHeader header;
            header.competitorId = Three(p);
            header.taskNumber = Two(task);
            header.pilotNames = "Pilot " + std::to_string(p);
            header.logger = {log.serialNumber, log.loggerType, log.firmwareVersion};
            header.transferTime = copied;
            const IgcSaveResult save = SaveRange(log, header, *WholeTrack(log), folder);
            if (!save.Saved()) {
                std::fprintf(stderr, "save: %s\n", save.error.message().c_str());
                return 1;
            }
            LedgerRecord r =
                Recorded(folder, save.fileName, LedgerKind::Save, copied + 5, log, station, program);
            r.competitorId = header.competitorId;
            r.pilot = header.pilotNames;
            r.task = header.taskNumber;
            r.version = "1";
            r.source = copy.fileName;
            journal += FormatJournalLine(r);
            ++made;
        }
    }
    tasks += "99\t2026/06/20\t00:00:00\t23:59:59\r\n";
    // Pilots 1 and 2's copies of task 99, not yet recorded: for saves from
    // them.
    const CalTime june20 = firstDay + 50 * 86400;
    for (const int pilot : {1, 2}) {
        if (!SaveDownloadCopy(Flight(51, pilot, points), june20 + 17 * 3600, folder).Saved()) return 1;
    }
    std::ofstream(folder / "tasks.tsv", std::ios::binary) << tasks;
    for (const auto& [name, text] : journals) std::ofstream(folder / name, std::ios::binary) << text;
    const std::string exported = FormatExport(ReadJournals(folder).records);
    std::ofstream(folder / exportFileName, std::ios::binary) << exported;
    std::printf("%ld records, %d tasks, %d pilots, %zu journals in %s\n", made, task, pilots, journals.size(),
                folder.string().c_str());
    return 0;
}
