// The library's own value exports as its interpreters reach them: the
// configuration store's and the validator's interpreters read and change
// options through the handles they hold. A handle that names no object
// answers -2 (no text) without the failure report an outside caller gets.
// One stateless object for the whole library.
#pragma once

#include "engine/interpreter/InterpreterHandleValues.h"

InterpreterHandleValues &libraryHandleValues();
