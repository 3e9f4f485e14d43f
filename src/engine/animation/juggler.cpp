/*
 * Keeps an ordered list of running items and advances each one on a tick. Callbacks may change
 * that list at any point, so removal only empties an entry, and compact() drops the empty ones
 * once the pass is over. Each item remembers its clock and its slot, which makes removal direct
 * but obliges compact() to renumber the slots. Items the clock made itself are also owned by their
 * entry.
 */
#include "engine/animation/juggler.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr std::size_t USUAL_PEAK_ENTRIES = 512;

}  // namespace

void IAnimatable::leaveClock() {
    if (_clock) _clock->remove(*this);
}

Juggler::Juggler() {
    _entries.reserve(USUAL_PEAK_ENTRIES);
}

Juggler::~Juggler() {
    purge();
}

void Juggler::add(IAnimatable& item, const Owner& owner) {
    insert(item, owner.lifeline());
}

Tween& Juggler::add(Tween& tween) {
    insert(tween, tween.target());
    return tween;
}

Timer& Juggler::delayCall(const Owner& owner, double seconds, std::function<void()> callback) {
    return adopt(std::make_unique<Timer>(seconds, false, std::move(callback)), owner);
}

Timer& Juggler::every(const Owner& owner, double seconds, std::function<void()> callback) {
    return adopt(std::make_unique<Timer>(seconds, true, std::move(callback)), owner);
}

void Juggler::removeTweens(const Owner& target) {
    const Lifeline life = target.lifeline();
    // Safe to loop over while removing, as remove() leaves the list's length alone. Emptied
    // entries hold null, which the cast passes on as null.
    for (const Entry& entry : _entries) {
        if (entry.owner == life && dynamic_cast<Tween*>(entry.item)) remove(*entry.item);
    }
}

void Juggler::removeTweensOf(const double& field) {
    for (const Entry& entry : _entries) {
        const auto* tween = dynamic_cast<Tween*>(entry.item);
        if (tween && tween->animates(field)) remove(*entry.item);
    }
}

void Juggler::purge() {
    for (const Entry& entry : _entries) {
        if (entry.item) remove(*entry.item);
    }
    // During an advance the item that called this may still be running, so freeing is left to the
    // end of that advance.
    if (!_isAdvancing) compact();
}

std::size_t Juggler::size() const {
    return std::ranges::count_if(_entries,
                                 [](const Entry& entry) { return entry.item && entry.owner.isAlive(); });
}

void Juggler::advanceTime(double seconds) {
    const bool wasAttached = isOnClock();
    _isAdvancing = true;
    // The count is taken beforehand, so items added meanwhile wait for the next tick. The pass
    // breaks off when this clock itself is put on or taken off its parent.
    for (std::size_t slot = 0, count = _entries.size(); slot < count && isOnClock() == wasAttached; ++slot) {
        IAnimatable* item = _entries[slot].item;
        if (!item) continue;
        if (_entries[slot].owner.isAlive()) {
            item->advanceTime(seconds);
        } else {
            remove(*item);
        }
    }
    _isAdvancing = false;
    compact();
}

void Juggler::insert(IAnimatable& item, Lifeline owner) {
    if (item._clock == this) {
        // Already here: it keeps its place in the order and only its owner is replaced.
        _entries[item._slot].owner = std::move(owner);
        return;
    }
    item.leaveClock();
    item._clock = this;
    item._slot = _entries.size();
    _entries.push_back({&item, std::move(owner), nullptr});
}

void Juggler::remove(IAnimatable& item) {
    Entry& entry = _entries[item._slot];
    // A tween or timer made here dies now, but its memory stays until compact(), since it may be
    // the caller.
    if (entry.adopted) entry.adopted->die();
    entry.item = nullptr;
    item._clock = nullptr;
}

void Juggler::compact() {
    // Freeing a callback frees what it captured, which may take other items off this clock; so nothing moves
    // until that is over.
    for (Entry& entry : _entries) {
        if (!entry.item) entry.adopted.reset();
    }
    // An entry emptied during the loop above may still own its item, and it stays for the next
    // compaction.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.item && !entry.adopted; });
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].item) _entries[slot].item->_slot = slot;
    }
}

}  // namespace quorvel
