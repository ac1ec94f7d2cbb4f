#pragma once
// A lock that every station sharing a data folder respects, on any file
// system that creates a file exclusively (local disks, FAT and exFAT sticks,
// SMB, NFS and SFTP shares): a file of a fixed name, created exclusively,
// holding its owner's identity, and removed when the work is done. It keeps
// a read-change-write of a shared file from crossing another station's.
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace quorvel {

class SharedLock {
public:
    SharedLock() = default;
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;
    ~SharedLock() { Release(); }

    // Takes the lock file, waiting while another holds it. A lock whose
    // owner has not let go for staleAfter (a station killed in the middle)
    // is taken over; after patience the wait ends with
    // std::errc::device_or_resource_busy.
    std::error_code Acquire(const std::filesystem::path& lockFile,
                            std::chrono::milliseconds patience = std::chrono::seconds(30),
                            std::chrono::milliseconds staleAfter = std::chrono::seconds(10));
    void Release() noexcept;
    bool Held() const noexcept { return !path_.empty(); }

private:
    std::filesystem::path path_;
    std::string identity_;
};

// The lock file that guards file: ".<name>.quorvel-lock" beside it.
std::filesystem::path LockFileFor(const std::filesystem::path& file);

}  // namespace quorvel
