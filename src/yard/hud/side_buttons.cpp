/*
 * Slides one offer at a time in from the right edge and out again after a while. A video is tried
 * first, and at the start the like button stands in when no video can be offered. Timed slide-outs
 * share one scope, which a tap on either offer cancels before it acts. After a video has paid, the
 * like button may follow, this time without a timer.
 */
#include "yard/hud/side_buttons.h"

#include "engine/core/random.h"
#include "platform/platform.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "widgets/level_clock.h"
#include "yard/current_yard.h"

namespace quorvel {

// Offers are handed on by reference into the video's callback, so they must outlive the button;
// both are static constants.
struct SideButtons::VideoOffer {
    std::string_view name;
    std::string_view picture;
    void (*pay)(int amount);
    int amount;
    std::string_view sound;
};

namespace {

constexpr double VIDEO_CHANCE = 0.8;
constexpr double COINS_OFFER_CHANCE = 0.7;
constexpr double FIRST_OFFER_SECONDS = 50;
constexpr double LATER_OFFER_SECONDS = 40;
constexpr double SLIDE_SECONDS = 1;
constexpr double SLIDE_IN_DELAY = 0.6;
constexpr int LIKE_COINS = 3000;
/// Between the offers and whatever keeps clear of them, as their frames and others' reach a little past their
/// boxes.
constexpr double CLEARANCE = 12;

}  // namespace

double SideButtons::clearOfOffers() {
    // 130 points of offer and 12 of clearance keep other controls 142 points off the right edge.
    return screenWidth() - scaleValue(WIDTH + CLEARANCE);
}

void SideButtons::offerAtStart() {
    if (tryToOfferVideo(FIRST_OFFER_SECONDS)) return;
    offerLike();
    // When no like button was added the reference is empty, and the slide-out then does nothing.
    slideOutAfter(FIRST_OFFER_SECONDS, _fbLikeButton);
}

void SideButtons::layoutRewardedVideoButton() {
    if (!_rvButton && !tryToOfferVideo(LATER_OFFER_SECONDS)) platform().rewardedVideo.load();
}

void SideButtons::hideAll() {
    for (const auto& button : children()) button->visible = false;
}

bool SideButtons::tryToOfferVideo(double seconds) {
    static constexpr VideoOffer COINS{"rv-coins", "free-video-1000", Saved::update_coins, 1000,
                                      "coin magic 04"};
    static constexpr VideoOffer STAR{"rv-stars", "free-video-5-stars", Saved::update_stars, 1,
                                     "success_elegant_19"};

    // The chance is drawn last, once a video is ready and the player has coins. An offer then
    // comes 80% of the time: coins in 0.8 * 0.7 = 56% of cases and the star in 24%.
    if (!platform().rewardedVideo.isReady() || Saved::get_coins() <= 0 || !rng().chance(VIDEO_CHANCE))
        return false;
    const VideoOffer& offer = rng().chance(COINS_OFFER_CHANCE) ? COINS : STAR;
    _rvButton = slideIn(offer.picture);
    _rvButton->name = offer.name;
    _rvButton->onTap([this, &offer] { watchVideo(offer); });
    slideOutAfter(seconds, _rvButton);
    return true;
}

// The reward is tied to the offer and not to the button or the yard, which may both be gone by then.
void SideButtons::watchVideo(const VideoOffer& offer) {
    _pendingSlideOuts.cancelAll();
    hideAdditionalButton(_rvButton);
    platform().rewardedVideo.show([&offer, buttons = Ref(*this)] {
        offer.pay(offer.amount);
        playSound(offer.sound);
        // The payment above needs no buttons; what follows does, so it stops here if they are
        // gone.
        if (!buttons) return;
        buttons->_rvButton.dispose();
        buttons->offerLike();
    });
    platform().rewardedVideo.load();
}

// A copy of the game without a social page has nothing to like, and so pays nothing for it.
void SideButtons::offerLike() {
    if (_fbLikeButton || Saved::is_set(WAS_FB_LIKED) || platform().settings.addresses.socialPage.empty())
        return;
    _fbLikeButton = slideIn("like-us-button");
    _fbLikeButton->onTap([this] { onLikeUsButtonTap(); });
}

void SideButtons::onLikeUsButtonTap() {
    _pendingSlideOuts.cancelAll();
    _fbLikeButton.dispose();
    {
        const SaveTransaction reward;
        Saved::set_flag(WAS_FB_LIKED);
        Saved::update_coins(LIKE_COINS);
    }
    platform().browser.open(platform().settings.addresses.socialPage);
}

Picture& SideButtons::slideIn(std::string_view picture) {
    auto& button = add<Picture>(picture, WIDTH);
    // Starts just outside the screen and moves in by its own width.
    button.x = screenWidth();
    button.alignCenterY(screenCenter().y);
    MAIN_JUGGLER()
        .tween(button, SLIDE_SECONDS)
        .moveBy({-button.width(), 0})
        .ease(Ease::out)
        .delay(SLIDE_IN_DELAY);
    return button;
}

void SideButtons::slideOutAfter(double seconds, const Ref<Picture>& button) {
    MAIN_JUGGLER().delayCall(_pendingSlideOuts, seconds, [button] { hideAdditionalButton(button); });
}

void SideButtons::hideAdditionalButton(const Ref<Picture>& button) {
    if (!button) return;
    button->touchable = false;
    // A slide-in that is still running would pull against the slide-out, so it is removed first.
    // Touch is already off, so a leaving button can't be tapped.
    MAIN_JUGGLER().removeTweens(*button);
    MAIN_JUGGLER().tween(*button, SLIDE_SECONDS).to(button->x, screenWidth()).ease(Ease::out).thenDispose();
}

}  // namespace quorvel
