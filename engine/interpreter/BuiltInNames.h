// The built-in names the interpreter's dispatchers know, for tools that check
// configuration programs before they run: a call of a name the interpreter
// lacks fails only when its program runs, once per tag or document.
#pragma once

// A built-in that can stand as a statement (the statement table, control
// keywords included), matched as the statement dispatcher matches it.
bool isStatementBuiltIn(const char16_t *name);
// A built-in called with arguments inside an expression (integer, string,
// location and floating-point functions), matched as the expression readers
// match it.
bool isExpressionBuiltIn(const char16_t *name);
