#pragma once

#include "item/pool_object.h"

namespace quorvel {

/// A scenery tree. It keeps the look and the size that it was made with.
class Tree : public PoolObject {
public:
    Tree();

    void trip() { drift(8); }
    void fastTrip() { drift(5); }

    /// In points.
    static double randomWidth();
};

}  // namespace quorvel
