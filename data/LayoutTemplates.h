#pragma once
// Shipped layout templates, compiled into the program. The texts are in the
// template notation (see the layout-template loaders in src/model).
#include <span>

namespace CorvaneData {

enum class TemplateKind { Easy, Other };

// The templates of one class: element n - 1 is template number n (at most 500
// are used). An empty span when none are shipped for that class.
std::span<const char* const> LayoutTemplateTexts(TemplateKind kind, int templateClass);

}  // namespace CorvaneData
