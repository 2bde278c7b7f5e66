#pragma once
// The one message box of the game: a title, a text and one or two buttons over the screen.
// It shows itself with the given texts, attaches the caller's callbacks to its buttons and
// hides itself when a button is pressed. Pressing a button runs the caller's callback first and
// closes the panel after it, in the same press; an absent callback only closes.
//
//   overload                                      title            yes        no
//   ShowDialog(text, first, second, type)         hidden, kept     first      second
//   ShowDialog(title, text, first, second, type)  shown, set       first      second
//   ShowDialog(text, first, type)                 hidden, kept     first      hidden, kept
//   ShowDialog(title, text, first, type)          shown, set       first      hidden, kept
//
// Nothing queues: a show on a panel already up replaces its texts and callbacks; a show made by
// the pressed button's own callback (a follow-up dialog) is not closed by that press. The controls
// are set up with the screen (BuildGameDialogs or a screen builder); a missing control is
// skipped. Pass an absent callback as DialogEvent{} (a bare nullptr is ambiguous between the
// overloads).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/dialogs/GameDialogType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova::Dialogs {

class KSVGameDialogManager : public engine::Component {
public:
    using DialogEvent = std::function<void()>;

    virtual void ShowDialog(const std::string& text, DialogEvent firstEvent,
                            DialogEvent secondEvent, GameDialogType dialogType);
    virtual void ShowDialog(const std::string& titleText, const std::string& text,
                            DialogEvent firstEvent, DialogEvent secondEvent,
                            GameDialogType dialogType);
    virtual void ShowDialog(const std::string& text, DialogEvent firstEvent,
                            GameDialogType dialogType);
    virtual void ShowDialog(const std::string& titleText, const std::string& text,
                            DialogEvent firstEvent, GameDialogType dialogType);
    // True while containerGameOverPanelObject is active.
    virtual bool IsDialogOnTheScreen() const;
    virtual void CloseDialog();

    // The kind of the last show; only names the dialog.
    GameDialogType lastDialogType() const { return lastDialogType_; }

    engine::Text* titleText = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* yesButton = nullptr;                         // the confirming button
    engine::Button* noGameButton = nullptr;                      // the refusing button
    engine::GameObject* containerGameOverPanelObject = nullptr;  // up exactly while active

protected:
    // The listeners this panel attached to one button, so a later show removes only its own
    // and leaves others (a click sound) alone.
    class ButtonBinding {
    public:
        // Removes the earlier listeners of this binding, then attaches `event` and, when
        // closeOwner is set, that panel's close after it.
        void Bind(engine::Button* button, DialogEvent event, KSVGameDialogManager* closeOwner);
        void Clear(engine::Button* button);

    private:
        std::vector<engine::UiEvent<>::ListenerId> ids_;
    };

    // Steps 1-2 of every show: activate the root and draw it over its siblings.
    void BringUp();

private:
    void Show(const std::string* titleText, const std::string& text, DialogEvent firstEvent,
              DialogEvent* secondEvent, GameDialogType dialogType);
    void ClosePanel();

    int showCount_ = 0;  // a press closes only the show it belongs to
    ButtonBinding yesBinding_;
    ButtonBinding noBinding_;
    GameDialogType lastDialogType_ = GameDialogType::GAME_OVER_DIALOG;
};

}  // namespace Kestrova::Dialogs
