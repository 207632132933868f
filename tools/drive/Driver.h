#pragma once

#include "ScriptLine.h"
#include "app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Types.h"
#include "platform/window/FramePacer.h"

#include <functional>
#include <istream>
#include <mutex>

namespace orvanta::drive {

/// Plays a script against the app through real input events; docs/driving.md lists the steps.
/// Frames that nothing looks at are not drawn, unless the script runs in real time.
class Driver final : public platform::Object {
public:
    Driver(Application& application, bool realtime);
    ~Driver() override;

    /// False, with the line and the reason on the error stream, at the first step that fails.
    bool Play(std::istream& script, std::string_view scriptName);

private:
    using Condition = std::function<bool()>;

    void Perform(ScriptLine& line);
    void NoteMessage(const LogMessage& message);
    void FailOnLoggedError();

    void Frame(bool draw = false);
    void Run(float seconds);
    /// Until the queued input has been taken, and what it caused has had its frame.
    void Deliver();
    Condition TakeCondition(ScriptLine& line);

    void Wait(ScriptLine& line);
    void Draw(ScriptLine& line);
    void Until(ScriptLine& line);
    void Expect(ScriptLine& line);
    void Tap(ScriptLine& line);
    void Click(ScriptLine& line);
    void Drag(ScriptLine& line);
    void Pinch(ScriptLine& line);
    void Wheel(ScriptLine& line);
    void Key(ScriptLine& line);
    void TypeText(ScriptLine& line);
    void Resize(ScriptLine& line);
    void CallHandler(ScriptLine& line);
    void GetProperty(ScriptLine& line);
    void SetProperty(ScriptLine& line);
    void Texts(ScriptLine& line);
    void Screenshot(ScriptLine& line);
    void Frames(ScriptLine& line);
    void Census(ScriptLine& line);
    void Random(ScriptLine& line);
    void Allow(ScriptLine& line);

    /// Whether a press may start at these points. While random input plays, no press starts on a
    /// control that ends the app, as the layout found it at the moment of the press.
    bool MayPress(const std::vector<Vector2>& points);

    /// Moves one finger along each stroke, all at the same time.
    void Swipe(const std::vector<std::pair<Vector2, Vector2>>& strokes, float seconds);

    Application& _application;
    bool _realtime;
    platform::FramePacer _pacer;

    bool _guardsPresses = false;
    /// Where the last press of random input went, to name a control that quit all the same.
    std::string _lastPressed;

    bool _errorsAllowed = false;
    std::mutex _errorMutex;
    std::string _firstError;
};

}
