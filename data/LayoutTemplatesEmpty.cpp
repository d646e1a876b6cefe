// Stand-in until the generated template data is added: no templates.
#include "LayoutTemplates.h"

namespace CorvaneData {

std::span<const char* const> LayoutTemplateTexts(TemplateKind, int) { return {}; }

}  // namespace CorvaneData
