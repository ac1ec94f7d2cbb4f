#include "link/gpstime.h"

namespace quorvel {

void GpsTimeInit() noexcept {}

}  // namespace quorvel
