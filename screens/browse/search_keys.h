#pragma once

// What a key pressed in the search panel asks for; the Up and Down keys step
// the hit list as the scroll arrows do.
enum class SearchKeyAction { kNone, kType, kErase, kChoose, kPaste };
struct SearchKey {
  SearchKeyAction action = SearchKeyAction::kNone;
  char16_t character = 0;  // the character typed
};
// Letters, digits (the keypad's too) and the space type unless Ctrl is held;
// Ctrl+V pastes.
SearchKey ReadSearchKey(int code, bool ctrl_down);
