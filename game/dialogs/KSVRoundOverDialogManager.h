#pragma once
// The round-over panel: the frame's panel plus the question counter, the portrait, the
// right/wrong label with its mark, the points and diamonds lines, the info button (opens the
// encyclopaedia page, does not close) and the next button of the last question (does not close:
// the game screen is left behind with it up).
//
//   step            ShowRoundOverDialog                 ShowLastRoundOverDialog
//   frame           title, one button, firstEvent       title, one button, no callback
//   yesButton       shown: firstEvent, then close       hidden
//   nextGameButton  callbacks removed, hidden           callbacks removed, firstEvent, shown
//   infoGameButton  callbacks removed, secondEvent, shown (both)
//   result label    correctText ("correctAnswerOnDialog") or incorrectText
//                   ("incorrectAnswerOnDialog"), the other one hidden (both)

#include <memory>
#include <string>

#include "game/dialogs/KSVGameDialogManager.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace Kestrova::Dialogs {

class QuestionReportButton;

class KSVRoundOverDialogManager : public KSVGameDialogManager {
public:
    // addPoints and addDiamonds are the finished lines ("+21 points", "-3 diamonds").
    // A null personSprite leaves the picture empty.
    void ShowRoundOverDialog(const std::string& title, const std::string& desc,
                             const std::string& subTitle,
                             std::shared_ptr<const engine::Sprite> personSprite,
                             bool isCorrectAnswer, const std::string& addPoints,
                             const std::string& addDiamonds, DialogEvent firstEvent,
                             DialogEvent secondEvent, GameDialogType dialogType);
    void ShowLastRoundOverDialog(const std::string& title, const std::string& desc,
                                 const std::string& subTitle,
                                 std::shared_ptr<const engine::Sprite> personSprite,
                                 bool isCorrectAnswer, const std::string& addPoints,
                                 const std::string& addDiamonds, DialogEvent firstEvent,
                                 DialogEvent secondEvent, GameDialogType dialogType);

    engine::Text* subTitleText = nullptr;  // the question counter ("Round: 3/10")
    engine::Image* personImg = nullptr;
    engine::Text* correctText = nullptr;    // its object carries the check mark too
    engine::Text* incorrectText = nullptr;  // its object carries the cross too
    engine::Text* pointsText = nullptr;
    engine::Text* diamondText = nullptr;
    engine::Button* nextGameButton = nullptr;
    engine::Button* infoGameButton = nullptr;
    QuestionReportButton* reportButton = nullptr;  // armed by the window with each question

private:
    // What both shows do after the frame's show.
    void FillResult(const std::string& subTitle,
                    const std::shared_ptr<const engine::Sprite>& personSprite, bool isCorrectAnswer,
                    const std::string& addPoints, const std::string& addDiamonds,
                    DialogEvent secondEvent);

    ButtonBinding nextBinding_;
    ButtonBinding infoBinding_;
};

}  // namespace Kestrova::Dialogs
