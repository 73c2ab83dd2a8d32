#pragma once

#include "playtest/Player.h"

// Common sense: seeing what state the game is in, and doing the obvious next thing, whatever came before.
namespace pantry {

class Control;

/// The gameplay scene is up, and has had its first frame.
bool isInShop();
/// Neither at a station nor on the bicycle.
bool isOnFoot();
bool isInLesson();
bool isOrderUnderWay();
/// Some panel waits for an answer.
bool isCovered();
/// Everything that a finger could press now.
std::vector<Control*> controlsInReach();
/// For a failure's message.
std::string describeSituation();

/// Gives the frontmost panel its usual answer. False if there is none.
bool answerPanel(Player& player);
/// Leaves a station, finishing a payment first.
void stepAway(Player& player);
/// Carries on with the checkout from wherever it stands.
void finishCheckout(Player& player);
/// Shelves what fits, and bins or drops the box.
void emptyHands(Player& player);
/// Moves a box that lies at the player's feet, if there is one.
void clearTheWay(Player& player);
/// Takes one step towards standing in the shop with empty hands, no order and no lesson.
void getOnWithIt(Player& player);
bool isAtLeisure(const Player& player);

} // namespace pantry
