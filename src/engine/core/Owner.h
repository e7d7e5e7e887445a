#pragma once

#include <cstdint>
#include <vector>

class Owner;

/// Names one owner for good: its slot is used again after it ends, but never with the same generation.
struct OwnerId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const OwnerId&) const = default;
};

/// The base of everything that can be held by `Ref` and can own deferred work: routines, subscriptions, tweens and
/// service answers all end with their owner. Objects and components are owners; any other class becomes one by
/// deriving from this, and ends with its destructor. Main thread only.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    OwnerId GetOwnerId() const { return _id; }
    bool IsAlive() const { return Find(_id) != nullptr; }

    /// Null once that owner has ended.
    static Owner* Find(OwnerId id) {
        return id.index < _slots.size() && _slots[id.index].generation == id.generation ? _slots[id.index].owner
                                                                                        : nullptr;
    }

protected:
    /// Ends this owner ahead of its destructor.
    void Retire();

private:
    friend class Routines;

    struct Slot {
        Owner* owner = nullptr;
        std::uint32_t generation = 1;
    };

    // These outlive resets and relaunches on purpose: it is what keeps a forgotten `Ref` empty.
    static inline std::vector<Slot> _slots;
    static inline std::vector<std::uint32_t> _freeSlots;

    OwnerId _id;
    /// Routines that were started under an earlier value are stopped.
    std::uint32_t _routineEpoch = 0;
};
