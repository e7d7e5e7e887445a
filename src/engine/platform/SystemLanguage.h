#pragma once

/// The languages that a device can be set to, named as `Device::Language` names them.
enum class SystemLanguage {
    Unknown = -1,
    English,
    German,
    French,
    Italian,
    Spanish,
    Portuguese,
    Russian,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    Polish,
    Swedish,
    Danish,
    Norwegian,
    Finnish,
    Turkish,
    Greek,
    Czech,
    Hungarian,
    Ukrainian,
};
