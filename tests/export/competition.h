#pragma once
// tests/data/export/competition.fsdb as its reader gives it: the
// competition's participants (not the task's results) and its tasks.
#include "export/fsdb.h"

namespace quorvel::test {

inline FsdbCompetition TestCompetition() {
    FsdbCompetition c;
    c.participants = {{"7", "David \xC5\xA0iljeg", "12345"},
                      {"12", "Zo\xC3\xAB Bront\xC3\xAB", ""},
                      {"23",
                       "\xC3\x98rjan \xC3\x98"
                       "deg\xC3\xA5rd",
                       ""},
                      {"31", "Ann Absent", "777"},
                      {"44", "Bo Partial", "not known"},
                      {"52", "Cy Backup", "52052"}};
    c.tasks = {{"1", "Task 1", "Tracklogs\\Task 1"},
               {"3", "Task 3", "Tracklogs\\Day 3\\igc"},
               {"4", "Task 4", "..\\..\\outside"},
               {"5", "Task 5", "C:\\Scoring\\Task 5"}};
    return c;
}

}  // namespace quorvel::test
