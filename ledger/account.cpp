/*
 * Finds the account's name by trying two environment variables and then asking the system,
 * stopping at the first answer that is not empty.
 */
#include "ledger/account.h"

#include <cstdlib>

#ifdef _WIN32
#include <lmcons.h>
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace quorvel {

namespace {

// Unset and set but empty come out alike, so AccountName moves on in both cases.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A session without the variables (a service, cron, an emptied
// environment) still runs as someone.
std::string SystemAccountName() {
#ifdef _WIN32
    wchar_t name[UNLEN + 1] = {};
    DWORD size = UNLEN + 1;
    // On success size counts the closing null too, so below 2 means an empty name.
    if (!::GetUserNameW(name, &size) || size < 2) return {};
    const int wide = static_cast<int>(size - 1);
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, name, wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string text(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, name, wide, text.data(), bytes, nullptr, nullptr);
    return text;
#else
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An account without an entry is no error: the call returns 0 and leaves found null.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_name)
        return {};
    // pw_name points into buffer, so it is copied into the result before buffer goes.
    return found->pw_name;
#endif
}

}  // namespace

std::string AccountName() {
    std::string name = Environment("USERNAME");
    if (name.empty()) name = Environment("USER");
    if (name.empty()) name = SystemAccountName();
    return name;
}

}  // namespace quorvel
