#pragma once
// Running the programs and the desktop's checking tools from a test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/files.h"

namespace quorvel::test {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A scratch folder for one test, removed unless the test failed.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "quorvel-package-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchDir() {
        if (!path_.empty() && !::testing::Test::HasFailure()) {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Runs argv to its end (at most 30 s) with its output kept in `scratch`.
inline ProgramRun RunProgram(const std::vector<std::string>& argv, const fs::path& scratch) {
    static int serial = 0;
    const std::string n = std::to_string(++serial);
    const fs::path out = scratch / ("run" + n + ".out");
    const fs::path err = scratch / ("run" + n + ".err");
    ProgramRun run;
    {
        Child child(argv, out, err);
        run.exitCode = child.Wait(std::chrono::seconds(30));
    }
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// The full path of a program on PATH, or nothing.
inline std::optional<fs::path> FindTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir) / name;
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

}  // namespace quorvel::test
