#pragma once
// An IGC output file on a POSIX descriptor. The standard file streams cannot
// create a file exclusively, and a save must never replace an earlier one.
#include <filesystem>
#include <ostream>
#include <streambuf>

namespace quorvel {

enum class CreateMode {
    Exclusive,  // fail with Exists when the name is taken
    Replace,    // truncate a file of the same name
};

enum class CreateResult { Created, Exists, Failed };

class OutFile {
public:
    OutFile() = default;
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    ~OutFile();

    CreateResult Create(const std::filesystem::path& path, CreateMode mode);

    // Unbuffered: every write goes straight to the descriptor, the caller
    // collects its own blocks.
    std::ostream& Stream() noexcept { return stream_; }

    // True when the descriptor closed cleanly; a failed close can mean the
    // data never reached the disk.
    bool Close() noexcept;

private:
    class Buffer : public std::streambuf {
    public:
        int fd = -1;

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
    };

    Buffer buffer_;
    std::ostream stream_{&buffer_};
};

}  // namespace quorvel
