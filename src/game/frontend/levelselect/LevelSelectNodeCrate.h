#pragma once

#include "game/frontend/levelselect/LevelSelectNodeBase.h"

class Label;
class Wiggle;

namespace PlayerData {
struct CrateData;
}

/// A renovation crate at the level where it is won: closed while it waits, rocking once it can be opened, open once
/// collected.
class LevelSelectNodeCrate final : public LevelSelectNodeBase {
public:
    static void Describe(Schema<LevelSelectNodeCrate>& schema);

    /// The house-wide number of the crate's level, from 1.
    void Setup(int location) { _locationNum = location; }

    LevelSelectNodeType NodeType() const override { return LevelSelectNodeType::Crate; }
    int LocationNum() const { return _locationNum; }
    /// Null without a record at its location.
    PlayerData::CrateData* Data() const { return _crateData; }
    /// Empty without a record.
    std::string RenovationName() const;
    std::string ProgressText() const;

protected:
    void InitNode() override;
    void HandlePrepareForStar() override;
    void HandleReceiveStar() override;
    void HandleClick() override;

private:
    void ShowClosed(bool waiting);

    Ref<Object> _openCrateImage;
    Ref<Object> _closedCrateImage;
    Ref<Wiggle> _closedCrateWiggle;
    Ref<Object> _exclamationMark;
    Ref<Label> _progressText;

    int _locationNum = 0;
    PlayerData::CrateData* _crateData = nullptr;
    bool _lastCrate = false;
    bool _firstCrate = false;
};
