#pragma once

#include "engine/animation/skeleton/Rig.h"
#include "engine/assets/ContentFaults.h"
#include "engine/assets/Xml.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads a rig's file, and those of the rigs it is based on. docs/content.md describes the format.
class RigReader {
public:
    /// Throws `ContentError`.
    static Rig Read(std::string_view name);

private:
    /// A skin as far as it is known before the last animation has named its attachments.
    struct SkinDraft {
        XmlNode node;
        std::vector<std::string> artFolders;
        /// The <Bone> elements that change its build, in the order in which they apply.
        std::vector<XmlNode> build;
    };

    /// What the sprites of a slot are checked against.
    struct SlotDraft {
        bool optional = false;
        /// Where each attachment was first named.
        std::vector<std::string> namedAt;
    };

    void ReadFile(std::string_view name, int depth);
    void ReadBase(const XmlNode& root, int depth);
    void ReadBone(const XmlNode& node, std::optional<int> parent);
    void ReadSlot(const XmlNode& node);
    void ReadSkin(const XmlNode& node);
    void ReadAnimation(const XmlNode& node);
    void ReadBoneKeys(const XmlNode& node, RigAnimation& animation) const;
    void ReadSlotKeys(const XmlNode& node, RigAnimation& animation);

    /// The index of the slot's attachment of this name, which is added when it is new.
    int NameAttachment(int slot, std::string_view name, const XmlNode& node);

    RigSkin FinishSkin(const std::string& name);
    /// The full name of the sprite that the skin shows for this attachment.
    std::optional<std::string> FindSprite(const SkinDraft& skin, std::string_view attachment) const;
    void CheckOptionalAttachments();

    Rig _rig;
    std::vector<SlotDraft> _slots;
    std::map<std::string, SkinDraft> _skins;
    /// Those of the last file that had any: a rig with skins of its own does not offer those of its base.
    std::vector<std::string> _offeredSkins;
    std::vector<std::string> _sharedArtFolders;
    ContentFaults _faults;
};
