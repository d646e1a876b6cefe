#pragma once
// Shipped help texts, compiled into the program: one text per page of the
// help window.
#include <string_view>

namespace CorvaneData {

// The text of help page 0..5 as shipped: its lines, each ended by a line
// feed, an empty line where a paragraph ends. Empty for any other page.
std::string_view HelpPageText(int page);

}  // namespace CorvaneData
