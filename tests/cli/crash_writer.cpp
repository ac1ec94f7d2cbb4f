// A writer for the crash tests: writes one kind of file into a folder over
// and over until it is killed. The contents are fixed, so the test knows
// what every whole file must hold.
//   crash_writer copy|save|list FOLDER
// "ready" on stdout once the data is prepared and writing begins.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "crash_data.h"

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    const std::string mode = argv[1];
    const std::filesystem::path folder = argv[2];
    quorvel::TMlrLogData log = quorvel::test::CrashLog();
    quorvel::IgcHeader header = quorvel::test::crashHeader;
    header.logger = quorvel::LoggerOf(log);
    header.transferTime = quorvel::test::crashNow;
    const quorvel::TaskList lists[2] = {quorvel::test::CrashList(0), quorvel::test::CrashList(1)};
    std::puts("ready");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i) {
        if (mode == "copy") {
            quorvel::SaveDownloadCopy(log, quorvel::test::crashNow, folder);
        } else if (mode == "save") {
            // Once all versions are taken the saves fail at once; the
            // test kills long before.
            quorvel::SaveRange(log, header, {log.trackPoints.front().time, log.trackPoints.back().time},
                               folder);
        } else if (mode == "list") {
            (void)quorvel::SaveTasks(lists[i % 2], folder);
        } else {
            return 1;
        }
    }
}
