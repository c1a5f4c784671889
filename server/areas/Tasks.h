#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The tutorial task and the daily missions.
Json taskBlock(const Call& call);

Json confirmTask(Call& call);

} // namespace vantrel::server
