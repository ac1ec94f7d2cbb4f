// A mark names who set it also where the session's environment does not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ledger/account.h"
#include "ledger/ledger.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace quorvel::test {
namespace {

// Unsets a variable for one test and puts it back.
class Unset {
public:
    // The value is copied into old_ before the variable goes, because the pointer getenv returns
    // need not stay valid once the environment changes. A variable that was not set leaves old_
    // empty, and the destructor then unsets it again.
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) old_ = value;
        Set(nullptr);
    }
    ~Unset() { Set(old_ ? old_->c_str() : nullptr); }
    Unset(const Unset&) = delete;
    Unset& operator=(const Unset&) = delete;

private:
    void Set(const char* value) {
#ifdef _WIN32
        // An empty value removes the variable on Windows, so null and "" come to the same here;
        // elsewhere "" would leave it set but empty.
        _putenv_s(name_, value ? value : "");
#else
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
#endif
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AccountName, WithoutTheVariablesTheSystemNamesTheAccount) {
    const Unset user("USER");
    const Unset username("USERNAME");
    const std::string name = AccountName();
    ASSERT_FALSE(name.empty());
#ifndef _WIN32
    // The expected name is that of the effective user, looked up by number without the
    // environment.
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(name, entry->pw_name);
#endif
    EXPECT_EQ(MarkNote(MarkKind::Absent, name), "absent by " + name);
}

TEST(AccountName, TheSessionsVariableComesFirst) {
    const Unset username("USERNAME");
    // This guard is needed for its destructor: the test sets USER itself below, and the old value
    // comes back at the end.
    const Unset user("USER");
#ifdef _WIN32
    _putenv_s("USER", "Ann Judge");
#else
    ::setenv("USER", "Ann Judge", 1);
#endif
    EXPECT_EQ(AccountName(), "Ann Judge");
}

}  // namespace
}  // namespace quorvel::test
