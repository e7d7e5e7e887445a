#pragma once

#include <string>
#include <vector>

template <class T>
class Schema;

/// One line: who speaks, with which expression, and what is said.
struct NarrativeItem {
    static void Describe(Schema<NarrativeItem>& schema);

    std::string Character;
    std::string Mood;
    std::string Speech;
};

/// The lines of one narration, in the order in which they are told.
class NarrationList {
public:
    /// As scene data, for narrations that need no translation, such as those of the debug tools.
    static void Describe(Schema<NarrationList>& schema);

    void Add(NarrativeItem item) { _narrations.push_back(std::move(item)); }
    std::vector<NarrativeItem> Items() const { return _narrations; }

    /// Queues it on the `NarrativeManager`.
    void StartList() const;

private:
    std::vector<NarrativeItem> _narrations;
};
