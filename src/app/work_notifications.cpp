/*
 * Works out for each yard when its last working locomotive is done and schedules a notification
 * for that moment, after cancelling the earlier ones.
 */
#include "app/work_notifications.h"

#include <algorithm>
#include <cmath>

#include "engine/core/wall_clock.h"
#include "model/math_utils.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

// With no locomotive out, the end stays 0, far in the past, so the result is negative and nothing
// is scheduled. A last end 90,400 ms ahead gives 90.
int secondsUntilWorksEnd(const YardRecord& yard) {
    double lastEnd = 0;
    for (const LocomotiveRecord& locomotive : yard.locomotives) {
        if (!locomotive.isInYard) lastEnd = std::max(lastEnd, locomotive.workEndTime);
    }
    return MathUtils::saturate(std::round((lastEnd - nowMs()) / MS_PER_SECOND));
}

void scheduleWorkComplete(const YardRecord& yard) {
    const int delay = secondsUntilWorksEnd(yard);
    if (delay <= 0) return;
    platform().notifications.schedule({.delaySeconds = delay,
                                       .title = "Quorvel",
                                       .alert = "Work complete",
                                       .body = yard.name + ": Your engines are ready for new works.",
                                       .picture = "assets/notifications-bg.jpg",
                                       .payload = yard.name});
}

}  // namespace

void updateNotifications() {
    if (!SharedObjectModel::is_enabled_notifications()) return;
    // Cancelled first, or notices with outdated times would remain beside the new ones.
    platform().notifications.cancelAll();
    const Yards& yards = SharedObjectModel::get_yards_collection();
    std::for_each(yards.rbegin(), yards.rend(), scheduleWorkComplete);
}

}  // namespace quorvel
