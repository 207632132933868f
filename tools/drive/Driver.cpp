/*
 * Plays a script of user steps against the app. Play reads it line by line, and Perform finds the
 * step by its first word and calls the method that takes the rest of the line. Steps put input
 * into InputQueue and run frames until it is used up, or look at what the scene shows. A step
 * fails by throwing, which ends the script, and an error that the app logs counts as a failure
 * too. Random makes up steps of its own and sends them through the same Perform.
 */
#include "Driver.h"

#include "RandomUser.h"
#include "Reflection.h"
#include "Sight.h"
#include "core/log/CustomLog.h"
#include "platform/base/Files.h"
#include "platform/input/InputQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/PassClock.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/window/Screen.h"

#include <malloc.h>

#include <sstream>
#include <thread>

#include <sys/resource.h>

namespace orvanta::drive {

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

// The time that a frame advances the app by when it does not run in real time, however long the
// frame really takes.
constexpr float kFrame = 1.0f / 60;
constexpr float kDefaultLimit = 20;
constexpr float kDefaultSwipeSeconds = 0.3f;
/// Enough for the effects that build a picture up over several frames.
constexpr int kFramesBeforeScreenshot = 16;
/// A census reads the heap over this many frames, each after this pause.
constexpr int kCensusFrames = 60;
constexpr auto kCensusPause = std::chrono::milliseconds(5);

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Needs at least one value. For an even number it takes the upper of the middle two: 1, 2, 3, 4
// gives 3.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Scripts count pixels from the top left, the app from the bottom left.
Vector2 TakePoint(ScriptLine& line) {
    // On a screen 720 high, "100 20" becomes (100, 700).
    const float x = line.Number();
    return {x, static_cast<float>(Screen::Height()) - line.Number()};
}

Vector2 TakeTarget(ScriptLine& line) {
    // A target is two numbers, a caption in quotes or the bare name of an object.
    if (line.NextIsNumber()) {
        return TakePoint(line);
    }
    return line.NextIsQuoted() ? PointOfCaption(line.Word()) : PointOfObject(line.Word());
}

std::string Situation() {
    return fmt::format("the scene is \"{}\" and shows: {}", Scenes::Current().Name(),
                       fmt::join(VisibleTexts(), " | "));
}

}

Driver::Driver(Application& application, bool realtime)
    : _application(application), _realtime(realtime) {
    // The sink holds this driver's address, so the destructor has to remove the same pair.
    Log::AddSink({this, &Driver::NoteMessage});
}

Driver::~Driver() {
    Log::RemoveSink({this, &Driver::NoteMessage});
}

bool Driver::Play(std::istream& script, std::string_view scriptName) {
    // Gives the app one frame before the first step looks at it or presses anything.
    Frame();
    std::string text;
    int number = 0;
    try {
        while (std::getline(script, text)) {
            ++number;
            // A line without words is skipped but still counted, which keeps the number in a
            // failure's message right.
            if (ScriptLine line(text); !line.AtEnd()) {
                Perform(line);
                FailOnLoggedError();
                // Shows each step's output at once, also when stdout is a pipe or a file and would
                // be held back.
                std::fflush(stdout);
            }
        }
        // Covers a script without steps, where the frame above may still have logged an error.
        FailOnLoggedError();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}:{}: {}\n    {}\n", scriptName, number, text, error.what());
        return false;
    }
    return true;
}

void Driver::Perform(ScriptLine& line) {
    // A new step needs an entry here and a method that takes exactly its own words from the line.
    static const std::map<std::string, void (Driver::*)(ScriptLine&)> kSteps = {
        {"wait", &Driver::Wait},       {"until", &Driver::Until},
        {"expect", &Driver::Expect},   {"tap", &Driver::Tap},
        {"click", &Driver::Click},     {"drag", &Driver::Drag},
        {"pinch", &Driver::Pinch},     {"wheel", &Driver::Wheel},
        {"key", &Driver::Key},         {"type", &Driver::TypeText},
        {"resize", &Driver::Resize},   {"call", &Driver::CallHandler},
        {"get", &Driver::GetProperty}, {"set", &Driver::SetProperty},
        {"texts", &Driver::Texts},     {"screenshot", &Driver::Screenshot},
        {"frames", &Driver::Frames},   {"allow", &Driver::Allow},
        {"draw", &Driver::Draw},       {"census", &Driver::Census},
        {"random", &Driver::Random},
    };
    const std::string name = line.Word();
    const auto step = kSteps.find(name);
    if (step == kSteps.end()) {
        throw StepFailed("there is no step \"" + name + "\"");
    }
    (this->*step->second)(line);
    // Comes after the step has run, because only the step knows how many words it takes. Surplus
    // words therefore fail a step that has already had its effect.
    line.ExpectEnd();
}

// May be called from whichever thread logs, hence the lock. Only the first error is kept, as later
// ones are often its consequences. It is not thrown here but by FailOnLoggedError, on the script's
// own thread.
void Driver::NoteMessage(const LogMessage& message) {
    const std::lock_guard lock(_errorMutex);
    if (message.IsError() && _firstError.empty()) {
        _firstError = message.text;
    }
}

void Driver::FailOnLoggedError() {
    const std::lock_guard lock(_errorMutex);
    if (!_errorsAllowed && !_firstError.empty()) {
        throw StepFailed("an error was logged: " + _firstError);
    }
}

void Driver::Frame(bool draw) {
    // An app that has quit stays as it was, so that a script can still look at it.
    if (!Runtime::QuitRequested()) {
        // In real time the pacer gives the frame's length and every frame is drawn. Otherwise each
        // frame counts as 1/60 s and is drawn only on request, so scripts can run faster than the
        // clock.
        _application.Frame(_realtime ? _pacer.Wait() : kFrame, draw || _realtime);
    }
}

void Driver::Run(float seconds) {
    const Clock::time_point start = Clock::now();
    const long frames = std::lround(seconds / kFrame);
    // Real time goes by the clock, otherwise by a number of frames: 0.5 s is 30 frames.
    for (long i = 0; _realtime ? MillisecondsSince(start) < seconds * 1000 : i < frames; ++i) {
        Frame();
    }
}

// Runs frames until the app has taken all queued input, and then one more, so that the next step
// sees the result. Once the app has quit, Frame does nothing and the queue would never empty, so
// the loop ends then too.
void Driver::Deliver() {
    while (!InputQueue::IsEmpty() && !Runtime::QuitRequested()) {
        Frame();
    }
    Frame();
}

Driver::Condition Driver::TakeCondition(ScriptLine& line) {
    // Negates whatever condition follows: "no text "Loading"" holds as long as that text is not
    // visible.
    if (line.Accept("no")) {
        return std::not_fn(TakeCondition(line));
    }
    if (line.Accept("scene")) {
        // The word is taken from the line now and kept in the closure, so Until can test the
        // condition again every frame.
        return [name = line.Word()] { return Scenes::Current().Name() == name; };
    }
    if (line.Accept("text")) {
        return [text = line.Word()] { return IsTextVisible(text); };
    }
    if (line.Accept("object")) {
        return [name = line.Word()] { return IsObjectVisible(name); };
    }
    if (line.Accept("quit")) {
        return &Runtime::QuitRequested;
    }
    throw StepFailed("expected \"scene\", \"text\", \"object\" or \"quit\"");
}

void Driver::Wait(ScriptLine& line) {
    Run(line.Number());
}

void Driver::Draw(ScriptLine&) {
    Frame(true);
}

void Driver::Until(ScriptLine& line) {
    const Condition holds = TakeCondition(line);
    const float limit = line.NumberOr(kDefaultLimit);
    const Clock::time_point start = Clock::now();
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit is in real seconds, even if the app's own time runs faster.
    while (!holds()) {
        if (MillisecondsSince(start) > limit * 1000) {
            throw StepFailed(fmt::format("not so after {} s; {}", limit, Situation()));
        }
        // Reports an error as soon as it is logged, instead of waiting for the limit and then
        // blaming the condition.
        FailOnLoggedError();
        Frame();
        // Downloads and decoders run on the wall clock, which the app's must not outrun too far.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Driver::Expect(ScriptLine& line) {
    if (!TakeCondition(line)()) {
        throw StepFailed("not so; " + Situation());
    }
}

void Driver::Tap(ScriptLine& line) {
    const Vector2 point = TakeTarget(line);
    // A press that is held back still takes a frame, so the app moves on.
    if (!MayPress({point})) {
        return Frame();
    }
    InputQueue::TouchBegin(0, point);
    InputQueue::TouchEnd(0, point);
    Deliver();
}

void Driver::Click(ScriptLine& line) {
    const Vector2 point = TakeTarget(line);
    InputQueue::MouseMove(point);
    Deliver();
    // The move may have taken frames in which the interface changed under the pointer.
    if (!MayPress({point})) {
        return;
    }
    InputQueue::MouseButton(0, true);
    InputQueue::MouseButton(0, false);
    Deliver();
}

// Holds presses back only while Random runs; a script's own presses always go through. If one of
// the points would quit the app, none is pressed. Otherwise it notes the objects under the points,
// which Random names if the app quits all the same.
bool Driver::MayPress(const std::vector<Vector2>& points) {
    if (!_guardsPresses) {
        return true;
    }
    std::vector<std::string> targets;
    for (const Vector2& point : points) {
        const SceneObject* target = RandomUser::PressTarget(point);
        if (RandomUser::Quits(target)) {
            return false;
        }
        targets.push_back(target ? target->Path() : "nothing");
    }
    _lastPressed = fmt::format("{}", fmt::join(targets, " and "));
    return true;
}

// Moves one finger along each stroke, all at the same time, with the stroke's index as the
// finger's number.
void Driver::Swipe(const std::vector<std::pair<Vector2, Vector2>>& strokes, float seconds) {
    std::vector<Vector2> starts;
    for (const auto& stroke : strokes) {
        starts.push_back(stroke.first);
    }
    if (!MayPress(starts)) {
        return Frame();
    }
    // At least one step, since the fraction below divides by it. The default 0.3 s gives 18 steps:
    // the touch begins at step 0, moves in steps 1 to 18 and ends in step 19.
    const long steps = std::max(1L, std::lround(seconds / kFrame));
    for (long step = 0; step <= steps + 1; ++step) {
        // Stops at 1, so the finger is lifted where its last move left it.
        const float fraction = std::min(1.0f, static_cast<float>(step) / static_cast<float>(steps));
        const auto send = step == 0       ? &InputQueue::TouchBegin
                          : step <= steps ? &InputQueue::TouchMove
                                          : &InputQueue::TouchEnd;
        // All fingers are sent before the frame runs, so the app sees them move together.
        for (long finger = 0; finger < std::ssize(strokes); ++finger) {
            send(finger, glm::mix(strokes[finger].first, strokes[finger].second, fraction));
        }
        Frame();
    }
    Deliver();
}

void Driver::Drag(ScriptLine& line) {
    const Vector2 from = TakeTarget(line);
    const Vector2 to = TakePoint(line);
    Swipe({{from, to}}, line.NumberOr(kDefaultSwipeSeconds));
}

void Driver::Pinch(ScriptLine& line) {
    const Vector2 center = TakePoint(line);
    // The two numbers are the distances between the fingers at the start and at the end. "200 100"
    // starts them 100 to the left and right of the centre and ends them 50 away.
    const Vector2 from(line.Number() / 2, 0);
    const Vector2 to(line.Number() / 2, 0);
    Swipe({{center - from, center - to}, {center + from, center + to}}, kDefaultSwipeSeconds);
}

void Driver::Wheel(ScriptLine& line) {
    // Puts the pointer in place first, so that the wheel turns over that point.
    InputQueue::MouseMove(TakePoint(line));
    InputQueue::Wheel({0, line.Number()});
    Deliver();
}

void Driver::Key(ScriptLine& line) {
    // "LeftControl+F1" holds the one while it presses the other.
    std::vector<KeyCode> keys;
    std::istringstream names(line.Word());
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<KeyCode> key = orvanta::ParseEnum<KeyCode>(name);
        if (!key) {
            throw StepFailed("there is no key \"" + name + "\"");
        }
        keys.push_back(*key);
        InputQueue::Key(*key, true);
    }
    // The app takes all the presses before the first release, so the keys are held together. They
    // are released in reverse order: for "LeftControl+F1", F1 first.
    Deliver();
    for (; !keys.empty(); keys.pop_back()) {
        InputQueue::Key(keys.back(), false);
        Deliver();
    }
}

void Driver::TypeText(ScriptLine& line) {
    InputQueue::Text(line.Word());
    Deliver();
}

void Driver::Resize(ScriptLine& line) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const auto width = static_cast<int>(line.Number());
    Screen::SetResolution(width, static_cast<int>(line.Number()));
    Deliver();
}

void Driver::CallHandler(ScriptLine& line) {
    Call(line);
    Frame();
}

void Driver::GetProperty(ScriptLine& line) {
    fmt::print("{}\n", Get(line));
}

void Driver::SetProperty(ScriptLine& line) {
    Set(line);
    Frame();
}

void Driver::Texts(ScriptLine&) {
    fmt::print("{}\n", Scenes::Current().Name());
    for (const std::string& text : VisibleTexts()) {
        fmt::print("{}\n", text);
    }
}

void Driver::Screenshot(ScriptLine& line) {
    for (int i = 0; i < kFramesBeforeScreenshot; ++i) {
        Frame(true);
    }
    const std::string file = line.Word();
    const Picture screen = Graphics::CaptureScreen();
    // Any other ending, also one in capitals, gives a PNG.
    const bool jpeg = file.ends_with(".jpg") || file.ends_with(".jpeg");
    WriteFileAtomically(file,
                        jpeg ? PictureCodec::EncodeJpeg(screen) : PictureCodec::EncodePng(screen));
}

void Driver::Frames(ScriptLine& line) {
    // At least one frame, since the medians and averages below need one.
    const int count = std::max(1, static_cast<int>(line.Number()));
    std::optional<std::pair<Vector2, Vector2>> drag;
    if (line.Accept("dragging")) {
        const Vector2 from = TakePoint(line);
        drag.emplace(from, TakePoint(line));
    } else if (!line.AtEnd()) {
        Call(line);
    }
    // std::clock counts the processor time of all the process's threads, so cpu_ms can be higher
    // than the time that a frame took.
    const std::clock_t processorStart = std::clock();
    std::vector<double> whole;
    std::vector<double> logic;
    Clock::time_point start;
    Object stopwatch;
    // Notes how long after the frame's start the layout stage is reached, which is printed as
    // logic_ms. The listener belongs to stopwatch, which is declared after the values that the
    // lambda refers to and so is destroyed before them.
    Runtime::Stage(FrameStage::Layout).Add(&stopwatch, [&] {
        logic.push_back(MillisecondsSince(start));
    });
    // Throws away the times of earlier passes, so that the report covers only the frames below.
    PassClock::Take();
    for (int i = 0; i < count; ++i) {
        if (drag) {
            // Stops short of the end: with 4 frames the finger is at 0, 1/4, 1/2 and 3/4 of the
            // way. The touch ends at the full distance after the report.
            const Vector2 at = glm::mix(drag->first, drag->second, static_cast<float>(i) / count);
            i == 0 ? InputQueue::TouchBegin(0, at) : InputQueue::TouchMove(0, at);
        }
        start = Clock::now();
        // Calls the app directly rather than through Frame, so the pacer's waiting is not
        // measured.
        _application.Frame(kFrame);
        // Waits for the drawing, so that its time counts towards this frame and not a later one.
        Graphics::Finish();
        whole.push_back(MillisecondsSince(start));
    }
    rusage usage{};
    // ru_maxrss is in kilobytes on Linux and is the peak since the process started, not just over
    // these frames.
    getrusage(RUSAGE_SELF, &usage);
    fmt::print(
        "frames {} median_ms {:.2f} max_ms {:.2f} logic_ms {:.3f} draws {} triangles {} "
        "peak_mb {} cpu_ms {:.1f}\n",
        count, Median(whole), std::ranges::max(whole), Median(logic), Graphics::Counts().draws,
        Graphics::Counts().triangles, usage.ru_maxrss / 1024,
        1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC / count);
    for (const auto& [pass, milliseconds] : PassClock::Take()) {
        fmt::print("pass {:.2f} {}\n", milliseconds / count, pass);
    }
    if (drag) {
        InputQueue::TouchEnd(0, drag->second);
        Deliver();
    }
}

void Driver::Census(ScriptLine&) {
    // The heap counts what other threads hold for the moment too: a picture being decoded, a
    // video's next pictures, a frame that the GL driver's threads are still drawing. Each comes and
    // goes from one frame to the next, and a loaded machine leaves more of them under way at any
    // one moment, so the census takes the least of the readings over frames that give those threads
    // the wall-clock time to finish. What the app keeps is in every reading.
    const auto heapBytes = [] {
        // uordblks is what is in use in the allocator's arenas, hblkhd what it mapped separately
        // for large blocks; both are needed for the total.
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    Graphics::Finish();
    std::size_t heap = heapBytes();
    for (int i = 0; i < kCensusFrames; ++i) {
        Frame();
        std::this_thread::sleep_for(kCensusPause);
        heap = std::min(heap, heapBytes());
    }
    fmt::print("census heap_kb {} objects {} listeners {} gl_objects {} log_items {}\n",
               heap / 1024, Object::LiveCount(), Listener::LiveCount(), GlObject::LiveCount(),
               CustomLog::Items().size());
}

// Takes a seed and a number of steps: "random 7 500" plays 500 steps from seed 7.
void Driver::Random(ScriptLine& line) {
    RandomUser user(static_cast<unsigned>(line.Number()));
    std::set<std::string> scenes;
    _guardsPresses = true;
    // Lifts the guard again however the method ends, also when a step throws.
    const struct Unguard {
        bool& guards;
        ~Unguard() { guards = false; }
    } unguard{_guardsPresses};
    for (auto left = static_cast<int>(line.Number()); left > 0; --left) {
        const std::string step = user.NextStep();
        // Keeps the message about a quit from naming an object that an earlier step pressed.
        _lastPressed.clear();
        try {
            ScriptLine words(step);
            Perform(words);
            FailOnLoggedError();
        } catch (const StepFailed& failure) {
            // The count includes the failed step: if the first of 500 fails, it says 500 before
            // the end.
            throw StepFailed(
                fmt::format("{} before the end, at \"{}\": {}", left, step, failure.what()));
        }
        // Presses known to quit are held back, so a quit here was not expected and counts as a
        // failure.
        if (Runtime::QuitRequested()) {
            throw StepFailed(fmt::format("the app quit at \"{}\"{}", step,
                                         _lastPressed.empty() ? ", which pressed nothing"
                                                              : ", which pressed " + _lastPressed));
        }
        scenes.insert(Scenes::Current().Name());
    }
    fmt::print("random visited {}\n", fmt::join(scenes, " "));
}

void Driver::Allow(ScriptLine& line) {
    if (!line.Accept("errors")) {
        throw StepFailed("expected \"errors\"");
    }
    // Holds for the rest of the script; no step takes it back.
    _errorsAllowed = true;
}

}
