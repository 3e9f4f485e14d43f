/*
 * Takes a tree from standing to trunk. Once made ready, it counts taps: the early ones shake it
 * and pay, and the last swaps its picture, ends its tapping and calls back. The hit count alone
 * decides whether it is chopped, and freezing resets it for the next use.
 */
#include "item/chop_tree.h"

#include "engine/display/quad.h"
#include "item/tree.h"
#include "model/model_locator.h"
#include "widgets/asset_model.h"

namespace quorvel {
namespace {

constexpr std::string_view STANDING = "tree-3";
constexpr double TOUCH_AREA_SCALE = 1.5;
constexpr double FADE_PER_HIT = 0.05;
constexpr double SHAKE_POINTS = 5;
constexpr double SHAKE_SECONDS = 0.02;
constexpr Point PAYMENT_OFFSET{0, -50};

}  // namespace

ChopTree::ChopTree() : _view(add<Picture>(STANDING, Tree::randomWidth())) {
    const Rect picture = _view.bounds();
    // An invisible quad on the same centre widens the tap area: a picture 100 wide gets 150.
    add<Quad>(Size{picture.width * TOUCH_AREA_SCALE, picture.height * TOUCH_AREA_SCALE}, WHITE, 0)
        .centerOn(picture.center());
}

void ChopTree::readyForChop(Cashier& cashier, std::function<void()> onChopped) {
    // A second call must not add a second listener, which would count each tap twice.
    if (touchable || isChopped()) return;
    touchable = true;
    onTap([this, &cashier, onChopped = std::move(onChopped)] {
        if (++_hitCount < HITS_TO_FELL) return hit(cashier);
        fall();
        onChopped();
    });
}

void ChopTree::lockTree() {
    touchable = false;
    removeTouchListeners();
}

void ChopTree::freeze() {
    PoolObject::freeze();
    _hitCount = 0;
    _view.setTexture(texture(STANDING));
    _view.alpha = 1;
    _view.x = 0;
}

void ChopTree::hit(Cashier& cashier) {
    playSound("chop");
    _view.alpha -= FADE_PER_HIT;
    // A quick tap can interrupt a shake, so the view goes back to its place first; otherwise the
    // offsets would add up.
    _view.x = 0;
    animate(SHAKE_SECONDS).to(_view.x, scaleValue(SHAKE_POINTS)).thereAndBack();
    cashier.giveCash(cashier.earnings().getTapValue(), localToGlobal(scaleValue(PAYMENT_OFFSET)));
}

void ChopTree::fall() {
    playSound("tree dead tree limb debris 01");
    _view.setTexture(texture("trunk"));
    _view.alpha = 1;
    lockTree();
}

}  // namespace quorvel
