/*
 * Writes a line of dialogue into its label over several frames and reports when it is done. Say
 * sets up the state, Update turns time into letters, and ShowWritten copies the part that is out
 * to the label; at the end of the text it waits for a tap or goes to Complete. Complete may hold
 * back for the voice, with Update trying again, before it runs the callback. LateUpdate hides the
 * dialog once nothing is being said; fadeAtFrame_ holds the frame for that, and -1 means no hiding
 * is planned.
 */
#include "platform/dialogue/SayDialog.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Engine::Dialogue {

namespace {

Handle<SayDialog>& ActiveHandle() {
    static Handle<SayDialog> active;
    return active;
}

// Gives null both when the child is missing and when it lacks the component, so a template may
// leave parts out and callers skip them.
template <class T>
T* Part(const Object& root, const char* name) {
    Object* o = root.FindDeep(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// The byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // The lead byte's top bits give the length: 0xC3 >> 5 is 0x6, so 2 bytes; 0xE3 >> 4 is 0xE, so
    // 3. A stray continuation byte counts as 1, so that writing still moves forward.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

SayDialog* SayDialog::Active() {
    return ActiveHandle().Get();
}

void SayDialog::SetActive(SayDialog* dialog) {
    ActiveHandle() = Handle<SayDialog>(dialog);
}

void SayDialog::Awake() {
    if (!Active()) SetActive(this);
    Object* area = Owner().FindDeep(kClickArea);
    // The dialog's own button is tried only when there is no click area object at all.
    Ui::Button* button = area ? area->GetComponent<Ui::Button>() : Owner().GetComponent<Ui::Button>();
    if (button) click_ = button->Clicked.Connect([this] { Tap(); });
}

void SayDialog::OnDestroy() {
    click_.Disconnect();
    onComplete_ = {};
    // The voice sits on a separate object, which would otherwise stay behind.
    if (AudioSource* voice = voice_.Get()) Object::Destroy(voice->Owner());
}

void SayDialog::Show(bool visible) {
    if (visible) fadeAtFrame_ = -1;
    Owner().SetActive(visible);
}

void SayDialog::SetCharacter(const Character* character) {
    if (!character) {
        SetCharacterName({});
        SetCharacterImage({});
        return;
    }
    SetCharacterName(character->nameText, character->nameColor);
    SetCharacterImage(character->portraits.empty() ? std::string() : character->portraits.front());
}

void SayDialog::SetCharacterImage(const std::string& portrait) {
    Ui::Image* image = Part<Ui::Image>(Owner(), portraitPart.c_str());
    if (!image) return;
    Object* box = portraitBox.empty() ? nullptr : Owner().FindDeep(portraitBox);
    // A box that is named but not found falls back to the picture itself.
    Object& shown = box ? *box : image->Owner();
    if (portrait.empty()) {
        shown.SetActive(false);
        return;
    }
    shown.SetActive(true);
    image->Owner().SetActive(true);
    if (portrait.starts_with("Icons/")) {
        image->SetSprite(LoadIconSprite(std::string_view(portrait).substr(6), 256));
    } else {
        SharedTexture texture = LoadTexture(portrait);
        Sprite sprite{texture, {}, {}};
        if (texture) sprite.region = Rect{0, 0, float(texture->Width()), float(texture->Height())};
        image->SetSprite(sprite);
    }
    image->SetColor({1, 1, 1, 1});
}

void SayDialog::SetCharacterName(const std::string& name, const glm::vec4& color) {
    // A label placed directly under the dialog has no plate; without the owner check below, an
    // empty name would hide the whole dialog.
    if (Ui::Label* label = NameText()) {
        label->SetText(name);
        label->SetColor(color);
        // The plate behind the name shows only with a name on it.
        if (Object* plate = label->Owner().Parent(); plate && plate != &Owner()) plate->SetActive(!name.empty());
    }
}

Ui::Label* SayDialog::NameText() const {
    return Part<Ui::Label>(Owner(), kNameText);
}

void SayDialog::Say(std::string text, bool clearPrevious, bool waitForClick, bool fadeWhenDone, bool stopVoiceover,
                    bool waitForVoiceOver, std::shared_ptr<AudioClip> voiceOver, std::function<void()> onComplete) {
    // Extending keeps only what was already out. After "Hello" in full, extending with "there"
    // gives the prefix "Hello ", the text "Hello there" and written_ 6, so writing goes on at the
    // "t".
    prefix_ = clearPrevious ? std::string() : text_.substr(0, written_);
    if (!clearPrevious && !prefix_.empty() && !text.empty()) prefix_ += " ";
    text_ = prefix_ + text;
    written_ = prefix_.size();
    writeCredit_ = 0;
    writing_ = true;
    waitingForClick_ = false;
    waitForClick_ = waitForClick;
    fadeWhenDone_ = fadeWhenDone;
    fadeAtFrame_ = -1;
    onComplete_ = std::move(onComplete);
    stopVoiceover_ = stopVoiceover;
    // Must be read before the clip is moved into the voice below. Without a clip there is nothing
    // to wait for.
    waitForVoice_ = waitForVoiceOver && voiceOver;
    waitingForVoice_ = false;
    if (voiceOver) {
        AudioSource& voice = Voice();
        voice.SetClip(std::move(voiceOver));
        voice.Play();
    }
    if (Ui::Image* mark = Part<Ui::Image>(Owner(), kContinueMark)) mark->Owner().SetActive(false);
    // An empty text is already whole here, so without a click or voice to wait for, onComplete
    // runs before Say returns.
    ShowWritten();
}

void SayDialog::Update() {
    if (waitingForVoice_ && !IsVoicePlaying()) Complete();
    if (!writing_) return;
    // Fractions of a letter carry over between frames: at 60 letters a second, a frame of 0.025 s
    // earns 1.5, which writes one letter and keeps 0.5.
    writeCredit_ += Clock::DeltaTime() * kWritingSpeed;
    while (writeCredit_ >= 1 && written_ < text_.size()) {
        writeCredit_ -= 1;
        if (text_[written_] == '<') {
            // A tag comes out whole, so that a half-written one never shows.
            std::size_t close = text_.find('>', written_);
            if (close != std::string::npos) {
                written_ = close + 1;
                continue;
            }
        }
        written_ += SequenceLength(static_cast<unsigned char>(text_[written_]));
    }
    // A sequence cut short at the end of the text could carry the count past it.
    written_ = std::min(written_, text_.size());
    ShowWritten();
}

void SayDialog::LateUpdate() {
    if (writing_ || waitingForClick_ || waitingForVoice_) return;
    const int now = static_cast<int>(Clock::FrameCount());
    // The last line stays up while options wait below it, as the question they answer.
    if (MenuDialog* menu = MenuDialog::Active(); menu && menu->DisplayedOptionsCount() > 0) {
        // A planned hiding is pushed on each frame while options show, so it takes effect just
        // after they go.
        if (fadeAtFrame_ >= 0) fadeAtFrame_ = now + 1;
        return;
    }
    // A line kept up (not faded when done) goes once no chart runs any more, so that nothing of a finished talk
    // stays over the screen. A frame's grace lets a block that follows another begin.
    if (fadeAtFrame_ < 0 && Block::ExecutingCount() == 0) fadeAtFrame_ = now + 1;
    // A line completed in frame 100 plans 101, so a Say made in between can still cancel the
    // hiding and the panel does not flicker.
    if (fadeAtFrame_ >= 0 && now >= fadeAtFrame_) {
        fadeAtFrame_ = -1;
        Owner().SetActive(false);
    }
}

void SayDialog::ShowWritten() {
    if (Ui::Label* story = Part<Ui::Label>(Owner(), kStoryText)) story->SetText(text_.substr(0, written_));
    if (written_ < text_.size()) return;
    writing_ = false;
    if (waitForClick_) {
        waitingForClick_ = true;
        if (Ui::Image* mark = Part<Ui::Image>(Owner(), kContinueMark)) mark->Owner().SetActive(true);
    } else {
        Complete();
    }
}

void SayDialog::Tap() {
    if (writing_) {
        // This tap only finishes the writing; a line that waits for a click needs a second one to
        // go on.
        written_ = text_.size();
        ShowWritten();
        return;
    }
    if (waitingForClick_) {
        waitingForClick_ = false;
        if (Ui::Image* mark = Part<Ui::Image>(Owner(), kContinueMark)) mark->Owner().SetActive(false);
        Complete();
    }
}

void SayDialog::Complete() {
    if (waitForVoice_ && IsVoicePlaying()) {
        waitingForVoice_ = true;
        return;
    }
    waitingForVoice_ = false;
    if (stopVoiceover_) StopVoice();
    // Planned before the callback runs, because a Say made inside the callback resets it to -1 to
    // keep the dialog up.
    if (fadeWhenDone_) fadeAtFrame_ = static_cast<int>(Clock::FrameCount()) + 1;
    // Moved out first, since the callback may call Say, which stores a new onComplete_ that must
    // not be overwritten afterwards.
    auto done = std::move(onComplete_);
    onComplete_ = {};
    if (done) done();
}

void SayDialog::Stop() {
    writing_ = false;
    waitingForClick_ = false;
    waitingForVoice_ = false;
    onComplete_ = {};
    StopVoice();
}

AudioSource& SayDialog::Voice() {
    // Made on the first voiced line, so a dialog without voices adds no extra object.
    if (!voice_) voice_ = Handle<AudioSource>(Object::Create(Owner().Name() + " Voice").AddComponent<AudioSource>());
    return *voice_;
}

void SayDialog::StopVoice() {
    if (AudioSource* voice = voice_.Get()) voice->Stop();
}

bool SayDialog::IsVoicePlaying() const {
    return voice_ && voice_->IsPlaying();
}

void SayDialog::Clear() {
    Stop();
    text_.clear();
    prefix_.clear();
    written_ = 0;
    if (Ui::Label* story = Part<Ui::Label>(Owner(), kStoryText)) story->SetText({});
}

bool SayDialog::IsSaying() const {
    return writing_ || waitingForClick_ || waitingForVoice_;
}

}  // namespace Engine::Dialogue
