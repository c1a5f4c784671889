/*
 * Declares the research block and the handler for research orders.
 */
#pragma once

#include "areas/Call.h"

namespace vantrel::server {

Json researchBlock(const Call& call);

Json orderResearch(Call& call);

} // namespace vantrel::server
