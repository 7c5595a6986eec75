#pragma once

class QMenuBar;

// Gives every menu title and item of a menu bar an Alt-letter: an item whose caption has none
// gets the first letter, preferring the start of a word, that no other item of its menu uses.
// Captions that bring their own letter keep it. Run again after the captions change.
namespace MenuMnemonics {

void assign(QMenuBar& bar);

} // namespace MenuMnemonics
