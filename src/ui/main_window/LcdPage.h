#pragma once

#include "kit/ControlFamily.h"

#include <array>

namespace kit {
class Label;
class Listbox;
class PopupMenu;
class PushButton;
class TextField;
} // namespace kit

namespace ui {

// The controls of the "LCD" tab, as LcdPageDesign.cpp makes them.
struct LcdPage
{
    static constexpr int Rows = 4;
    static constexpr int Columns = 20;
    // Cell k = 20 * row + column: TextField82 .. TextField161.
    static constexpr kit::ControlFamily cellFields{"TextField", 82};

    kit::PopupMenu* type = nullptr;                      // "LCD type"
    kit::PopupMenu* cursorSetting = nullptr;             // "Cursor setting"
    kit::PopupMenu* editMode = nullptr;                  // "Edit mode"
    kit::PushButton* home = nullptr;                     // "Go home"
    kit::PushButton* up = nullptr;                       // "↑"
    kit::PushButton* down = nullptr;                     // "↓"
    kit::PushButton* left = nullptr;                     // "←"
    kit::PushButton* right = nullptr;                    // "→"
    kit::PushButton* setChar = nullptr;                  // "Set char."
    kit::PushButton* setCursor = nullptr;                // "Set cursor"
    kit::PushButton* loadCharacters = nullptr;           // "Load char."
    kit::Listbox* characters = nullptr;                  // the character list
    kit::TextField* cursorX = nullptr;                   // "X :"
    kit::TextField* cursorY = nullptr;                   // "Y :"
    std::array<kit::TextField*, Rows * Columns> cells{}; // row by row
    std::array<kit::Label*, 5> columnNumbers{};          // "0", "4" .. "16" above the grid
    std::array<kit::Label*, Rows> rowNumbers{};          // "0" .. "3" left of it
};

} // namespace ui
