#include "fileio/folders.h"

#include <new>

#include "fileio/fileio.h"

namespace quorvel {

std::error_code EnterExistingFolder(const std::filesystem::path& folder) noexcept {
    try {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(folder, error);
        if (error) return error;
        if (!std::filesystem::is_directory(status)) return std::make_error_code(std::errc::not_a_directory);
        // A folder that cannot be listed shows no journal and no file: an
        // empty day that is not the day.
        const std::filesystem::directory_iterator listing(folder, error);
        if (error) return error;
        std::filesystem::current_path(folder, error);
        return error;
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
}

std::error_code FolderWritable(const std::filesystem::path& folder) noexcept {
    try {
        StagedFile probe;
        return probe.Create(folder / "folder-check");
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
}

}  // namespace quorvel
