#pragma once

#include "engine/assets/Xml.h"
#include "engine/scene/BindableEvent.h"

#include <initializer_list>

class Object;
class TypeInfo;

/// Fills declared fields from one content file. It reads on after a fault, so that all of them are reported at once.
class FieldReader {
public:
    /// A field is given as an attribute or as a child element of its name. Attributes in `reserved` are passed over.
    void ReadFields(const TypeInfo& type, void* instance, const XmlNode& element,
                    std::initializer_list<std::string_view> reserved = {});
    /// For elements whose children are not fields.
    void ReadAttributes(const TypeInfo& type, void* instance, const XmlNode& element,
                        std::initializer_list<std::string_view> reserved);
    void CheckRequired(const TypeInfo& type, const XmlNode& element);

    /// Runs `work`, and notes an exception from it as a fault of that element.
    template <class Work>
    void Try(const XmlNode& element, std::string_view subject, Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            NoteFault(element, subject, error);
        }
    }

    bool HasFaults() const { return !_faults.empty(); }
    /// Throws one `ContentError` with a line for each fault, if there were any.
    void ThrowFaults() const;

    /// The object whose fields are being read: paths start from it.
    void SetScope(Object* scope) { _scope = scope; }

    /// Looks for the path below the scope, then below each object above it; "/" begins at the top of the file and
    /// "." or ".." at the scope only. Throws when nothing is there.
    Object& FindObject(std::string_view path) const;
    std::vector<Binding> ReadBindings(std::string_view text, bool eventHasArgument) const;

    /// The items of "a, b, c", without the white space around them.
    static std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');

private:
    void NoteFault(const XmlNode& element, std::string_view subject, const std::exception& error);
    Binding ReadBinding(std::string_view text, bool eventHasArgument) const;
    Owner& FindReceiver(std::string_view text) const;

    Object* _scope = nullptr;
    std::string _faults;
};
