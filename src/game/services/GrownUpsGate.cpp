/*
 * Holds back an action until a grown-up has typed the answer to a task. Ask finds the scene's gate
 * through the shared instance and opens it, which pauses the game, deals a task and takes over the
 * back key. Key collects digits until the answer's length is reached, then passes or deals a new
 * task. Passing and cancelling both go through Close, which undoes what Open set up, before the
 * asker's callback runs.
 */
#include "game/services/GrownUpsGate.h"

#include "game/audio/SoundRegistry.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/device/Language.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/sound/AudioSource.h"

#include <utility>

using engine::SetActive;

namespace {

void TraceGate(const char* op, const GateTask* task = nullptr) {
    // Leaves before the JSON is built, so a run without tracing does not pay for it.
    if (!engine::Trace::Enabled()) return;
    nlohmann::json fields = {{"op", op}};
    if (task != nullptr) fields["task"] = task->text;
    engine::Trace::Emit("gate", std::move(fields));
}

}  // namespace

// False means the gate did not open and neither callback will run, so the asker must handle that
// case itself, as ConsentAndPrivacy does by settling. After true at most one of the two runs, and
// neither does if the gate is destroyed while open.
bool GrownUpsGate::Ask(engine::Component& asker, std::function<void()> passed, std::function<void()> cancelled) {
    GrownUpsGate* gate = instance;
    if (gate == nullptr || !gate->isActiveAndEnabled()) {
        engine::Log::Error("GrownUpsGate: this scene has no grown-ups' gate, so the link stays shut");
        return false;
    }
    if (gate->open_) return false;
    gate->Open(asker, std::move(passed), std::move(cancelled));
    return true;
}

void GrownUpsGate::Awake() { instance = this; }

void GrownUpsGate::OnDestroy() {
    // A scene that ends under an open gate still gets its pause and block back.
    if (open_) Close();
    // Cleared only if it still points here, so a gate that woke later keeps its place.
    if (instance == this) instance = nullptr;
}

void GrownUpsGate::Open(engine::Component& asker, std::function<void()> passed, std::function<void()> cancelled) {
    asker_ = &asker;
    passed_ = std::move(passed);
    cancelled_ = std::move(cancelled);
    open_ = true;
    // Close must release this hold, so any new way of ending the gate has to go through Close.
    pause_.Hold(GrownUpsPause::Sound::Hushed);
    PlayFetchSound();
    typed_.clear();
    DealTask();
    SetActive(panel, true);
    // The first function tells whether the back key belongs to the gate at the moment, the second
    // is what a press does.
    backKey_ = engine::BackKey::Push([this] { return open_; }, [this] { Cancel(); });
    TraceGate("open", &task_);
}

void GrownUpsGate::Close() {
    backKey_ = {};
    open_ = false;
    typed_.clear();
    ShowEntry();
    SetActive(panel, false);
    asker_ = nullptr;
    passed_ = nullptr;
    cancelled_ = nullptr;
    pause_.Release();
}

void GrownUpsGate::Cancel() {
    if (!open_) return;
    const engine::Ref<engine::Component> asker = asker_;
    // Taken out before Close, which empties the member. The callback runs last, when the gate is
    // already shut, so it may ask again without being refused by the open_ check.
    std::function<void()> cancelled = std::move(cancelled_);
    Close();
    TraceGate("cancel");
    // The asker may have been destroyed while the gate was up; its callback is then dropped, as it
    // may use the asker.
    if (asker && cancelled) cancelled();
}

void GrownUpsGate::Key(int digit) {
    if (!open_ || digit < 0 || digit > 9) return;
    typed_ += static_cast<char>('0' + digit);
    // Nothing is judged before the sixth digit, so a wrong early digit shows no sign.
    if (typed_.size() < task_.answer.size()) {
        ShowEntry();
        return;
    }
    if (task_.Matches(typed_)) {
        Pass();
        return;
    }
    // Wrong: a new task, and nothing that tells which digits were right.
    typed_.clear();
    DealTask();
    TraceGate("fail", &task_);
}

void GrownUpsGate::DealTask() {
    // The task on show goes in as the previous one, so a wrong answer brings a different text. The
    // language is read anew for each task.
    task_ = GateTask::Draw(task_.text, engine::Language::Code());
    ShowEntry();
}

void GrownUpsGate::ShowEntry() {
    if (taskText) taskText->SetText(task_.text);
    if (!entryText) return;
    // The digits so far in pairs, one a number, and a dash for each one to come: "47 12 8-".
    std::string shown;
    for (std::size_t i = 0; i < static_cast<std::size_t>(GateTask::kAnswerDigits); ++i) {
        // The gap goes in before positions 2 and 4, which splits the six places into three
        // numbers.
        if (i > 0 && i % GateTask::kDigitsEach == 0) shown += "  ";
        shown += i < typed_.size() ? typed_[i] : '-';
    }
    entryText->SetText(std::move(shown));
}


void GrownUpsGate::Pass() {
    const engine::Ref<engine::Component> asker = asker_;
    // Moved out before Close for the same reason as in Cancel.
    std::function<void()> passed = std::move(passed_);
    SwallowInput();  // the finger still on the last key must not land on what lies behind
    Close();
    TraceGate("pass");
    if (asker && passed) passed();
}

void GrownUpsGate::PlayFetchSound() const {
    SoundRegistry* registry = SoundRegistry::instance;
    if (registry == nullptr || fetchSound.empty()) return;
    // Heard over the listener the gate silences.
    if (Sound* entry = registry->Find(fetchSound); entry != nullptr && entry->source) {
        // Must be set before Play, since Open has already hushed the game by this point.
        entry->source->ignoreListenerVolume = true;
        registry->Play(fetchSound);
    }
}

void GrownUpsGate::SwallowInput() {
    if (auto* input = engine::Engine::Current().FindSystem<engine::InputSystem>()) input->Suppress();
}

void GrownUpsGate::Describe(engine::ClassBuilder<GrownUpsGate>& c) {
    c.Field("panel", &GrownUpsGate::panel)
        .Field("taskText", &GrownUpsGate::taskText)
        .Field("entryText", &GrownUpsGate::entryText)
        .Field("fetchSound", &GrownUpsGate::fetchSound)
        .NamesSound()
        .Method("Key", &GrownUpsGate::Key)
        .Method("Cancel", &GrownUpsGate::Cancel);
}
