#pragma once

#include <array>
#include <string_view>

#include "level/track_rows.h"
#include "model/model_locator.h"

namespace quorvel {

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
    /// It stands on this piece of row 0, raised by `rise` points.
    Piece piece;
    double rise;
    double framesPerSecond;
    Odds odds;
};

inline constexpr YardSignal::Odds DWARF_ODDS{.star = 0.17, .usualPay = 0.9, .usualMultiple = 1};
inline constexpr YardSignal::Odds BIG_ODDS{.star = 0.4, .usualPay = 0.8, .usualMultiple = 2};
inline constexpr YardSignal::Odds FARTHEST_ODDS{.star = 0.5, .usualPay = 0.8, .usualMultiple = 2};

inline constexpr std::array DWARF_SIGNALS{
    YardSignal{"dwarf_1", 1, Piece::middle_track, 0, 0.3, DWARF_ODDS},
    YardSignal{"dwarf_2", 2, Piece::left_track_1, 60, 0.3, DWARF_ODDS},
    YardSignal{"dwarf_3", 3, Piece::right_track_1, 120, 1, DWARF_ODDS},
    YardSignal{"dwarf_4", 4, Piece::right_track_2, 180, 0.5, DWARF_ODDS},
};

inline constexpr std::array BIG_SIGNALS{
    YardSignal{"big signal 1", 4, Piece::right_track_2, 0, 0.3, BIG_ODDS},
    YardSignal{"big signal 2", 5, Piece::right_track_2, 610, 0.3, BIG_ODDS},
    YardSignal{"big signal 3", 7, Piece::middle_track, 610, 0.1, FARTHEST_ODDS},
};

/// The top left corner of a signal's picture in a yard of so many tracks.
inline Point placeOf(const YardSignal& signal, const TrackRows& rows, int tracks) {
    // The second big signal moves up the line when the sixth track comes.
    const Piece piece =
        &signal == &BIG_SIGNALS[1] && tracks == signal.fromTracks ? Piece::right_track_1 : signal.piece;
    return rows.piece(piece).topLeft() - Point{0, scaleValue(signal.rise)};
}

/// The second dwarf signal hurries while the yard has exactly three tracks.
inline double blinkRateOf(const YardSignal& signal, int tracks) {
    return &signal == &DWARF_SIGNALS[1] && tracks == 3 ? 2 : signal.framesPerSecond;
}

}  // namespace quorvel
