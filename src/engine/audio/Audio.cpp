/*
 * Keeps the voices that are sounding and a record of those that have begun, and turns each call
 * for sound into a change to them. A play finds its group, makes room when the group is at its
 * limit, picks a variation and adds a voice, which the caller sees through a handle. The list owns
 * the voices, so erasing one ends it. Update moves the voices on by real time, then drops those
 * that are over, then moves the music on.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Music.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

#include <random>

namespace {

constexpr std::size_t HistoryLength = 1024;

struct Stage {
    /// Oldest first.
    std::vector<std::unique_ptr<Voice>> voices;
    // By group name, the index of the variation that was picked last.
    std::map<std::string, std::size_t> lastVariations;
    /// Not the game's generator: a sound more or less must not change how a level plays.
    std::minstd_rand chance;
    bool isPaused = false;
};

struct Record {
    std::deque<std::string> history;
    std::map<std::string, int, std::less<>> timesPlayed;
};

UntilReset<Stage> stage;
UntilQuit<Record> record;

/// Null, with an error in the log, when there is no such thing.
template <class T>
Asset<T> Find(std::string_view name) {
    // Stays null when the load throws, since the assignment is then never reached.
    Asset<T> found;
    Guarded("a call for sound", [&] { found = Assets::Load<T>(name); });
    return found;
}

template <class Condition>
void StopIf(Condition condition) {
    // The voices that remain keep their order, so the oldest is still first.
    std::erase_if(stage->voices, [&](const std::unique_ptr<Voice>& voice) { return condition(*voice); });
}

/// Never the same one twice running.
const Asset<AudioClip>& PickVariation(const SoundGroup& group) {
    const std::size_t count = group.variations.size();
    if (count == 1) {
        return group.variations.front();
    }
    // Adding 1 to count - 1 steps on from the last index but never all the way round to it. With 3
    // variations the entry starts at 2, so the first pick is 0 or 1; after 1 comes 2 or 0. A
    // single variation has returned above, as it would make the divisor zero.
    std::size_t& last = stage->lastVariations.try_emplace(group.name, count - 1).first->second;
    last = (last + 1 + stage->chance() % (count - 1)) % count;
    return group.variations[last];
}

void MakeRoomIn(const SoundGroup& group) {
    const auto isOfGroup = [&group](const auto& voice) { return voice->Group().name == group.name; };
    // Delayed and paused voices count too. The search from the front finds the oldest of the
    // group. The limit has to be at least 1, so that there is one to find.
    if (std::ranges::count_if(stage->voices, isOfGroup) >= group.voices) {
        stage->voices.erase(std::ranges::find_if(stage->voices, isOfGroup));
    }
}

void NoteBeginning(const SoundGroup& group) {
    ++record->timesPlayed[group.name];
    record->history.push_back(group.name);
    // Only the history is cut to its latest entries; the counts go on.
    if (record->history.size() > HistoryLength) {
        record->history.pop_front();
    }
}

void Advance(Voice& voice, float seconds) {
    const bool hadBegun = voice.HasBegun();
    voice.Advance(seconds);
    // Noted when the sound begins, not when it is asked for, so a delayed sound that is stopped
    // early is never counted.
    if (voice.HasBegun() && !hadBegun) {
        NoteBeginning(voice.Group());
    }
}

void HoldBus(std::string_view name, bool held) {
    // The lookup serves only to log an unknown name; the voices are matched by the name of their
    // bus.
    if (!Find<SoundBus>(name)) {
        return;
    }
    for (const std::unique_ptr<Voice>& voice : stage->voices) {
        if (voice->Group().bus->name == name) {
            voice->SetHeld(held);
        }
    }
}

} // namespace

float SoundHandle::Gain() const {
    return _voice ? _voice->Gain() : 0;
}

void SoundHandle::Stop() const {
    if (const Voice* mine = _voice.Get()) {
        StopIf([mine](const Voice& voice) { return &voice == mine; });
    }
}

void SoundHandle::FadeOut(float seconds) const {
    if (_voice) {
        _voice->FadeOut(seconds);
    }
}

void SoundHandle::SetOutput(Asset<MixerGroup> output) const {
    if (_voice) {
        _voice->SetOutput(std::move(output));
    }
}

SoundHandle Audio::Play(std::string_view group, const SoundOptions& options) {
    return group.empty() || group == "None" ? SoundHandle() : Play(Find<SoundGroup>(group), options);
}

SoundHandle Audio::Play(const Asset<SoundGroup>& group, const SoundOptions& options) {
    if (!group) {
        return {};
    }
    // Before the new voice is added, so that it is neither counted nor dropped itself.
    MakeRoomIn(*group);
    // The reference is to the voice on the heap, so it holds even when the vector grows.
    Voice& voice = *stage->voices.emplace_back(std::make_unique<Voice>(group, PickVariation(*group), options));
    // No time passes, but a sound without delay gets its chance to begin, and to be noted, before
    // the handle is returned.
    Advance(voice, 0);
    return SoundHandle(voice);
}

void Audio::FireEvent(std::string_view event) {
    if (const Asset<SoundEvent> found = Find<SoundEvent>(event)) {
        Play(found->sound);
    }
}

void Audio::StopGroup(std::string_view group) {
    StopIf([group](const Voice& voice) { return voice.Group().name == group; });
}

void Audio::FadeOutFollowers(Ref<Object> object, float seconds) {
    for (const std::unique_ptr<Voice>& voice : stage->voices) {
        if (voice->Follows(object)) {
            // The voice stays in the list while it fades; Update removes it once it is over.
            voice->FadeOut(seconds);
        }
    }
}

void Audio::StopBus(std::string_view bus) {
    if (Find<SoundBus>(bus)) {
        StopIf([bus](const Voice& voice) { return voice.Group().bus->name == bus; });
    }
}

void Audio::PauseBus(std::string_view bus) {
    HoldBus(bus, true);
}

void Audio::ResumeBus(std::string_view bus) {
    HoldBus(bus, false);
}

void Audio::SetPaused(bool paused) {
    stage->isPaused = paused;
    for (const std::unique_ptr<Voice>& voice : stage->voices) {
        // Zero seconds give each voice a turn right after the flag has changed, without waiting
        // for the next frame.
        Advance(*voice, 0);
    }
    Music::Advance(0);
}

bool Audio::IsPaused() {
    return stage->isPaused;
}

bool Audio::IsPlaying(std::string_view group) {
    // Stricter than the handle's IsPlaying, which is also true for a delayed or paused sound.
    return std::ranges::any_of(stage->voices, [group](const std::unique_ptr<Voice>& voice) {
        return voice->Group().name == group && voice->HasBegun() && !voice->IsPaused();
    });
}

const std::deque<std::string>& Audio::History() {
    return record->history;
}

int Audio::TimesPlayed(std::string_view group) {
    // Uses find, so that asking about a group adds no entry for it.
    const auto found = record->timesPlayed.find(group);
    return found == record->timesPlayed.end() ? 0 : found->second;
}

void Audio::Update() {
    for (const std::unique_ptr<Voice>& voice : stage->voices) {
        Advance(*voice, Time::RealDelta());
    }
    // Kept out of the loop above, because erasing there would upset the iteration.
    StopIf([](const Voice& voice) { return voice.IsOver(); });
    Music::Advance(Time::RealDelta());
}
