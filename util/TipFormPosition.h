// The tip window's place (util/ui/TJXTipForm.h), a number list
// (RestoreFormPosition): one text for the whole library, read and written by
// the configuration's registry code, so it lives apart from the window.
#pragma once

class StrStoreExW;

StrStoreExW &tipFormPosition();
