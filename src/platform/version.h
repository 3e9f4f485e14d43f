#pragma once

namespace quorvel {

/// The version of this build, as in "1.0.0".
const char* installedVersion();

}  // namespace quorvel
