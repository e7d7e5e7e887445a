#pragma once

#include "engine/scene/FieldReader.h"

#include <memory>
#include <span>

class Component;

/// Builds the objects of one scene or template file, without running any hook. docs/content.md has the format.
class SceneReader {
public:
    /// Both answer an unnamed object that holds the file's roots, or throw a `ContentError` with every fault.
    static std::unique_ptr<Object> ReadScene(std::string_view path);
    static std::unique_ptr<Object> ReadTemplate(std::string_view path);

private:
    struct PendingComponent {
        Component* component;
        const XmlNode* element;
    };

    std::unique_ptr<Object> Read(std::span<const XmlNode> roots);

    void AddObject(const XmlNode& element, Object& enclosing);
    void OverrideObject(const XmlNode& element, Object& enclosing);
    void Fill(const XmlNode& element, Object& object);
    void AddComponent(const XmlNode& element, Object& object, std::size_t inheritedCount);
    void ReadComponent(const PendingComponent& pending);

    FieldReader _fields;
    /// Their fields are read once every object exists, so that a path can lead anywhere in the file.
    std::vector<PendingComponent> _pending;
};
