/*
 * Builds an animator's graph from its XML file and finds states and parameters by name. The reader
 * first declares parameters and states, then fills in the states and turns the names in
 * transitions into indices, so the two lists must keep their order once declared. Faults are
 * gathered on the way and thrown together at the end, so a graph reaches the caller only when its
 * file had none.
 */
#include "engine/animation/animator/AnimatorGraph.h"

#include "engine/assets/ContentFaults.h"
#include "engine/scene/TypeInfo.h"

namespace {

using Kind = AnimatorGraph::Parameter::Kind;

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

/// Reads in two rounds, names first, so that a transition may lead to a state further down.
class GraphReader {
public:
    explicit GraphReader(AnimatorGraph& graph) : _graph(graph) {}

    void Read(const XmlNode& root) {
        // Stands outside any attempt, so a fault here ends the reading at once instead of being
        // gathered with the rest.
        root.AllowOnly({});
        for (const XmlNode& element : root.Children()) {
            _faults.Attempt([&] { Declare(element); });
        }
        if (_graph.states.empty()) {
            _faults.Note(fmt::format("{}: an animator needs a state", root.Where()));
        }
        for (const XmlNode& element : root.Children()) {
            _faults.Attempt([&] {
                // A state without a name has already failed in the first round; skipping it here
                // avoids noting the same fault twice.
                if (element.Name() == "State" && element.Has("name")) {
                    ReadState(element);
                } else if (element.Name() == "Transition") {
                    _graph.transitions.push_back(ReadTransition(element));
                }
            });
        }
        _faults.ThrowIfAny();
    }

private:
    void Declare(const XmlNode& element) {
        if (const std::optional<Kind> kind = ParseEnum<Kind>(element.Name())) {
            element.AllowOnly({"name", "value"});
            // A Bool is written as a truth value and stored as 0 or 1, the other kinds as whole
            // numbers. Without the attribute the parameter begins at 0.
            const int initial = *kind == Kind::Bool ? element.Get("value", false) : element.Get("value", 0);
            _graph.parameters.push_back({element.Get("name"), *kind, initial});
        } else if (element.Name() == "State") {
            DeclareState(element);
        } else if (element.Name() != "Transition") {
            element.Fail(fmt::format("an animator has no <{}>", element.Name()));
        }
    }

    void DeclareState(const XmlNode& element) {
        if (_graph.FindState(element.Get("name"))) {
            element.Fail("there is already a state of this name");
        }
        _graph.states.push_back({element.Get("name")});
        // The first state to name a trigger declares it, with the defaults: kind `Trigger`,
        // initially 0. Further states that name it share the parameter.
        if (element.Has("trigger") && !_graph.FindParameter(element.Get("trigger"))) {
            _graph.parameters.push_back({element.Get("trigger")});
        }
    }

    void ReadState(const XmlNode& element) {
        // Attempted on its own, so that after a stray attribute the rest of the state is still
        // checked.
        _faults.Attempt([&] { element.AllowOnly({"name", "length", "loop", "trigger", "next"}); });
        const int index = StateNamedBy(element, "name");
        // The reference holds because this round adds no states; growing the list would leave it
        // dangling.
        AnimatorGraph::State& state = _graph.states[index];
        for (const XmlNode& child : element.Children()) {
            _faults.Attempt([&] { ReadStateChild(child, state); });
        }
        // By now the children have raised the length to the latest track end or event: a track of
        // 0.5 and an event at 0.8 make 0.8. The attribute replaces that result, longer or shorter,
        // so it has to be read after them.
        state.length = element.Get("length", state.length);
        state.loops = element.Get("loop", false);
        // Puts the latest event at the back, where the check below looks for it. Being stable, the
        // sort keeps events of the same moment in the file's order.
        std::ranges::stable_sort(state.events, {}, &AnimatorGraph::ClipEvent::time);
        if (state.loops && state.length <= 0) {
            element.Fail("a loop needs a length");
        }
        if (!state.events.empty() && state.events.back().time > state.length) {
            element.Fail("an event lies beyond the state's length");
        }

        if (element.Has("trigger")) {
            // A shorthand for a transition from every state. Its one condition takes the default
            // value 1, which is what `SetTrigger` stores, and it does not wait for a clip's end.
            _graph.transitions.push_back({index, {{*_graph.FindParameter(element.Get("trigger"))}}});
        }
        if (element.Has("next")) {
            // Comes after the transitions read from the children, and depends on nothing but the
            // clip's end.
            state.transitions.push_back({.to = StateNamedBy(element, "next"), .atEnd = true});
        }
    }

    void ReadStateChild(const XmlNode& child, AnimatorGraph::State& state) const {
        if (child.Name() == "Track") {
            state.length = std::max(state.length, state.tracks.emplace_back(child).Length());
        } else if (child.Name() == "Event") {
            state.length = std::max(state.length, state.events.emplace_back(ReadEvent(child)).time);
        } else if (child.Name() == "Transition") {
            state.transitions.push_back(ReadTransition(child));
        } else {
            child.Fail(fmt::format("a state has no <{}>", child.Name()));
        }
    }

    static AnimatorGraph::ClipEvent ReadEvent(const XmlNode& element) {
        element.AllowOnly({"time", "call", "argument"});
        if (!TypeInfo::AnyHasHandler(element.Get("call"))) {
            element.Fail(fmt::format("no component has the handler {}", element.Get("call")));
        }
        return {element.Get<float>("time"), element.Get("call"), element.Get<std::string>("argument", "")};
    }

    AnimatorGraph::Transition ReadTransition(const XmlNode& element) const {
        element.AllowOnly({"to", "when", "atEnd"});
        AnimatorGraph::Transition transition{StateNamedBy(element, "to")};
        const auto when = element.Get<std::string>("when", "");
        for (const std::string_view word : SplitWords(when)) {
            transition.conditions.push_back(ReadCondition(element, word));
        }
        // Without conditions a transition waits for the clip's end by default, as it would
        // otherwise be open from the first moment. With conditions the default is not to wait.
        transition.atEnd = element.Get("atEnd", transition.conditions.empty());
        return transition;
    }

    /// "Open", "!Open" or "Step=2".
    AnimatorGraph::Condition ReadCondition(const XmlNode& element, std::string_view word) const {
        const bool negated = word.starts_with('!');
        const std::size_t equals = word.find('=');
        // Cuts the value off first, then the "!": "Step=2" gives "Step" and "!Open" gives "Open".
        // The results are {Step, 2} and {Open, 0}, while a plain "Open" gives {Open, 1}.
        const std::optional<int> parameter = _graph.FindParameter(word.substr(0, equals).substr(negated ? 1 : 0));
        const bool comparesInt = equals != std::string_view::npos;
        // An Int needs "=", the other kinds must not have it, and "!Step=2" is refused. The test
        // for a missing parameter comes first because the next one dereferences it.
        if (!parameter || comparesInt != (_graph.parameters[*parameter].kind == Kind::Int) ||
            (negated && comparesInt)) {
            element.Fail(fmt::format("\"{}\" fits no parameter", word));
        }
        try {
            // A parse error does not know its place in the file, so it is raised again through the
            // element.
            return {*parameter, comparesInt ? Parse<int>(word.substr(equals + 1)) : !negated};
        } catch (const std::invalid_argument& error) {
            element.Fail(error.what());
        }
    }

    int StateNamedBy(const XmlNode& element, std::string_view attribute) const {
        const std::optional<int> state = _graph.FindState(element.Get(attribute));
        if (!state) {
            // `Fail` must not return, since the empty optional is dereferenced below.
            element.Fail(fmt::format("there is no state \"{}\"", element.Get(attribute)));
        }
        return *state;
    }

    AnimatorGraph& _graph;
    ContentFaults _faults;
};

} // namespace

Asset<AnimatorGraph> AnimatorGraph::Load(std::string_view name) {
    auto graph = std::make_shared<AnimatorGraph>();
    GraphReader(*graph).Read(XmlNode::Read(fmt::format("animators/{}.xml", name)));
    return graph;
}

std::optional<int> AnimatorGraph::FindState(std::string_view wanted) const {
    return IndexOf(states, wanted);
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view wanted) const {
    return IndexOf(parameters, wanted);
}
