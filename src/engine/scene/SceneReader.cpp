/*
 * Turns a scene or template file into a tree of objects. A first pass walks the XML, makes the
 * objects and attaches components, noting each component element in a pending list. Once the tree
 * stands, that list is walked twice, to read fields and then to validate. Faults gather in the
 * field reader and are thrown after each of these stages. The pending list points into the XML,
 * which must outlive the read.
 */
#include "engine/scene/SceneReader.h"

#include "engine/scene/Template.h"
#include "engine/scene/TypeInfo.h"

namespace {

// `Find` follows "..", so a path can lead out of the enclosing object; the second test refuses
// that.
Object& ObjectAt(const Object& enclosing, const std::string& path) {
    const Ref<Object> found = enclosing.Find(path);
    if (!found || !found->IsWithin(enclosing)) {
        throw std::invalid_argument(fmt::format("there is no object \"{}\" in \"{}\"", path, enclosing.Name()));
    }
    return *found;
}

} // namespace

std::unique_ptr<Object> SceneReader::ReadScene(std::string_view path) {
    const XmlNode root = XmlNode::Read(path);
    if (root.Name() != "Scene") {
        root.Fail("a scene begins with <Scene>");
    }
    root.AllowOnly({});
    return SceneReader().Read(root.Children());
}

std::unique_ptr<Object> SceneReader::ReadTemplate(std::string_view path) {
    const XmlNode root = XmlNode::Read(path);
    return SceneReader().Read({&root, 1});
}

std::unique_ptr<Object> SceneReader::Read(std::span<const XmlNode> roots) {
    auto holder = std::make_unique<Object>();
    for (const XmlNode& root : roots) {
        _fields.Try(root, root.Name(), [&] {
            if (root.Name() != "Object") {
                root.Fail(fmt::format("expected <Object>, not <{}>", root.Name()));
            }
            AddObject(root, *holder);
        });
    }
    for (const PendingComponent& pending : _pending) {
        ReadComponent(pending);
    }
    // Stops before validation, so `Validate` never runs on a component whose fields failed to
    // read.
    _fields.ThrowFaults();

    for (const PendingComponent& pending : _pending) {
        _fields.Try(*pending.element, pending.element->Name(), [&] { pending.component->Validate(); });
    }
    _fields.ThrowFaults();
    return holder;
}

void SceneReader::AddObject(const XmlNode& element, Object& enclosing) {
    Object& parent = element.Has("parent") ? ObjectAt(enclosing, element.Get("parent")) : enclosing;
    // Worked out before the new object joins the parent. With three children and `before` naming
    // the second, the place is 1; without `before` it is 3, the end.
    const int place =
        element.Has("before") ? ObjectAt(parent, element.Get("before")).SiblingIndex() : parent.ChildCount();
    Object& object = element.Has("template") ? *element.Get<Template>("template").Instantiate(parent)
                                             : *parent.CreateChild(element.Get("name"));
    object.SetSiblingIndex(place);
    _fields.ReadAttributes(TypeInfo::Of(object), &object, element, {"template", "parent", "before"});
    Fill(element, object);
}

void SceneReader::OverrideObject(const XmlNode& element, Object& enclosing) {
    Object& object = ObjectAt(enclosing, element.Get("path"));
    _fields.ReadAttributes(TypeInfo::Of(object), &object, element, {"path"});
    Fill(element, object);
}

void SceneReader::Fill(const XmlNode& element, Object& object) {
    object.MarkChanged();
    // Counted before the child elements are read, so that components they attach are not taken for
    // inherited ones.
    const std::size_t inheritedCount = object.Components().size();
    for (const XmlNode& child : element.Children()) {
        _fields.Try(child, child.Name(), [&] {
            if (child.Name() == "Object") {
                AddObject(child, object);
            } else if (child.Name() == "Override") {
                OverrideObject(child, object);
            } else {
                AddComponent(child, object, inheritedCount);
            }
        });
    }
}

/// An element that names a component which came with the template sets that one's fields.
void SceneReader::AddComponent(const XmlNode& element, Object& object, std::size_t inheritedCount) {
    const TypeInfo* type = TypeInfo::Find(element.Name());
    if (!type) {
        throw std::invalid_argument("there is no such component");
    }
    for (const auto& inherited : object.Components().first(inheritedCount)) {
        if (&inherited->Type() == type) {
            _pending.push_back({inherited.get(), &element});
            return;
        }
    }
    // Two elements of a type that was not inherited attach two components. Required fields are
    // checked only here; an element for an inherited component may leave them out.
    _pending.push_back({&object.AttachComponent(*type), &element});
    _fields.CheckRequired(*type, element);
}

void SceneReader::ReadComponent(const PendingComponent& pending) {
    Component& component = *pending.component;
    const XmlNode& element = *pending.element;
    _fields.SetScope(&component.GetObject());
    _fields.Try(element, "enabled", [&] { component.SetEnabled(element.Get("enabled", component.IsEnabled())); });
    // The cast gives the address of the whole object, from which a schema's field locators cast
    // back to the class. A `Component` pointer may differ from it under multiple inheritance.
    _fields.ReadFields(component.Type(), dynamic_cast<void*>(&component), element, {"enabled"});
}
