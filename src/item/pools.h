#pragma once

#include "engine/core/singleton.h"
#include "item/chop_tree.h"
#include "item/coin.h"
#include "item/pool.h"
#include "item/small_coin.h"
#include "item/tree.h"

namespace quorvel {

/// The sprites that levels show by the hundred, made once when the main assets have loaded.
class Pools : public Singleton<Pools> {
public:
    Coin& getCoin() { return _coins.take(); }
    Tree& getTree() { return _trees.take(); }
    ChopTree& getChopTree() { return _chopTrees.take(); }
    SmallCoin& getSmallCoin() { return _smallCoins.take(); }

private:
    Pool<Coin> _coins{50};
    Pool<Tree> _trees{500};
    Pool<ChopTree> _chopTrees{200};
    Pool<SmallCoin> _smallCoins{500};
};

inline Pools& pools() {
    return Pools::getInstance();
}

}  // namespace quorvel
