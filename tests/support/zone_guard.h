#pragma once
// The process's time zone (TZ) set for the life of one test and put back
// afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace quorvel::test {

inline constexpr const char* centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace quorvel::test
