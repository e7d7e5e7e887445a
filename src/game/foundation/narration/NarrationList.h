#pragma once

#include <string>
#include <vector>

/// One line: who speaks, with which expression, and what is said.
struct NarrativeItem {
    std::string Character;
    std::string Mood;
    std::string Speech;
};

/// The lines of one narration, in the order in which they are told.
class NarrationList {
public:
    void Add(NarrativeItem item) { _narrations.push_back(std::move(item)); }
    std::vector<NarrativeItem> Items() const { return _narrations; }

    /// Queues it on the `NarrativeManager`.
    void StartList() const;

private:
    std::vector<NarrativeItem> _narrations;
};
