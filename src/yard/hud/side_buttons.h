#pragma once

#include "engine/display/sprite.h"
#include "widgets/picture.h"

namespace quorvel {

/// The offers that slide in from the screen's right edge: a rewarded video, or a visit to the social page.
class SideButtons : public Sprite {
public:
    /// Each offer stands this many points wide against the right edge of the screen.
    static constexpr double WIDTH = 130;

    /// The screen x that other controls keep left of, so that no offer slides in over them.
    static double clearOfOffers();

    void offerAtStart();
    /// Offers a video, by chance, unless one is on offer.
    void layoutRewardedVideoButton();
    /// The driving controls need the room.
    void hideAll();

private:
    struct VideoOffer;

    bool tryToOfferVideo(double seconds);
    void watchVideo(const VideoOffer& offer);
    void offerLike();
    void onLikeUsButtonTap();
    Picture& slideIn(std::string_view picture);
    void slideOutAfter(double seconds, const Ref<Picture>& button);
    static void hideAdditionalButton(const Ref<Picture>& button);

    Ref<Picture> _rvButton;
    Ref<Picture> _fbLikeButton;
    Scope _pendingSlideOuts;
};

}  // namespace quorvel
