#pragma once

#include "engine/scene/Component.h"

class Label;

/// Makes the label on its object count toward a number. The label's text is the count, so it must always be a number
/// between the prefix and the suffix.
class TextValueUpdater final : public Component {
public:
    static void Describe(Schema<TextValueUpdater>& schema);

    const std::string& Prefix() const { return _prefix; }
    const std::string& Suffix() const { return _suffix; }
    /// These keep the number that is shown.
    void SetPrefix(std::string prefix) { Reframe(_prefix, std::move(prefix)); }
    void SetSuffix(std::string suffix) { Reframe(_suffix, std::move(suffix)); }

    int TargetValue() const { return _targetValue; }
    void SetTargetValue(int value);
    void AddTargetValue(int amount) { SetTargetValue(_targetValue + amount); }
    /// Shows the value at once.
    void SetValue(int value);

    /// The number that is shown. Throws `FormatError` when the label holds something else.
    int GetTempValue() const;
    bool IsCounterFull() const { return GetTempValue() == _targetValue; }
    std::string FormattedText(int value) const;

    void OnUpdate() override;

    Event<int> TargetValueChangedEvent;

private:
    Label& TextField() const;
    void Reframe(std::string& affix, std::string text);

    std::string _prefix;
    std::string _suffix;
    int _targetValue = 0;
};
