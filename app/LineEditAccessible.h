#pragma once

namespace cambist {

// Every line edit of the program (sheet fields, table cell editors) is
// read through an accessible text of its own: one line, whole, with the
// edit's real cursor and selection. Qt 6.4's own interface hangs the
// program when asked for the word at the end of the text, and Orca 43
// read a focused field from it without its last character.
void installLineEditAccessible();

}  // namespace cambist
