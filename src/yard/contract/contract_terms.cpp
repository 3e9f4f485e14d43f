/*
 * Turns the two events in a contract's life, signing and delivery, into saved records and a
 * reminder one hour before the deadline. Both work out the new window first, save it, then hand
 * the same record to scheduleReminder(), which does nothing while notifications are off.
 */
#include "yard/contract/contract_terms.h"

#include <charconv>
#include <cmath>

#include "model/math_utils.h"
#include "platform/platform.h"
#include "yard/current_yard.h"

namespace quorvel {
namespace {

constexpr std::size_t REMINDER_ID_DIGITS = 10;
constexpr double REMINDER_BEFORE_DEADLINE = MS_PER_HOUR;

// Reads the leading digits of the id's last ten characters; none there gives 0. Ten digits can
// exceed 32 bits, and the cast keeps the low ones: 9999999999 becomes 1410065407.
std::int32_t reminderId(std::string_view contractId) {
    contractId.remove_prefix(contractId.size() - std::min(contractId.size(), REMINDER_ID_DIGITS));
    std::uint64_t number = 0;
    std::from_chars(contractId.data(), contractId.data() + contractId.size(), number);
    return static_cast<std::int32_t>(number);
}

void scheduleReminder(const ContractRecord& contract, std::string actionLabel) {
    if (!Saved::is_enabled_notifications()) return;
    // Right after signing this is 4 - 1 = 3 hours, passed on as 10800 seconds.
    const double delayMs = contract.deadline - REMINDER_BEFORE_DEADLINE - nowMs();
    platform().notifications.scheduleReminder(
        reminderId(contract.id), {.delaySeconds = static_cast<std::int64_t>(delayMs / MS_PER_SECOND),
                                  .title = "Harry up and check your contract.",
                                  .body = "It expires soon.",
                                  .actionLabel = std::move(actionLabel),
                                  .payload = currentYard().name});
}

}  // namespace

void signContract() {
    const double now = nowMs();
    const ContractRecord contract{.id = MathUtils::generateRandomString(),
                                  .signingTime = now,
                                  .windowStart = now,
                                  .deadline = now + CONTRACT_TIME};
    Saved::sign_yard_contracts(currentYard().name, contract);
    scheduleReminder(contract, "");
}

void recordDelivery() {
    // Needs a signed contract: value() throws when there is none.
    ContractRecord contract = currentYard().contract.value();
    // Must come before the deadline moves: a window from 08:00 to 12:00 served at 09:00 becomes
    // 12:00 to 16:00.
    contract.windowStart = contract.deadline;
    contract.deadline += CONTRACT_TIME;
    contract.deliveries = MathUtils::saturatingAdd(contract.deliveries, 1);
    const SaveTransaction delivery;
    Saved::update_contract(currentYard().name, contract);
    Saved::update_wood_count(currentYard().name, 0);
    scheduleReminder(contract, "Check contract");
}

}  // namespace quorvel
