/*
 * Holds the outside tools' settings, with defaults from member initialisers.
 */
#include "editor/settings/toolsclass.h"

toolsclass::toolsclass() = default;

toolsclass::~toolsclass() = default;
