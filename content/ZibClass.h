#pragma once
// All content records of the game, for code that uses several of them.
#include "Avatar.h"
#include "Category.h"
#include "Chalenge.h"
#include "LevelObjType.h"
#include "LevelObject.h"
#include "Player.h"
#include "Question.h"
#include "UserInfo.h"
#include "cOwnQuestion.h"
