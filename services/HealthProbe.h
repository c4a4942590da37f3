#pragma once

#include <QtGlobal>

namespace VelmoServices {

// Whether a velmo-services program answers "ok" on /health at 127.0.0.1:port
// within about a second. Blocks the caller while it waits.
bool answersHealth(quint16 port);

} // namespace VelmoServices
