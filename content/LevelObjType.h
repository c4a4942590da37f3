#pragma once
// Position of a row of category tiles in the category screen's layout.
namespace ZibClass {
enum class LevelObjType { Top = 0, Middle = 1, Bottom = 2 };
} // namespace ZibClass
