#include "create/CreateWindow.h"

std::unique_ptr<CreationWork> wndCreate::GeneratorWork(const wndCreate&) { return nullptr; }
