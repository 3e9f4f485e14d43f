#pragma once

namespace quorvel {

/// Makes the large, short-lived blocks that pictures are decoded into cheap to get, and has them go back to
/// the system when they are freed. Call it before SDL starts.
void tuneMemoryForPictures();

}  // namespace quorvel
