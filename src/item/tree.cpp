/*
 * Makes a scenery tree, its look and width drawn at random once.
 */
#include "item/tree.h"

#include <array>

#include "engine/core/random.h"
#include "widgets/picture.h"

namespace quorvel {
namespace {

// Repeated entries weight the pick: of eight, tree-1 has two, the others three each.
constexpr std::array LOOKS_BY_SHARE{"tree-1", "tree-1", "tree-3", "tree-3",
                                    "tree-3", "tree-4", "tree-4", "tree-4"};

}  // namespace

Tree::Tree() {
    const char* look = rng().pick(LOOKS_BY_SHARE);
    add<Picture>(look, randomWidth());
}

double Tree::randomWidth() {
    return rng().real(100, 110);
}

}  // namespace quorvel
