#pragma once
// A folder on a file system of its own, a few dozen kilobytes of memory,
// that a test can fill to the last byte or make read-only: the saves then
// fail as on a full USB stick or a write-protected share, with the
// system's own cause ("No space left on device", "Read-only file system").
// Mounting takes root (or a user namespace); elsewhere the test is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"

#ifdef __linux__
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#endif

namespace quorvel::test {

class SmallFolder {
public:
    SmallFolder() {
#ifdef __linux__
        path_ = outer_.Path() / "small";
        std::filesystem::create_directory(path_);
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0) {
            mounted_ = true;
        } else {
            why_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
        }
#else
        why_ = "no small file system to mount on this system";
#endif
    }
    ~SmallFolder() {
#ifdef __linux__
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
#endif
    }
    SmallFolder(const SmallFolder&) = delete;
    SmallFolder& operator=(const SmallFolder&) = delete;

    // False, with Why(), when there is no such folder here: skip the test.
    bool Ok() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return path_; }

    // Takes every byte left with a file of its own; Free gives them back.
    void Fill() {
#ifdef __linux__
        std::ofstream filler(Filler(), std::ios::binary | std::ios::app);
        const std::string block(1024, 'x');
        for (int i = 0; i < 1024 && filler.write(block.data(), block.size()); ++i) filler.flush();
#endif
    }
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(Filler(), ignored);
    }
    // Read-only, or writable again.
    bool ReadOnly(bool readOnly) {
#ifdef __linux__
        unsigned long flags = MS_REMOUNT;
        if (readOnly) flags |= MS_RDONLY;
        return ::mount("tmpfs", path_.c_str(), "tmpfs", flags, "size=64k,mode=0755") == 0;
#else
        (void)readOnly;
        return false;
#endif
    }

private:
    std::filesystem::path Filler() const { return path_ / "filler.bin"; }

    TempFolder outer_;
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace quorvel::test
