#pragma once

#include "dbi_object.h"

namespace vireth::dbe {

// A session of the layer. Databases do not belong to one: every session
// sees every database, as the callers use one session at a time.
struct Session : DbiObject {};

} // namespace vireth::dbe
