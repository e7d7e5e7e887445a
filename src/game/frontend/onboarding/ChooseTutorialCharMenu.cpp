/*
 * Leads a new player through choosing a partner, a nickname and a picture, with handlers for the
 * button steps and routines for the timed ones between them. CharacterPicked asks for
 * confirmation, NotSure goes back to the choice, and Sure saves the partner and has her message
 * typed out. CharacterMsg then opens the nickname panel or, where the configuration leaves it out,
 * goes straight to the last message. Both branches end on the same panel, which
 * CharacterNickNameMsg closes. The choice is carried between steps in _charIndex, _charPickedName
 * and _nickName.
 */
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"
#include "game/data/config/Config.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/Keystrokes.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/onboarding/AvatarHolder.h"
#include "game/frontend/onboarding/AvatarRepoInfo.h"
#include "game/frontend/onboarding/ProfanityFilter.h"

REGISTER_COMPONENT(ChooseTutorialCharMenu);

using PlayerData::Profile;

namespace {

// A message of 100 keystrokes takes at least 2 seconds.
constexpr float TypingSecondsPerLetter = 0.02f;
constexpr float PickBeatSeconds = 0.5f;
constexpr float PanelChangeSeconds = 1;

/// Set on the device while the menu is open. The partner and the nickname are saved before its last message, so a
/// relaunch until then would otherwise never finish it.
constexpr std::string_view MenuUnfinished = "ChooseTutorialCharMenuOpen";

// FillAvatarList, CoConfirmCharacter and CharacterMsg each ask this, so a further step that
// differs between the two branches has to ask it too.
bool SkipsNickname() {
    return !*GameConfig::Config::NicknameAvatarTutorialEnabled;
}

// Without a profile nothing is saved and the menu carries on.
void SaveAvatar(const std::string& nickname, int avatarIndex) {
    if (const Ref<Profile> profile = Profile::Instance()) {
        profile->SetAvatarData(nickname, avatarIndex);
    }
}

} // namespace

void ChooseTutorialCharMenu::Describe(Schema<ChooseTutorialCharMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("popups", &ChooseTutorialCharMenu::_popups);
    schema.Required("areYouSurePopup", &ChooseTutorialCharMenu::_areYouSurePopup);
    schema.Required("errorPopup", &ChooseTutorialCharMenu::_errorPopup);
    schema.Required("avatarPrefab", &ChooseTutorialCharMenu::_avatarPrefab);
    schema.Required("avatarParent", &ChooseTutorialCharMenu::_avatarParent);
    schema.Required("charSprites", &ChooseTutorialCharMenu::_charSprites);
    schema.Field("charImages", &ChooseTutorialCharMenu::_charImages);
    schema.Field("nameText", &ChooseTutorialCharMenu::_nameText);
    schema.Required("pickCharText", &ChooseTutorialCharMenu::_pickCharText);
    schema.Required("areYouSureText", &ChooseTutorialCharMenu::_areYouSureText);
    schema.Required("pickedCharText", &ChooseTutorialCharMenu::_pickedCharText);
    schema.Required("nicknameText", &ChooseTutorialCharMenu::_nicknameText);
    schema.Required("errorText", &ChooseTutorialCharMenu::_errorText);
    schema.Required("youSureNameText", &ChooseTutorialCharMenu::_youSureNameText);
    schema.Required("enterNickName", &ChooseTutorialCharMenu::_enterNickName);
    schema.Required("areYouSureYes", &ChooseTutorialCharMenu::_areYouSureYes);
    schema.Required("areYouSureNo", &ChooseTutorialCharMenu::_areYouSureNo);
    schema.Required("inputFieldNickName", &ChooseTutorialCharMenu::_inputFieldNickName);
    schema.Required("charAnimator", &ChooseTutorialCharMenu::_charAnimator);
    schema.Required("profanityFilter", &ChooseTutorialCharMenu::_profanityFilter);
    schema.Required("janetSpine", &ChooseTutorialCharMenu::_janetSpine);
    schema.Required("monicaSpine", &ChooseTutorialCharMenu::_monicaSpine);
    schema.Required("oliviaSpine", &ChooseTutorialCharMenu::_oliviaSpine);
    schema.Handler("CharacterPicked", &ChooseTutorialCharMenu::CharacterPicked);
    schema.Handler("Sure", &ChooseTutorialCharMenu::Sure);
    schema.Handler("NotSure", &ChooseTutorialCharMenu::NotSure);
    schema.Handler("CharacterMsg", &ChooseTutorialCharMenu::CharacterMsg);
    schema.Handler("NickName", &ChooseTutorialCharMenu::NickName);
    schema.Handler("ConfirmNickNameError", &ChooseTutorialCharMenu::ConfirmNickNameError);
    schema.Handler("CharacterNickNameMsg", &ChooseTutorialCharMenu::CharacterNickNameMsg);
}

void ChooseTutorialCharMenu::Show() {
    Open([](ChooseTutorialCharMenu& menu) { menu.Init(); });
}

// No profile means no menu. Where the nickname is skipped, FillAvatarList saves the default one as
// soon as the menu opens, so from then on only the partner and the device flag can still ask for
// the menu.
bool ChooseTutorialCharMenu::IsNeeded() {
    const Ref<Profile> profile = Profile::Instance();
    return profile && (!profile->TutorialCharacter() || !profile->AvatarDataInfo().NickName ||
                       Preferences::GetInt(MenuUnfinished) != 0);
}

ChooseTutorialCharMenu::Partner ChooseTutorialCharMenu::PartnerAt(int nameIndex) {
    switch (nameIndex) {
    case 1: return Partner::Monica;
    case 2: return Partner::Olivia;
    default: return Partner::Janet;
    }
}

// These names are more than labels: they are the keys for the shown name, the animator's triggers,
// the value saved in the profile and the value reported to analytics. Renaming one means changing
// all of those together.
std::string_view ChooseTutorialCharMenu::NameOf(Partner partner) {
    switch (partner) {
    case Partner::Monica: return "Monica";
    case Partner::Olivia: return "Olivia";
    case Partner::Janet: break;
    }
    return "Janet";
}

// Empty when the partner's skeleton is not there; the callers then skip her animation and go on
// with the rest of the step.
SkeletonGraphic* ChooseTutorialCharMenu::SpineOf(Partner partner) const {
    const Ref<SkeletonGraphic>& spine = partner == Partner::Monica   ? _monicaSpine
                                        : partner == Partner::Olivia ? _oliviaSpine
                                                                     : _janetSpine;
    return spine ? spine.Get() : nullptr;
}

void ChooseTutorialCharMenu::Init() {
    // Written out at once, before anything is shown, so that the flag survives if the game is
    // closed at any later point of the menu.
    Preferences::SetInt(MenuUnfinished, 1);
    Preferences::Save();
    _pickCharText->SetText(Utils::Localize("TutorialChooseChar"));
    // All panels are hidden before the routine below starts, because that routine shows the first
    // one; hiding them afterwards could undo it.
    for (int panel = 0; panel < int(_popups.size()); ++panel) {
        SetPanel(panel, false);
    }
    _areYouSurePopup->SetActive(false);
    StartRoutine(CoWaitForLoadingScreen());
    FillAvatarList();
}

void ChooseTutorialCharMenu::FillAvatarList() {
    const Ref<AvatarRepoInfo> repo = AvatarRepoInfo::Instance();
    const std::vector<Ref<AvatarItemInfo>> free =
        repo ? repo->GetAllNonPremiumAvatars() : std::vector<Ref<AvatarItemInfo>>();
    // The count covers the free pictures only, since premium ones get no tile here.
    const int count = int(free.size());
    for (const Ref<AvatarItemInfo>& item : free) {
        const Ref<AvatarHolder> tile = _avatarPrefab.Instantiate<AvatarHolder>(*_avatarParent);
        tile->SetAvatar(*item, AvatarHolder::AvatarState::Tutorial, count, *_avatarParent, *this);
        _avatars.push_back(tile);
    }
    const std::string defaultName = Utils::Localize("TutorialDefaultUsername");
    // The tiles exist by now in either case. Without the nickname step nothing later would save an
    // avatar, so the default name and the picture at place 0 are saved here.
    if (SkipsNickname()) {
        _nickName = defaultName;
        SaveAvatar(_nickName, 0);
        return;
    }
    _inputFieldNickName->SetText(defaultName);
    if (!_avatars.empty()) {
        _avatarHolder = _avatars.front();
        _avatarHolder->SetSelected(true);
    }
}

// An index outside the list or an empty entry is ignored, so callers need not check how many
// panels the menu has.
void ChooseTutorialCharMenu::SetPanel(int index, bool active) {
    if (index >= 0 && index < int(_popups.size()) && _popups[index]) {
        _popups[index]->SetActive(active);
    }
}

Routine ChooseTutorialCharMenu::CoWaitForLoadingScreen() {
    // The loading screen is looked up again at each check, so the wait ends when it is hidden and
    // also when there is none.
    co_await While([] {
        const Ref<LoadingScreen> loading = LoadingScreen::Instance();
        return loading && loading->IsDisplayed();
    });
    SetPanel(ChoosePanel, true);
}

// The first pick counts and further ones are ignored until NotSure clears _charPicked. The index
// is kept as the button passed it, so later steps put it through PartnerAt: an index of 7 stays 7
// in _charIndex but stands for Janet.
void ChooseTutorialCharMenu::CharacterPicked(int nameIndex) {
    if (_charPicked) {
        return;
    }
    _charIndex = nameIndex;
    _charPicked = true;
    _charPickedName = std::string(NameOf(PartnerAt(nameIndex)));
    _youSureNameText->SetText(Utils::Localize(_charPickedName));
    StartRoutine(CoPickCharacter());
}

Routine ChooseTutorialCharMenu::CoPickCharacter() {
    if (SkeletonGraphic* spine = SpineOf(PartnerAt(_charIndex))) {
        Skeleton& skeleton = spine->GetSkeleton();
        // The track is cleared before queueing, so the celebration starts now rather than after
        // whatever was still queued there, and the setup pose leaves nothing over from the
        // animation it cuts short.
        skeleton.SetToSetupPose();
        skeleton.ClearTrack(0);
        skeleton.Queue("Celebrate", Playback::Once, 0);
    }
    _charAnimator->SetTrigger(_charPickedName);
    // The text changes half a second after the pick and the question follows half a second later,
    // so the pop-up appears after about 1 second.
    co_await Seconds(PickBeatSeconds);
    _pickCharText->SetText(Utils::Localize("TutorialPickedChar"));
    co_await Seconds(PickBeatSeconds);
    _areYouSureText->SetText(Utils::Localize("TutorialPickedCharSure"));
    _areYouSurePopup->SetActive(true);
    // Needed on a second pick, as NotSure disabled both buttons.
    _areYouSureYes->SetInteractable(true);
    _areYouSureNo->SetInteractable(true);
    _charAnimator->SetTrigger("YouSureMoveIn");
}

// Takes the pick back: the partner plays her disappointed animation and returns to idling, and the
// choice is open again. Nothing has to be undone in the profile, since only Sure writes the
// partner there.
void ChooseTutorialCharMenu::NotSure() {
    _areYouSureYes->SetInteractable(false);
    _areYouSureNo->SetInteractable(false);
    _pickCharText->SetText(Utils::Localize("TutorialChooseChar"));
    _areYouSurePopup->SetActive(false);
    const Partner partner = PartnerAt(_charIndex);
    if (SkeletonGraphic* spine = SpineOf(partner)) {
        Skeleton& skeleton = spine->GetSkeleton();
        skeleton.SetToSetupPose();
        skeleton.ClearTrack(0);
        // Janet's skeleton spells this animation with spaces, the other two with underscores. The
        // looping Idle is queued behind it and takes over once it has played.
        skeleton.Queue(partner == Partner::Janet ? "Lose Round Start" : "Lose_Round_Start", Playback::Once, 0);
        skeleton.Queue("Idle", Playback::Loop, 0);
    }
    // Without this, CharacterPicked would ignore the next pick.
    _charPicked = false;
    _charAnimator->SetTrigger("MoveBackChar");
}

void ChooseTutorialCharMenu::Sure() {
    _areYouSureYes->SetInteractable(false);
    _areYouSurePopup->SetActive(false);
    if (const Ref<Profile> profile = Profile::Instance()) {
        // Saved before the nickname step, so if the game is closed after this point, the partner
        // alone no longer shows that the menu is unfinished.
        profile->SetTutorialCharacter(_charPickedName);
    }
    // By the partner, so that an index that stands for Janet shows her too.
    const int partner = int(PartnerAt(_charIndex));
    // The sprites follow the order of Partner. With only two of them, Olivia's 2 is out of range
    // and the images get an empty sprite.
    const Asset<Sprite> portrait = partner < int(_charSprites.size()) ? _charSprites[partner] : nullptr;
    for (const Ref<Image>& image : _charImages) {
        image->SetSprite(portrait);
    }
    const std::string shownName = Utils::Localize(_charPickedName);
    for (const Ref<Label>& label : _nameText) {
        label->SetText(shownName);
    }
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        // Reports the untranslated name, so that the value is the same in every language.
        analytics->ReportEvent("PROFILE.PARTNER_SELECTED", "partnerName", _charPickedName);
    }
    StartRoutine(CoConfirmCharacter());
}

Routine ChooseTutorialCharMenu::CoConfirmCharacter() {
    _charAnimator->SetTrigger("MoveOut");
    // TypingDelay adds to what the label already holds, so the label is emptied before its panel
    // shows.
    _pickedCharText->SetText("");
    SetPanel(PartnerMessagePanel, true);
    const std::string message = Utils::Localize(SkipsNickname() ? "TutorialPickCharABTest" : "TutorialPickChar");
    co_await Seconds(PanelChangeSeconds);
    // The panel being left stays active for the second in which the animator moves it out; hiding
    // it earlier would cut that short.
    SetPanel(ChoosePanel, false);
    co_await TypingDelay(message, _pickedCharText);
}

// Follows the partner's message and is where the two branches part.
void ChooseTutorialCharMenu::CharacterMsg() {
    if (SkipsNickname()) {
        StartRoutine(CoSkipNickname());
        return;
    }
    SetPanel(NicknamePanel, true);
    _charAnimator->SetTrigger("PickedMoveOut");
}

// Keeps the tile's repository index, not its place in this list. The two differ as soon as a
// premium picture stands before it, since this list holds only the free ones. NickName saves it.
void ChooseTutorialCharMenu::SelectAvatar(AvatarHolder& tile) {
    _avatarHolder = tile;
    _avatarIndex = tile.Index();
    AvatarHolder::CentreOn(*_avatarParent, tile);
}

void ChooseTutorialCharMenu::ShowError(const std::string& key) {
    _errorText->SetText(Utils::Localize(key));
    _errorPopup->SetActive(true);
}

// Nothing is saved until the nickname has passed the check. The button is disabled first, so that
// a second press cannot save and start the next message twice; after a refusal
// ConfirmNickNameError enables it again.
void ChooseTutorialCharMenu::NickName() {
    const std::string nickname = _inputFieldNickName->Text();
    _enterNickName->SetInteractable(false);
    if (const std::optional<std::string> error = NicknameFault(nickname, *_profanityFilter)) {
        ShowError(*error);
        return;
    }
    SaveAvatar(nickname, _avatarIndex);
    // Kept exactly as typed; only the message escapes it.
    _nickName = nickname;
    StartRoutine(CoNickname());
}

// The typed text stays in the field, so the player can correct it, whereas the avatar pop-up
// clears it.
void ChooseTutorialCharMenu::ConfirmNickNameError() {
    _errorPopup->SetActive(false);
    _enterNickName->SetInteractable(true);
}

Routine ChooseTutorialCharMenu::CoNickname() {
    _nicknameText->SetText("");
    SetPanel(NicknameMessagePanel, true);
    _charAnimator->SetTrigger("NameMoveOut");
    // The nickname is what the player typed, so none of it may read as a tag.
    const std::string message = Utils::Localize("TutorialNicknameMsg", {Markup::Escape(_nickName)});
    co_await Seconds(PanelChangeSeconds);
    co_await TypingDelay(message, _nicknameText);
}

// Uses the same panel and label as CoNickname, with a message that takes no name, so
// CharacterNickNameMsg can finish either branch.
Routine ChooseTutorialCharMenu::CoSkipNickname() {
    _nicknameText->SetText("");
    SetPanel(NicknameMessagePanel, true);
    _charAnimator->SetTrigger("SkipNickname");
    co_await Seconds(PanelChangeSeconds);
    co_await TypingDelay(Utils::Localize("TutorialNicknameMsgABTest"), _nicknameText);
}

void ChooseTutorialCharMenu::CharacterNickNameMsg() {
    SetPanel(NicknameMessagePanel, false);
    Hide();
    // The flag is removed and saved before the event is raised, so a listener that calls IsNeeded
    // is no longer told of an unfinished menu.
    Preferences::DeleteKey(MenuUnfinished);
    Preferences::Save();
    Events::CharacterTutorialCompleteEvent.Raise();
    // Through the menu manager, so that the menu leaves the stack and gives the back key back.
    Close();
}

// Types the text onto the end of the label, one keystroke at a time; an empty text adds nothing.
// The text is taken by value because `rest` is a view into it across every wait, and callers may
// pass a temporary, as CoSkipNickname does.
Routine ChooseTutorialCharMenu::TypingDelay(std::string text, Ref<Label> label) {
    _typeDelay = true;
    // Set afresh for each message, so hurrying one does not carry over to the next.
    _typingDelay = TypingSecondsPerLetter;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string keystroke = Typing::TakeKeystroke(rest);
        label->SetText(label->Text() + keystroke);
        // Read again on each pass, so a press during the typing takes effect from the next wait
        // on.
        co_await Seconds(_typingDelay);
    }
    _typeDelay = false;
}

// Holding the pointer drops the wait between keystrokes for the rest of the message. Outside
// typing it changes nothing, but a pointer still held when the next message begins hurries that
// one too.
void ChooseTutorialCharMenu::OnUpdate() {
    if (_typeDelay && Input::IsPointerHeld()) {
        _typingDelay = 0;
    }
}
