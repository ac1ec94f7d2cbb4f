#pragma once
// The process's time zone (TZ) set for the life of one test and put back
// afterwards; on Windows the Windows zone that matches it.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <gtest/gtest.h>

#include "link/zone.h"
#endif

namespace quorvel::test {

inline constexpr const char* centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

#ifdef _WIN32
// Windows takes no TZ rule: each zone the tests name stands for the Windows
// zone with the same offsets and summer time.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        struct Match {
            std::string_view tz;
            const wchar_t* windows;
        };
        static constexpr Match matches[] = {
            {"UTC", L"UTC"},
            {"UTC0", L"UTC"},
            {centralEurope, L"W. Europe Standard Time"},
            {"Europe/Berlin", L"W. Europe Standard Time"},
            {"CET-1", L"W. Central Africa Standard Time"},  // one hour east, no summer time
            {"XXX-1", L"W. Central Africa Standard Time"},
            {"LINT-14", L"Line Islands Standard Time"},
            {"BIT+12", L"Dateline Standard Time"},
            {"NZST-12NZDT,M9.5.0,M4.1.0/3", L"New Zealand Standard Time"},
            {"EST5EDT,M3.2.0,M11.1.0", L"Eastern Standard Time"},
            {"AEST-10AEDT,M10.1.0,M4.1.0/3", L"AUS Eastern Standard Time"},
            {"<+0530>-5:30", L"India Standard Time"},
            {"<-05>5", L"SA Pacific Standard Time"},  // five hours west, no summer time
        };
        for (const Match& m : matches) {
            if (m.tz == zone) {
                EXPECT_TRUE(UseWindowsZone(m.windows)) << zone;
                return;
            }
        }
        ADD_FAILURE() << "no Windows zone stands for " << zone;
    }
    ~ZoneGuard() { UseWindowsZone({}); }
#else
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
#endif
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
#ifndef _WIN32
    std::optional<std::string> old_;
#endif
};

}  // namespace quorvel::test
