#pragma once

#include <array>
#include <string_view>

#include "level/track_rows.h"
#include "model/model_locator.h"

namespace quorvel {

/// How a kind of signal is drawn: the frames of its lamps, and their width in points.
struct SignalLook {
    std::string_view lamps;
    double width;
};

inline constexpr SignalLook DWARF_LOOK{"dwarf-signal-", 200};
/// The lamps lie over a mast of the same width.
inline constexpr SignalLook MAST_LOOK{"big-signal-", 80};

/// One of the yard's signals, and what its pin pays.
struct YardSignal {
    struct Odds {
        double star;
        /// Of the usual multiple of the tap value rather than the jackpot.
        double usualPay;
        int usualMultiple;
    };

    std::string_view pinName;
    int fromTracks;
    /// Its picture's top left corner is this far, in points, from the top left corner of this piece of row 0.
    Piece piece;
    Point shift;
    SignalLook look;
    double framesPerSecond;
    Odds odds;
};

inline constexpr YardSignal::Odds DWARF_ODDS{.star = 0.17, .usualPay = 0.9, .usualMultiple = 1};
inline constexpr YardSignal::Odds BIG_ODDS{.star = 0.4, .usualPay = 0.8, .usualMultiple = 2};
inline constexpr YardSignal::Odds FARTHEST_ODDS{.star = 0.5, .usualPay = 0.8, .usualMultiple = 2};

// A pin rises high over its signal and bobs down past it. The second dwarf signal stands at the lower left
// end of the tracks, where no berthed locomotive, coin or fuel icon lies above or just below it, and the
// fourth above the upper right end of the berths, clear of the first mast's pin. Beside the tracks of the
// first and third, no place clear of every berth is also clear of the buttons and offers at the screen's
// edges, so they stay amid the berths; the first stands a little down the track from the middle berth, so
// that in a yard of one track, the first a player sees, its pin leaves the switcher free.
inline constexpr std::array DWARF_SIGNALS{
    YardSignal{"dwarf_1", 1, Piece::middle_track, {-30, 17}, DWARF_LOOK, 0.3, DWARF_ODDS},
    YardSignal{"dwarf_2", 2, Piece::left_track_2, {-100, -3}, DWARF_LOOK, 0.3, DWARF_ODDS},
    YardSignal{"dwarf_3", 3, Piece::right_track_1, {0, -120}, DWARF_LOOK, 1, DWARF_ODDS},
    YardSignal{"dwarf_4", 4, Piece::right_track_2, {0, -225}, DWARF_LOOK, 0.5, DWARF_ODDS},
};

// A mast is drawn over the trains, so each stands beside the nearest track of its level but beyond the reach
// of the longest locomotive on any berth: the first and second just past the upper right end of the berths,
// the third past their lower left end.
inline constexpr std::array BIG_SIGNALS{
    YardSignal{"big signal 1", 4, Piece::right_track_2, {45, -11}, MAST_LOOK, 0.3, BIG_ODDS},
    YardSignal{"big signal 2", 5, Piece::right_track_2, {70, -505}, MAST_LOOK, 0.3, BIG_ODDS},
    YardSignal{"big signal 3", 7, Piece::left_track_2, {-62, -590}, MAST_LOOK, 0.1, FARTHEST_ODDS},
};

/// The top left corner of a signal's picture.
inline Point placeOf(const YardSignal& signal, const TrackRows& rows) {
    return rows.piece(signal.piece).topLeft() + scaleValue(signal.shift);
}

/// The second dwarf signal hurries while the yard has exactly three tracks.
inline double blinkRateOf(const YardSignal& signal, int tracks) {
    return &signal == &DWARF_SIGNALS[1] && tracks == 3 ? 2 : signal.framesPerSecond;
}

}  // namespace quorvel
