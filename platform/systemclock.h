#pragma once
// The machine's clock as the download driver sees it.
#include "download/interfaces.h"

namespace quorvel {

class SystemClock final : public Clock {
public:
    CalTime Now() override;
};

}  // namespace quorvel
