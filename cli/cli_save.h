#pragma once
// The downloader's save options are carried out by the port's session, in
// the core: see desk/savecommand.h.
#include "desk/savecommand.h"
