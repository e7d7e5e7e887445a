/*
 * Reads a storyboard from XML and works out how long its film will be. Mistakes are reported
 * through the node they are in, which knows the place. The tune is looked up in the content
 * folder's music, the pictures next to the storyboard itself.
 */
#include "content/video/Storyboard.h"

#include "content/builder/Disk.h"
#include "engine/assets/Xml.h"

namespace {

constexpr float DefaultFade = 0.6f;
constexpr float ShortestFade = 0.04f;
constexpr float ClosestZoom = 4;

std::filesystem::path Existing(const XmlNode& node, const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) {
        node.Fail(fmt::format("there is no {}", path.string()));
    }
    return path;
}

/// A view that would look past the picture's edge is moved back inside.
Storyboard::View ReadView(const XmlNode& shot, std::string_view attribute, Storyboard::View fallback) {
    // A missing attribute takes the fallback through the same checks as a written one.
    const Vec3 view = shot.Get(attribute, Vec3(fallback.centre, fallback.zoom));
    if (view.z < 1 || view.z > ClosestZoom) {
        shot.Fail(fmt::format("{}: expected \"x y zoom\" with a zoom from 1 to {}", attribute, ClosestZoom));
    }
    // Half the view's width. At zoom 2 the centre is held between 0.25 and 0.75; at zoom 1 it can
    // only be 0.5. A zoom below 1 would turn the limits around.
    const float margin = 0.5f / view.z;
    return {glm::clamp(Vec2(view), margin, 1 - margin), view.z};
}

Storyboard::Shot ReadShot(const XmlNode& node, const std::filesystem::path& folder) {
    if (node.Name() != "Shot") {
        node.Fail(fmt::format("unknown element <{}>", node.Name()));
    }
    node.AllowOnly({"picture", "seconds", "fade", "from", "to"});
    Storyboard::Shot shot;
    shot.picture = Existing(node, folder / node.Get("picture"));
    shot.seconds = node.Get<float>("seconds");
    // Even a fade of 0 becomes 0.04 seconds, slightly more than one frame of the film.
    shot.fade = std::max(node.Get("fade", DefaultFade), ShortestFade);
    shot.from = ReadView(node, "from", {});
    // Without "to" the camera stands still, so "from" has to be read first.
    shot.to = ReadView(node, "to", shot.from);
    // Such a shot would add nothing to the film, or even shorten it.
    if (shot.seconds <= shot.fade) {
        node.Fail("a shot must last longer than its fade");
    }
    return shot;
}

} // namespace

Storyboard Storyboard::Read(const std::filesystem::path& path, const std::filesystem::path& contentFolder) {
    const XmlNode root = XmlNode::FromText(Disk::Read(path), path.string());
    root.AllowOnly({"tune", "size", "endpoint"});
    Storyboard board;
    board.tune = Existing(root, contentFolder / "sounds/music" / (root.Get("tune") + ".xml"));
    board.size = root.Get("size", board.size);
    board.endpointPath = root.Get<std::string>("endpoint", "");
    for (const XmlNode& node : root.Children()) {
        board.shots.push_back(ReadShot(node, path.parent_path()));
    }
    if (board.shots.empty()) {
        root.Fail("a storyboard needs a <Shot>");
    }
    return board;
}

// The first shot overlaps nothing, so its fade is put in beforehand to offset the subtraction.
// Shots of 5 and 4 seconds, the second with a fade of 0.6, make 8.4. There must be at least one
// shot.
float Storyboard::Length() const {
    float length = shots.front().fade;
    for (const Shot& shot : shots) {
        length += shot.seconds - shot.fade;
    }
    return length;
}
