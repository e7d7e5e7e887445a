#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// The things of one kind that take part in every frame, in the order in which they joined. Components join in
/// `OnEnable` and leave in `OnDisable`, which leaves a static roster empty whenever the scenes are.
///
/// Anyone may join or leave during a walk: the walk skips those who left and does not reach those who joined.
template <class T>
class Roster {
public:
    void Add(T* member) { _members.push_back(member); }

    void Remove(const T* member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), member);
        if (found != _members.rend()) {
            *found = nullptr;
            ++_gaps;
            CloseGaps();
        }
    }

    std::size_t Size() const { return _members.size() - _gaps; }
    bool IsEmpty() const { return Size() == 0; }

    /// The first member for which `test(T&)` holds, or null.
    template <class Test>
    T* FindIf(Test&& test) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]; member && test(*member)) {
                return member;
            }
        }
        return nullptr;
    }

    /// Calls `visit(T&)` for each member.
    template <class Visit>
    void ForEach(Visit&& visit) {
        FindIf([&](T& member) {
            visit(member);
            return false;
        });
    }

private:
    struct Walk {
        explicit Walk(Roster& walked) : roster(walked) { ++roster._walks; }

        ~Walk() {
            --roster._walks;
            roster.CloseGaps();
        }

        Roster& roster;
    };

    void CloseGaps() {
        if (_walks == 0 && _gaps > 0) {
            std::erase(_members, nullptr);
            _gaps = 0;
        }
    }

    std::vector<T*> _members;
    std::size_t _gaps = 0;
    int _walks = 0;
};
