// The start-up tips and the one-time notices of the editor: the 28 tips
// the user pages through in the Tip window, the notices the command pump
// offers, when either may show (not before the main window is ready, not
// after a quiet start), and what the window's state gives back to the
// interface settings (TipFlags, TipCurrentIndex). The window itself is
// util/ui's TJXTipForm; the program-wide ACTipFlags of the update check's
// consent notice is kept under the product key.
#pragma once

#include <cstdint>

class JXRegistryExW;

// The built-in tips, ended by an empty text.
extern const char16_t *const kStartupTips[];
inline constexpr int kStartupTipCount = 28;

// Once at start-up: the editor's part in the tip window.
void InstallEditorTipHooks();
// Shows the tips when TipFlags bit 0x2 asks for them and the start was not
// quiet, or when forced; an open tips window is brought up as it is.
void ShowStartupTips(bool force);
// One of the notices the command pump offers (TipFlags 0x20, 0x40, 0x100,
// 0x4000); nothing for another bit.
void ShowNotice(uint32_t bit);

// ACTipFlags under the product key (written as default when missing).
extern uint32_t ACTipFlags;
// Through the program's settings store; saving may name another (the
// program object's own while it is taken down).
void loadACTipFlags();
void saveACTipFlags(JXRegistryExW *registry = nullptr);
