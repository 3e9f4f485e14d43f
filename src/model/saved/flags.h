#pragma once

#include "model/named_enum.h"

namespace quorvel {

/// Things that have happened once and for all. Each is saved under its own name.
QUORVEL_NAMED_ENUM(Flag,
                   IS_GOOGLE_MAPS_PRIVACY_POLICY_PROCEED,  // the map-content consent was given
                   IS_GDPR_PROCEED,                        // the data-protection consent was given
                   IS_LOCOMOTIVE_SELECTED,                 // the free first locomotive was given
                   IS_BALDWIN_VO_1000_UNLOCKED,            // it has visited a yard
                   IS_BIG_BOY_UNLOCKED,                    // the shop offers it; nothing sets this yet
                   WAS_FB_LIKED,                           // the like-us button was used
                   IS_KICKSTARTER_OSL_SHOWED,              // the sibling game was announced
                   FIRST_HTP,                              // hint: tap a locomotive
                   FOURTH_HTP,                             // hint: the first engine start
                   NINTH_HTP,                              // hint: cold starts
                   IS_HTP_REDLINE_SHOWED,                  // hint: stop at the red line
                   IS_HTP_STOPCARMEN_BACKWARD_SHOWED       // hint: stop while backing
);

/// Hints that count as shown from the moment anyone asks about them.
QUORVEL_NAMED_ENUM(OneShotFlag,
                   IS_INTRO_SHOWED,        // the main menu's intro
                   SECOND_HTP,             // the Use button
                   THIRD_HTP,              // the engine switch
                   FIFTH_HTP,              // the photographer
                   SEVENTH_HTP,            // tap for coins
                   EIGHTH_HTP,             // the alerter
                   IS_HTP_BARRIER_SHOWED,  // the barriers
                   IS_HTP_SGR2_SHOWED      // the switchback
);

}  // namespace quorvel
