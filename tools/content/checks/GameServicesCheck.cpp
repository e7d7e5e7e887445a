/*
 * Holds the catalogue of the local game services against the game, in two steps: each
 * achievement's icon must exist as a sprite, then each achievement asset must be found in the
 * catalogue by its id. A missing sprite throws out of the outer Guard, so it ends the check before
 * the assets are compared. The assets have a Guard each inside ForEach, so one unknown id does not
 * hide the next.
 */
#include "content/check/ContentCheck.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "game/progression/achievements/AchievementSO.h"
#include "providers/gameservices/local/GameServicesCatalog.h"

namespace {

/// The platform knows every achievement that the game reports, and has a picture for each of its own.
class GameServicesCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        if (!inspection.Covers(GameServicesCatalog::File)) {
            return;
        }
        inspection.Guard(GameServicesCatalog::File, [&] {
            const GameServicesCatalog catalog = GameServicesCatalog::Load();
            for (const AchievementDefinition& achievement : catalog.achievements) {
                if (!Sprite::Exists(achievement.icon)) {
                    throw ContentError(
                        fmt::format("the achievement \"{}\" has no sprite \"{}\"", achievement.id, achievement.icon));
                }
            }
            inspection.ForEach("assets/achievements", ".xml", [&](const std::string& name) {
                // ForEach cuts off folder and extension: "assets/achievements/First.xml" arrives
                // as "First" and is loaded as "achievements/First".
                const Ref<AchievementSO> asset = DataAsset::Load<AchievementSO>("achievements/" + name);
                if (!catalog.Find(asset->GooglePlay_Id)) {
                    throw ContentError(fmt::format("achievements/{}: the game services know no achievement \"{}\"",
                                                   name, asset->GooglePlay_Id));
                }
            });
        });
    }
};

} // namespace

REGISTER_CONTENT_CHECK(GameServicesCheck);
